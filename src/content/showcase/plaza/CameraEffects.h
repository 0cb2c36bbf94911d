#pragma once

#include "content/showcase/plaza/Plaza.h"

namespace taltrove::content::plaza {

/// What lies on this layer when the scene opens is smeared by its own motion.
inline constexpr Layer moverLayer = 12;

/// Puts every effect on the camera, polishes the floor, and notes in `plaza` what switches them. Those that start
/// switched on are cheap enough for a software rasteriser.
void addCameraEffects(Plaza& plaza);

}  // namespace taltrove::content::plaza
