#pragma once

#include "content/kit/Sound.h"

namespace taltrove::content {

/// A heel on soft ground, then the rustle of the sole. An ordinary step weighs 1; small seeds give its siblings.
kit::Sound footfall(float weight, unsigned seed);

}  // namespace taltrove::content
