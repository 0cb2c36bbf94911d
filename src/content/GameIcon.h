#pragma once

#include "engine/render/Bitmap.h"

namespace taltrove::content {

/// The picture of the game in launchers and on its window: a block and a target.
Bitmap gameIcon(int pixels);

}  // namespace taltrove::content
