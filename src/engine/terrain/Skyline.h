#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/pipeline/Viewer.h"
#include "engine/terrain/Grid.h"

namespace taltrove {

class TerrainData;

/// Tells what lies behind hills. It follows rays from the eye in all directions, each when it is first asked about, and
/// notes how high the land has risen in the view up to each distance.
class Skyline {
public:
    /// Of all the terrains that the viewer sees. It hides nothing from an eye that is not above the land.
    explicit Skyline(const Viewer& viewer);
    /// The same, kept from earlier pictures while the eye and the land stay as they were, as while the player turns.
    static Skyline& of(const Viewer& viewer);

    /// Whether the land hides all of an upright cylinder, given by the middle of its top.
    bool hides(Vec3 top, float radius);
    /// Follows all rays now, on all cores. After that, `hides` may be asked on several threads at once.
    void traceAll();

private:
    static constexpr int rayCount = 384;
    static constexpr int stepCount = 28;

    /// For each step, the steepest slope from the eye to the land so far.
    using Ray = std::array<float, stepCount>;

    /// A terrain, ready to be asked for thousands of heights.
    struct Land {
        const Grid<float>& heights;
        Vec3 corner;
        Vec2 cellsPerMetre;
        float height;
    };

    /// What the rays depend on.
    struct Source {
        std::weak_ptr<const TerrainData> data;
        int version = 0;
        Vec3 corner{0};
    };

    static std::vector<Source> sourcesFor(const Viewer& viewer);
    bool isFor(const Viewer& viewer, const std::vector<Source>& now) const;

    const Ray& ray(int index);
    void trace(int index);
    /// Of the first land there; far below all else where there is none.
    float heightAt(Vec2 place) const;

    Vec3 eye;
    LayerMask mask = 0;
    bool isFlat = false;  // orthographic or mirrored, which it does not follow
    std::vector<Source> sources;
    std::vector<Land> lands;  // the active one first
    std::vector<Ray> rays = std::vector<Ray>(rayCount);
    std::array<bool, rayCount> isTraced{};
};

}  // namespace taltrove
