#pragma once

#include <array>
#include <vector>

#include "engine/render/pipeline/Viewer.h"

namespace taltrove {

class Terrain;

/// Tells what lies behind hills. It follows rays from the eye in all directions, each when it is first asked about, and
/// notes how high the land has risen in the view up to each distance.
class Skyline {
public:
    /// Of all the terrains that the viewer sees. It hides nothing from an eye that is not above the land.
    explicit Skyline(const Viewer& viewer);

    /// Whether the land hides all of an upright cylinder, given by the middle of its top.
    bool hides(Vec3 top, float radius);

private:
    static constexpr int rayCount = 512;
    static constexpr int stepCount = 40;

    /// For each step, the steepest slope from the eye to the land so far.
    using Ray = std::array<float, stepCount>;

    const Ray& ray(int index);
    /// Of the highest terrain there; far below all else where there is none.
    float heightAt(Vec2 place) const;

    Vec3 eye;
    std::vector<const Terrain*> terrains;
    std::vector<Ray> rays;
    std::array<int, rayCount> placeOfRay;
};

}  // namespace taltrove
