/*
 * Paints bricks, stones and plaster from tables and registers each row as a wall material. For a
 * point of the texture, the bond yields the unit it lies in, and masonryAt turns that unit's edge
 * distance, shade and position into mortar, face and moss. Plaster is a layer over the first brick
 * row, which shows where wear is low. The recipes refer to the table rows and run after
 * registration, so the tables need static lifetime.
 */
#include "content/materials/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;

enum class Bond { Running, Stacked, Ashlar, Rubble };

struct Masonry {
    const char* name;
    Bond bond;
    float metres;  ///< after which the pattern repeats
    IVec2 units;   ///< bricks or stones in one repeat
    // `dark` is also the last argument to courses and mosaic for running and rubble walls, so a
    // change to it can affect more than the colour.
    std::uint32_t dark, light, mortar;
    float joint;      ///< width in metres
    float roughness;  ///< 0 sawn, 1 broken
    float moss = 0;
};

// clang-format off
constexpr Masonry bricks[] = {
    {"QdiMatBrick01", Bond::Running, 1, {4, 12}, 0x9c4430, 0xc4694a, 0xcfc4b2, 0.010f, 0.25f},
    {"QdiMatBrick02", Bond::Running, 1, {4, 12}, 0xc86e34, 0xe69a58, 0xe4d8c0, 0.010f, 0.15f},
    {"QdiMatBrick03", Bond::Running, 1, {4, 12}, 0x54332a, 0x80503c, 0xa89c8c, 0.010f, 0.25f},
    {"QdiMatBrick04", Bond::Running, 1, {4, 12}, 0xcfa85e, 0xe9cd8c, 0x9c917e, 0.009f, 0.15f},
    {"QdiMatBrick05", Bond::Running, 1, {4, 10}, 0xd3d1c9, 0xf0eee8, 0xa09e98, 0.010f, 0.10f},
    {"QdiMatBrick06", Bond::Running, 1, {4, 12}, 0x5e362c, 0xcf8a5c, 0xb0a58e, 0.014f, 0.70f, 0.25f},
    {"QdiMatBrick07", Bond::Running, 2, {4, 8},  0x92959a, 0xb0b2b4, 0x6e7074, 0.014f, 0.20f},
    {"QdiMatBrick08", Bond::Running, 1, {4, 12}, 0x323846, 0x566074, 0xb8b8b4, 0.009f, 0.10f},
    {"QdiMatBrick09", Bond::Running, 1, {4, 16}, 0x7a2622, 0xb24632, 0x38322f, 0.008f, 0.10f},
    {"QdiMatBrick10", Bond::Stacked, 1, {4, 12}, 0xa85c40, 0xc47c58, 0x5a4e46, 0.009f, 0.05f},
    {"QdiMatBrick11", Bond::Running, 1, {6, 12}, 0xc08c7c, 0xe2baa4, 0xf0e9dc, 0.012f, 0.45f},
    {"QdiMatBrick12", Bond::Running, 1, {4, 8},  0x2f5e50, 0x4f8a72, 0xd8d4c4, 0.009f, 0.00f},
};

constexpr Masonry stones[] = {
    {"QdiMatBrickStone01", Bond::Rubble,  1.5f, {5, 6},  0x7c7d80, 0xb4b0a6, 0x55514c, 0.022f, 0.8f},
    {"QdiMatBrickStone02", Bond::Ashlar,  2,    {4, 8},  0xc4a26c, 0xe4cc9c, 0x8e7a58, 0.014f, 0.4f},
    {"QdiMatBrickStone03", Bond::Ashlar,  1.5f, {4, 18}, 0x4a5058, 0x8a8c8c, 0x26282c, 0.012f, 0.8f},
    {"QdiMatBrickStone04", Bond::Rubble,  1.5f, {6, 8},  0x8a6446, 0xd0b088, 0xd6cdb8, 0.030f, 0.9f},
    {"QdiMatBrickStone05", Bond::Rubble,  1.5f, {9, 9},  0x5e626c, 0x9a9ca0, 0x3c382f, 0.020f, 0.6f},
    {"QdiMatBrickStone06", Bond::Rubble,  2,    {4, 9},  0x964f3a, 0xc88a64, 0x4e3128, 0.016f, 1.0f},
    {"QdiMatBrickStone07", Bond::Running, 2,    {2, 4},  0xd6d3ca, 0xeae7de, 0x9c988e, 0.012f, 0.3f},
    {"QdiMatBrickWall01",  Bond::Ashlar,  2,    {4, 6},  0x7e7e7a, 0xaeaba0, 0x4a4844, 0.024f, 0.9f},
    {"QdiMatBrickWall02",  Bond::Ashlar,  2,    {5, 8},  0x62665e, 0x9a9886, 0x34382c, 0.024f, 1.0f, 0.8f},
};

struct Plaster {
    const char* name;
    std::uint32_t color;
    float roughness;
    float peeled;  ///< how much has come off the bricks behind it
};

constexpr Plaster plasters[] = {
    {"QdiMatBrickDuab01", 0xeee6d2, 0.3f, 0},
    {"QdiMatBrickDuab04", 0xe2b468, 0.6f, 0},
    {"QdiMatBrickDuab05", 0xe0d8c6, 0.6f, 0.43f},
    {"QdiMatBrickDuab07", 0xa4bcc8, 0.4f, 0.25f},
    {"QdiMatBrickDuab08", 0xa9a7a2, 1.0f, 0},
};
// clang-format on

