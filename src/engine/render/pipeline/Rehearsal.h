#pragma once

#include <vector>

#include "engine/render/Assets.h"

namespace taltrove {

class DrawList;
class MeshForms;

/// A renderer that draws with more than its `materials`.
class HasHiddenMaterials {
public:
    virtual std::vector<const Material*> hiddenMaterials() = 0;

protected:
    ~HasHiddenMaterials() = default;
};

/// Does at the start of a scene what would otherwise stall a frame of play. It must not outlive the frame.
class Rehearsal {
public:
    /// For all that is on the stage now.
    Rehearsal();

    /// Paints the textures, coarsens the meshes, and sets other threads to compile the shaders.
    void prepare() const;
    /// Waits for them, and draws once with each material, so that the device has all ready. It scribbles on the screen.
    void perform() const;

private:
    /// A driver compiles when something is first drawn, even if it covers no pixel.
    void addSpecks(DrawList& list, const std::vector<const Material*>& cast) const;

    std::vector<const Material*> materials, backdropMaterials;
    std::vector<MeshForms*> meshes;
    unsigned lampSets = 1;  // without lamps, and perhaps with one
};

}  // namespace taltrove
