#pragma once

namespace taltrove {

/// Does at the start of a scene what would otherwise stall a frame of play: coarsens the scene's meshes, paints its
/// textures, and has the device compile for its materials. It scribbles on the screen.
void rehearseScene();

}  // namespace taltrove
