#pragma once

#include <map>

#include "engine/render/Material.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/terrain/Ground.h"

namespace taltrove {

/// Draws a terrain's grass. It is sown in square patches as the viewer comes near, always alike, and forgotten behind.
class Meadow {
public:
    Meadow(const TerrainData& land, Vec3 corner, const Ground& ground) : land(land), corner(corner), ground(ground) {}

    void draw(DrawList& list, float reach);
    /// One for each kind.
    const std::vector<Material>& currentMaterials(float reach);

private:
    struct Patch {
        Bounds bounds;
        gl::Geometry tufts;
        /// For each kind. Tufts that show from farthest come first, so a far patch draws only the start of a run.
        std::vector<SubMesh> runs;
    };

    void dropStalePatches(const Viewer& viewer, float reach);
    Bounds boundsOf(IVec2 index) const;
    void sow(Patch& patch, IVec2 index) const;
    void drawPatch(DrawList& list, Patch& patch, float reach);

    const TerrainData& land;
    Vec3 corner;
    const Ground& ground;
    std::vector<GrassKind> kinds;  // as the patches were sown
    std::vector<Material> materials;
    std::map<std::pair<int, int>, Patch> patches;
    std::int64_t checkedInPicture = -1;
};

}  // namespace taltrove
