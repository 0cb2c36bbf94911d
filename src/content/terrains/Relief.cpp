/*
 * Noise and distance functions that depend on nothing but their arguments, so they give the same
 * land in any order of calls and on any thread. Gradient noise blends the slopes of four lattice
 * points, and the octave sums and the warp are built on it. The seed picks the slopes, so
 * different seeds give unrelated patterns.
 */
#include "content/terrains/Relief.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace taltrove::content::relief {
namespace {

/// The height, at `offset` from a lattice point, of the random slope that passes through that point.
float slopeAt(int x, int y, int seed, float offsetX, float offsetY) {
    std::uint32_t bits =
        std::uint32_t(x) * 0x8da6b343u + std::uint32_t(y) * 0xd8163841u + std::uint32_t(seed) * 0xcb1ab31fu;
    bits = (bits ^ bits >> 15) * 0x85ebca6bu;
    bits ^= bits >> 13;
    // Each half of the bits gives one slope from -1 to just under 1: 0 becomes -1, and 32768
    // becomes 0.
    return (float(bits & 0xffff) * offsetX + float(bits >> 16) * offsetY) / 32768 - offsetX - offsetY;
}

float gradientNoise(Vec2 point, int seed) {
    // A cast cuts towards zero, so negative values need one less: -0.3 gives cell -1 and offset
    // 0.7.
    const int x = int(point.x) - (point.x < 0), y = int(point.y) - (point.y < 0);
    const float u = point.x - float(x), v = point.y - float(y);
    const auto between = [](float a, float b, float t) { return a + (b - a) * t * t * (3 - 2 * t); };
    return 1.8f * between(between(slopeAt(x, y, seed, u, v), slopeAt(x + 1, y, seed, u - 1, v), u),
                          between(slopeAt(x, y + 1, seed, u, v - 1), slopeAt(x + 1, y + 1, seed, u - 1, v - 1), u), v);
}

/// Twice as fine, and turned so that the lattices of the octaves never line up.
Vec2 nextOctave(Vec2 point) {
    return {1.6f * point.x - 1.2f * point.y + 17.3f, 1.2f * point.x + 1.6f * point.y - 5.7f};
}

}  // namespace

float hills(Vec2 point, int octaves, int seed) {
    float sum = 0, weight = 0.7f;
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.48f, point = nextOctave(point))
        sum += weight * gradientNoise(point, seed);
    return sum;
}

float ridges(Vec2 point, int octaves, int seed) {
    float sum = 0, weight = 0.6f;
    for (int octave = 0; octave < octaves; ++octave, point = nextOctave(point)) {
        const float crest = 1 - std::abs(gradientNoise(point, seed));
        sum += weight * crest * crest;
        // Finer octaves keep 0.58 of the weight on a crest, but only 0.25 where the noise reaches
        // 1 or -1.
        weight *= 0.25f + 0.33f * crest;
    }
    return sum;
}

Vec2 warped(Vec2 point, float wavelength, float reach, int seed) {
    return point + reach * Vec2{gradientNoise(point / wavelength, seed), gradientNoise(point / wavelength, seed + 1)};
}

float outside(Vec2 point, Vec2 centre, Vec2 halfSize, float cornerRadius) {
    const Vec2 beyond = glm::abs(point - centre) - halfSize + cornerRadius;
    // With square corners, a point 3 m and 4 m past two sides gives 5, and one 10 m inside the
    // nearest side gives -10.
    return length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
}

float smoothMax(float a, float b, float width) {
    // Equal values are raised by a quarter of the width: 10 and 10 over a width of 4 give 11. From
    // a difference of `width` on, nothing is added. The width must be above 0.
    const float overlap = std::max(width - std::abs(a - b), 0.f);
    return std::max(a, b) + overlap * overlap / (4 * width);
}

}  // namespace taltrove::content::relief
