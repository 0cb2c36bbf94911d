#pragma once

#include "engine/math/Math.h"

// Patches that vary a terrain's ground and grass alike. Places are metres from its corner; results lie in 0..1.
namespace taltrove {

float brightnessAt(Vec2 place);
float drynessAt(Vec2 place);

}  // namespace taltrove
