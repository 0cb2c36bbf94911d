/*
 * Gives two fixed patterns between 0 and 1, each a mix of a fine and a coarse layer of smoothed
 * lattice noise.
 */
#include "engine/terrain/Mottling.h"

namespace taltrove {
namespace {

float latticeValue(int x, int y) {
    // Unsigned arithmetic wraps around, so any cell, even a negative one, gives a repeatable
    // value.
    std::uint32_t bits = std::uint32_t(x) * 0x9E3779B1u + std::uint32_t(y) * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    return float((bits ^ bits >> 13) >> 8 & 0xFFFF) / 0xFFFF;
}

/// Smooth, with patches about `size` metres across. The lattice lies askew, so that it does not show.
float patches(Vec2 place, float size) {
    // The offset keeps coordinates positive, since the conversion to whole cells cuts towards
    // zero.
    const Vec2 askew = Vec2(0.8f * place.x + 0.6f * place.y, 0.8f * place.y - 0.6f * place.x) / size + 4096.f;
    const IVec2 cell(askew);
    const Vec2 inside = askew - Vec2(cell), eased = inside * inside * (3.f - 2.f * inside);
    const auto row = [&](int y) { return glm::mix(latticeValue(cell.x, y), latticeValue(cell.x + 1, y), eased.x); };
    return glm::mix(row(cell.y), row(cell.y + 1), eased.y);
}

}  // namespace

float brightnessAt(Vec2 place) {
    // The shares add up to 1, which keeps the result in range.
    return 0.45f * patches(place, 3.1f) + 0.55f * patches({place.y, place.x}, 17);
}

float drynessAt(Vec2 place) {
    return 0.45f * patches({place.y, place.x}, 8.3f) + 0.55f * patches(place, 61);
}

}  // namespace taltrove
