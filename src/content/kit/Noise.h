#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// Repeatable noise. What takes `uv` and `cells` has that many features across the unit square, and tiles with it.
namespace taltrove::kit {

/// A number from 0 to 1 that depends only on its arguments.
inline float hash(int x, int y = 0, int seed = 0) {
    std::uint32_t bits =
        std::uint32_t(x) * 0x9e3779b1u ^ std::uint32_t(y) * 0x85ebca77u ^ std::uint32_t(seed + 1) * 0xc2b2ae3du;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 13) * 0x297a2d39u;
    return float(bits >> 8) / float(1 << 24);
}

/// Smooth noise from 0 to 1.
float noise(Vec2 uv, IVec2 cells, int seed = 0);
/// Noise from 0 to 1 with finer and fainter noise on top.
float clouds(Vec2 uv, IVec2 cells, int octaves = 3, int seed = 0);
/// Smooth noise from 0 to 1 that fills space, one feature to the unit.
float noise(Vec3 point, int seed = 0);

/// Where a point lies in a pattern of bricks, tiles or stones.
struct Patch {
    float id;    ///< 0 to 1, the same all over one patch
    float edge;  ///< distance to the nearest joint, as a share of the unit square
    Vec2 local;  ///< from the patch's middle; its sides are at about -0.5 and 0.5
};

/// Rows of rectangles, every other row moved along by `shift` of a rectangle. `cells.y` must be even for a shift.
Patch courses(Vec2 uv, IVec2 cells, float shift = 0, int seed = 0);
/// Irregular polygons, like flagstones or crystals; `disorder` 0 gives a grid.
Patch mosaic(Vec2 uv, IVec2 cells, float disorder = 0.8f, int seed = 0);

/// A stream of repeatable numbers for scattering details. It leaves the game's own random source alone.
class Dice {
public:
    explicit Dice(int seed) : seed(seed) {}

    float between(float low, float high) { return low + (high - low) * hash(rolls++, 0, seed); }
    /// Between -`reach` and `reach`.
    float within(float reach) { return between(-reach, reach); }
    /// A direction; all are equally likely.
    Vec3 direction();

private:
    int seed;
    int rolls = 0;
};

}  // namespace taltrove::kit
