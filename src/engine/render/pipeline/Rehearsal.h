#pragma once

#include <vector>

#include "engine/render/Assets.h"

namespace taltrove {

/// A renderer that draws with more than its `materials`.
class HasHiddenMaterials {
public:
    virtual std::vector<const Material*> hiddenMaterials() = 0;

protected:
    ~HasHiddenMaterials() = default;
};

/// Does at the start of a scene what would otherwise stall a frame of play: coarsens the scene's meshes, paints its
/// textures, and has the device compile for its materials. It scribbles on the screen.
void rehearseScene();

}  // namespace taltrove
