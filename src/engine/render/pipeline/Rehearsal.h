#pragma once

#include <vector>

#include "engine/render/pipeline/DrawList.h"

namespace taltrove {

class MeshForms;

/// Does at the start of a scene what would otherwise stall a frame of play. It must not outlive the frame.
class Rehearsal {
public:
    /// For all that is on the stage now.
    Rehearsal();

    /// Paints the textures, coarsens the meshes, and sets other threads to compile the shaders.
    void prepare();
    /// Waits for them, and draws once with each material, so that the device has all ready. It scribbles on the screen.
    void perform() const;

private:
    /// Notes each way in which the material may be drawn.
    void cast(const Material& material, bool mayHaveLamps);

    std::vector<DrawKey> sceneDraws, backdropDraws;
    std::vector<MeshForms*> meshes;
    bool needsCompiling = false;  // else the precompiler is only busy for later scenes
};

}  // namespace taltrove
