#pragma once

#include <array>

#include "engine/terrain/Skyline.h"
#include "engine/terrain/TerrainData.h"

namespace taltrove {

/// Cuts a height map into as few triangles as a viewer needs. It starts from two right triangles and keeps halving
/// those whose long side's middle lies visibly off the ground. Two neighbours share that middle, and so split together,
/// which leaves no cracks.
class Relief {
public:
    using Triangle = std::array<IVec2, 3>;  // (x, z) in the height map, clockwise from above

    Relief(const TerrainData& land, Vec3 corner);

    /// Those that the viewer may see, roughly from near to far.
    std::vector<Triangle> trianglesFor(const Viewer& viewer, Skyline& skyline) const;
    /// From the terrain's corner.
    Vec3 placeOf(IVec2 point) const { return Vec3(point.x, land.heights()(point.y, point.x), point.y) * scale; }

private:
    struct Split {
        float reach = 0;   // it is needed nearer than this; never less than any split that depends on it needs
        float radius = 0;  // holds all ground of the two triangles that it halves
        float top = 0;     // the greatest height of that ground
    };
    /// A triangle whose halving is left to a walk of its own, and where in the first walk's list its triangles go.
    struct Part {
        IVec2 apex, left, right;
        bool isAllSeen;
        std::size_t place;
    };
    struct Walk;

    void measure(IVec2 middle, IVec2 half, const std::array<IVec2, 4>& dependants);
    /// In metres: how far the cells at one of the finest splits stray when drawn with their other diagonal.
    float twistAround(IVec2 point) const;
    bool isOnMap(IVec2 point) const;

    const TerrainData& land;
    Vec3 corner, scale;
    int cells;
    Grid<Split> splits;
};

}  // namespace taltrove