constexpr int pixels = 288;
constexpr float wallGloss = 0.08f;

/// Courses whose stones differ in length.
Patch ashlar(Vec2 uv, IVec2 units) {
    // Points a whole repeat apart get the same row: with 8 rows, 0.3 and 1.3 both give row 2.
    const int row = int(glm::fract(uv.y) * float(units.y));
    // The hash shifts the whole row, while the noise varies along x and so stretches some stones
    // and squeezes others. With 4 stones in a row its scale is 0.225, just short of a stone's
    // 0.25.
    const float slide = hash(row, units.y) + 0.9f / float(units.x) * noise({uv.x, 0}, {units.x, 1}, row);
    return courses({uv.x + slide, uv.y}, units);
}

Patch unitAt(const Masonry& wall, Vec2 uv) {
    switch (wall.bond) {
        case Bond::Running: return courses(uv, wall.units, 0.5f, int(wall.dark));
        case Bond::Stacked: return courses(uv, wall.units);
        case Bond::Ashlar: return ashlar(uv, wall.units);
        case Bond::Rubble: break;
    }
    return mosaic(uv, wall.units, 0.85f, int(wall.dark));
}

Color masonryAt(const Masonry& wall, Vec2 uv) {
    const float lumps = noise(uv, {28, 28}, 1), grit = noise(uv, {110, 110}, 2), weather = noise(uv, {7, 7}, 3);
    Patch unit = unitAt(wall, uv);
    // From here on the edge is in metres, like the joint. Roughness makes the outline waver: at
    // 0.7 with a joint of 0.014, lumps of 1 add 0.0039.
    unit.edge = unit.edge * wall.metres + (lumps - 0.5f) * wall.roughness * wall.joint * 0.8f;

    // Two neighbours each give half of the joint between them.
    const float halfJoint = wall.joint / 2, pixel = wall.metres / pixels;
    const float mottle = (lumps + weather - 1) * (0.04f + 0.12f * wall.roughness) + (grit - 0.5f) * 0.09f;
    const Color face = blend(Color::hex(wall.dark), Color::hex(wall.light), unit.id)
                           .shaded(relief(unit, halfJoint, wall.joint * (0.7f + 1.3f * wall.roughness)) + mottle);
    const Color mortar = Color::hex(wall.mortar).shaded(0.8f + 0.14f * grit + 0.16f * unit.local.y);
    const Color bare = blend(mortar, face, progress(halfJoint - pixel / 2, halfJoint + pixel / 2, unit.edge));
    // Distance from the edge counts against moss, so it starts in the joints. With all three
    // noises at 0.6, damp is 0.6 at the edge but 0.4 at 0.1 metres, too low for any moss.
    const float damp = 0.65f * weather + 0.2f * lumps + 0.15f * grit - 2 * unit.edge;
    return blend(bare, Color::hex(0x5a7038).shaded(0.8f + 0.3f * grit), wall.moss * smoothProgress(0.42f, 0.62f, damp));
}

constexpr float plasterMetres = 2;

Color plasterAt(const Plaster& plaster, Vec2 uv) {
    const float wear = clouds(uv, {4, 5}, 4, int(plaster.color));
    // Bricks[0] repeats every metre and plaster every 2, so the factor keeps the bricks at their
    // own size. They are darkest beside the plaster: with `peeled` at 0.43, the shade is 0.7 at
    // the break and reaches 1 where wear is 0.40.
    if (wear < plaster.peeled)
        return masonryAt(bricks[0], uv * plasterMetres).shaded(0.7f + 0.3f * progress(0, 0.03f, plaster.peeled - wear));
    const float strokes = noise(uv, {36, 48}, 4) + noise(uv, {130, 130}, 5) - 1;
    // A bright lip on the plaster's side of the break. Where nothing has peeled there is no break,
    // hence no lip.
    const float lip = plaster.peeled > 0 ? 1 - progress(0, 0.015f, wear - plaster.peeled) : 0;
    return Color::hex(plaster.color).shaded(0.93f + 0.1f * wear + 0.07f * plaster.roughness * strokes + 0.08f * lip);
}

void defineWall(const char* name, float metres, Canvas::Shader shader) {
    defineMaterial(MaterialFamily::Wall, name, [metres, shader = std::move(shader)] {
        return laidInMetres(Mapping::WorldBox, metres, wallGloss, patternTexture(pixels, shader));
    });
}

void defineWall(const Masonry& wall) {
    defineWall(wall.name, wall.metres, [&wall](Vec2 uv) { return masonryAt(wall, uv); });
}

}  // namespace

void defineMasonry() {
    // This order fixes the index of each wall: bricks take 0 to 11, plasters 12 to 16 and stones
    // 17 to 25. A row added to the bricks would move all plasters and stones.
    for (const Masonry& wall : bricks) defineWall(wall);
    for (const Plaster& plaster : plasters)
        defineWall(plaster.name, plasterMetres, [&plaster](Vec2 uv) { return plasterAt(plaster, uv); });
    for (const Masonry& wall : stones) defineWall(wall);
}

}  // namespace taltrove::content
