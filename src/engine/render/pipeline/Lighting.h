#pragma once

#include <vector>

#include "engine/render/Environment.h"
#include "engine/render/pipeline/Viewer.h"

namespace taltrove {

class Light;

/// A choice among a picture's lamps, one bit each.
using LampSet = std::uint32_t;

/// Light adds up in the squares of display values.
inline Vec3 energyOf(const Color& color) {
    return color.rgb() * color.rgb();
}

struct Lamp {
    Vec3 position;
    float range;
    Vec3 energy;
    float bounce;
    Vec4 cone;  // dot(xyz, direction to the lamp) + w is 0 at the cone's edge and 1 well inside
};

/// All the light and air of one picture.
struct Lighting {
    static constexpr int lampsPerDraw = 4;

    /// The brightest sun, or none.
    static const Light* sun();
    /// Whether no sun of the scene casts shadows, whatever the time of day: its shaders then leave them out.
    static bool sceneIsWithoutShadows();

    static Lighting ofScene(const Viewer& viewer);
    /// From over the viewer's shoulder.
    static Lighting ofStudio(const Viewer& viewer, float brightness);
    /// Shows each surface in its own colour.
    static Lighting plain();

    Vec3 towardsSun{0, 1, 0};
    Vec3 sunEnergy{0};
    float shadowStrength = 0;
    bool isWithoutShadows = false;  // as `sceneIsWithoutShadows` says, for the lists of a scene's viewers
    Vec3 skyEnergy{0}, horizonEnergy{0}, groundEnergy{0};
    Color zenith;
    Fog fog;
    Vec4 wind{0};  // its push along x and z, its turbulence, and the time
    std::vector<Lamp> lamps;
    Bounds reach;  // of all lamps together, which most pieces of ground lie outside

    /// The lamps that matter most to something in that box.
    LampSet lampsFor(const Bounds& box) const { return reach.overlaps(box) ? chooseLamps(box) : 0; }

private:
    void setAmbient(const Ambient& ambient);
    void gatherLamps(const Viewer& viewer);
    LampSet chooseLamps(const Bounds& box) const;
};

}  // namespace taltrove
