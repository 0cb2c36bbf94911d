/*
 * Paints tiled surfaces by combining a layout with a glaze, and registers one material per table
 * row. The layout finds the tile under a point and its distance to the edge, the glaze turns that
 * tile into a mix of two colours, and tilingAt adds the lit rim and the grout. Layouts share one
 * signature, as glazes do, so a row can pair any two. Layouts must give the edge in fractions of a
 * repeat, the unit that the joint is measured in.
 */
#include "content/materials/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;

constexpr int pixels = 256;

// Layouts.

Patch pebbles(Vec2 uv, int count) {
    Patch pebble = mosaic(uv, IVec2(count), 0.7f, 1);
    const float toRoundRim = (0.62f - length(pebble.local)) / float(count), rounding = 0.25f / float(count);
    const float overlap = std::max(rounding - std::abs(pebble.edge - toRoundRim), 0.f);
    // A smooth minimum of the two distances, so that cell and circle join without a corner. Where
    // they are equal, a quarter of `rounding` is taken off: for 9 pebbles, 0.007 of 0.028.
    pebble.edge = std::min(pebble.edge, toRoundRim) - overlap * overlap / (4 * rounding);
    return pebble;
}

/// Zigzag courses of slim tiles.
Patch herringbone(Vec2 uv, int count) {
    // A triangle wave that turns at each column's edge and climbs by 1/count, the height of two
    // courses, at 45 degrees. An odd count would end on half a wave and break the repeat.
    const float zigzag = std::abs(glm::fract(uv.x * float(count) / 2) * 2 - 1) / float(count);
    return courses({uv.x, uv.y + zigzag}, {count, count * 2});
}

Patch squares(Vec2 uv, int count) {
    return courses(uv, IVec2(count));
}

Patch strips(Vec2 uv, int count) {
    return courses(uv, {count, count * 2}, 0.5f);
}

Patch diamonds(Vec2 uv, int count) {
    Patch tile = courses({uv.x + uv.y, uv.y - uv.x}, IVec2(count));
    // The slanted axes are longer by the square root of 2. Dividing brings the distance back to
    // the scale of uv, so the joints keep their width.
    tile.edge /= std::numbers::sqrt2_v<float>;
    return tile;
}

Patch shards(Vec2 uv, int count) {
    return mosaic(uv, IVec2(count), 0.95f, count);
}

// Glazes: how far a point of a tile is from the first colour towards the second.

float byTile(const Patch& tile, Vec2) {
    return tile.id;
}

float crystal(const Patch& tile, Vec2) {
    // The diagonals cut a tile into four facets. For an id of 0.5 the upper one gives 0.75 and the
    // lower one 0.3.
    const float facet = std::abs(tile.local.x) > std::abs(tile.local.y) ? (tile.local.x < 0 ? 0.3f : 0.1f)
                                                                        : (tile.local.y > 0 ? 0.45f : 0);
    return 0.6f * tile.id + facet;
}

float swirled(const Patch& tile, Vec2 uv) {
    // The id moves the clouds for each tile, so the swirls break off at the joints.
    return 0.45f * tile.id + 0.8f * clouds(uv + tile.id, {10, 10}, 2) - 0.15f;
}

float veined(const Patch& tile, Vec2 uv) {
    // A vein runs where fract wraps round, since both sides give 1 there. The fourth power below
    // keeps it thin: 0.5 falls to 0.06.
    const float vein = std::abs(2 * glm::fract(3 * (uv.x + uv.y) + 2.2f * clouds(uv + tile.id, {4, 4}, 4)) - 1);
    return 1 - 0.12f * tile.id - 0.55f * vein * vein * vein * vein * noise(uv, {5, 5});
}

float inside(float distance) {
    constexpr float softness = 0.012f;
    // The bounds are reversed, so that negative distances, which lie within the shape, give 1.
    return progress(softness, -softness, distance);
}

float chequered(const Patch& tile, Vec2) {
    // Opposite quarters share a sign, so each tile is itself a chequer of two by two.
    return progress(-0.001f, 0.001f, tile.local.x * tile.local.y);
}

float cornerStuds(const Patch& tile, Vec2) {
    return inside(std::abs(tile.local.x) + std::abs(tile.local.y) - 0.78f);
}

float eightPointedStar(const Patch& tile, Vec2) {
    const Vec2 at = glm::abs(tile.local);
    // The smaller of a square's and a diamond's distance outlines both together, which makes eight
    // points. The band below covers 0.18 to 0.32 and the dot ends at 0.08, so the two subtractions
    // do not meet.
    const float star = std::min(std::max(at.x, at.y), (at.x + at.y) / std::numbers::sqrt2_v<float>);
    return 1 - inside(std::abs(star - 0.25f) - 0.07f) - inside(length(at) - 0.08f);
}

float flower(const Patch& tile, Vec2) {
    const float radius = length(tile.local), petal = std::abs(std::cos(4 * std::atan2(tile.local.y, tile.local.x)));
    // Measured from the nearest corner, so four neighbouring tiles complete each circle.
    const float toCorner = length(glm::abs(tile.local) - 0.5f);
    return 1 - inside(std::max(radius - 0.17f - 0.19f * petal, 0.08f - radius)) - inside(radius - 0.045f) -
           inside(std::abs(toCorner - 0.22f) - 0.02f) - inside(toCorner - 0.13f);
}

struct Tiling {
    const char* name;
    Patch (*layout)(Vec2 uv, int count);
    int count;
    float metres;
    float (*glaze)(const Patch& tile, Vec2 uv);
    std::uint32_t first, second, grout;
    float gloss;
};

// clang-format off
constexpr Tiling tilings[] = {
    {"QdiMatTile01", pebbles,     9,  0.75f, swirled,          0x5c5e62, 0xd2c6b0, 0x6c6558, 0.35f},
    {"QdiMatTile02", herringbone, 6,  0.5f,  swirled,          0xc4c8dc, 0xfff4e4, 0xa8a49c, 0.85f},
    {"QdiMatTile03", shards,      8,  0.5f,  crystal,          0x9a5a14, 0xffd87c, 0x4a3418, 0.9f},
    {"QdiMatTile04", squares,     8,  0.5f,  crystal,          0x560c1c, 0xd03c50, 0x2c1216, 0.9f},
    {"QdiMatTile05", strips,      4,  0.5f,  swirled,          0xa8ccd0, 0xe6f4f2, 0xf4f6f4, 0.45f},
    {"QdiMatTile06", shards,      6,  0.5f,  swirled,          0x74d4dc, 0xfcd2ec, 0xf2efe8, 0.9f},
    {"QdiMatTile07", strips,      4,  0.5f,  crystal,          0x064a30, 0x38c088, 0x0e2a20, 0.9f},
    {"QdiMatTile08", diamonds,    5,  0.5f,  crystal,          0xcc6490, 0xffd4e4, 0xf8ecf0, 0.9f},
    {"QdiMatTile09", squares,     10, 0.5f,  crystal,          0x0c1e6c, 0x4484ec, 0x0c1430, 0.9f},
    {"QdiMatTile10", squares,     2,  1,     veined,           0x8c8a88, 0xf4f1ea, 0xaaa69e, 0.75f},
    {"QdiMatTile11", squares,     2,  1,     chequered,        0x2a2c32, 0xeeebe2, 0x8c8a86, 0.7f},
    {"QdiMatTile12", squares,     4,  1,     swirled,          0xa85232, 0xd88c58, 0xd8ccb4, 0.3f},
    {"QdiMatTile13", squares,     4,  1,     cornerStuds,      0x4a3830, 0xe8d8b4, 0xa09680, 0.6f},
    {"QdiMatTile14", squares,     2,  0.5f,  eightPointedStar, 0x1e7a78, 0xf0e4c4, 0xb8ae98, 0.7f},
    {"QdiMatTile15", diamonds,    3,  1,     byTile,           0x6c7078, 0xa4a8ac, 0xdcdad4, 0.5f},
    {"QdiMatTile16", squares,     2,  0.5f,  flower,           0x2450a8, 0xf0f2f6, 0xb4bccc, 0.8f},
};
// clang-format on

Color tilingAt(const Tiling& tiling, Vec2 uv) {
    // As shares of a repeat these grow with it: a whole joint is 0.0086 metres wide when the
    // pattern repeats every metre, and half that at 0.5.
    constexpr float halfJoint = 1.1f / pixels, halfPixel = 0.5f / pixels, rim = 4.f / pixels;
    const Patch tile = tiling.layout(uv, tiling.count);
    const Color glaze = blend(Color::hex(tiling.first), Color::hex(tiling.second), tiling.glaze(tile, uv));
    return blend(Color::hex(tiling.grout), glaze.shaded(relief(tile, halfJoint, rim)),
                 progress(halfJoint - halfPixel, halfJoint + halfPixel, tile.edge));
}

}  // namespace

void defineTiles() {
    for (const Tiling& tiling : tilings) {
        defineMaterial(MaterialFamily::Tile, tiling.name, [&tiling] {
            return laidInMetres(Mapping::Box, tiling.metres, tiling.gloss,
                                patternTexture(pixels, [&tiling](Vec2 uv) { return tilingAt(tiling, uv); }));
        });
    }
}

}  // namespace taltrove::content
