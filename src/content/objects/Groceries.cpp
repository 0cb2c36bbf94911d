// Bottles, cans and packs: targets with a printed label.

#include "content/objects/Emblems.h"
#include "content/objects/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

constexpr int sides = 12;

struct Label {
    const char* title;
    emblems::Emblem emblem;
    std::uint32_t paper, ink;
};

/// The label as a sheet `shape` times as high as it is wide, of which the middle `visibleWidth` is seen at once.
MaterialPtr printedLabel(const Label& label, int pixelsWide, float shape, float visibleWidth) {
    // The label is captured by copy, because packs pass a temporary one. On the canvas x runs from
    // 0 to 1 and y from 0 to `shape`, so heights are scaled by `shape` and widths are not.
    return printed(label.title, {pixelsWide, int(float(pixelsWide) * shape)}, label.paper, [=](Canvas& canvas) {
        const Color ink = Color::hex(label.ink);
        // Long titles get smaller letters so that they can be read from one side: at a visible
        // width of 0.3, WINE gets 1.15 * 0.3 / 4 = 0.086 and VANILLA 0.049. The second bound keeps
        // short titles from outgrowing a low label.
        const float letters =
            std::min(1.15f * visibleWidth / float(std::string_view(label.title).size()), 0.2f * shape);
        canvas.rect({0, 0, 1, 0.07f * shape}, ink).rect({0, 0.93f * shape, 1, 0.07f * shape}, ink);
        canvas.text(label.title, {0.5f, 0.75f * shape}, letters, ink);
        label.emblem(canvas, {0.5f, 0.36f * shape}, std::min(0.22f * shape, 0.4f * visibleWidth));
    });
}

// The sheet wraps once round, so its shape is the height over the circumference. For the wine
// bottle that is 0.107 / 0.243 = 0.44, or 320 by 141 pixels. About 0.3 of the way round counts as
// visible at once.
Model sleeve(const Label& label, float radius, float from, float to) {
    return lathe({{radius, from}, {radius, to}}, sides)
        .fitted()
        .paint(printedLabel(label, 320, (to - from) / (2 * pi * radius), 0.3f));
}

// Heights are in metres from the bottom and have to rise from shoulder to neck to cap, or the
// outline in modelOf() folds back on itself.
struct Bottle {
    const char* key;
    float height, radius;
    float shoulder, neck;  ///< the heights at which they begin
    Paint glass, cap;
    Label label;
};

// clang-format off
constexpr Bottle bottles[] = {
    {"QdBottleWine01",           0.31f, 0.038f, 0.185f, 0.225f, gloss(0x1c4c2c),        gloss(0x8c1c30), {"WINE",    emblems::grapes,   0xf0e6c8, 0x701c30}},
    {"QdBottleWater02",          0.30f, 0.044f, 0.21f,  0.277f, glass(0xa8d8f4, 0.62f), gloss(0x2464d0), {"WATER",   emblems::drop,     0x2c84dc, 0xffffff}},
    {"QdBottleBeer03",           0.24f, 0.031f, 0.125f, 0.185f, gloss(0x74380c),        brass,           {"BEER",    emblems::goldStar, 0xf4dc98, 0x8c2018}},
    {"QdBottleOliveOil04",       0.27f, 0.035f, 0.19f,  0.215f, gloss(0xa4a41c),        gloss(0x24481c), {"OLIVE",   emblems::olives,   0xf4f0d8, 0x3c5c1c}},
    {"QdBottleVanillaExtract05", 0.14f, 0.028f, 0.09f,  0.11f,  gloss(0x3c1c0c),        china,           {"VANILLA", emblems::blossom,  0x8c5424, 0xfff0cc}},
};
// clang-format on

Model modelOf(const Bottle& bottle) {
    const float radius = bottle.radius, neckRadius = 0.0135f, rise = bottle.neck - bottle.shoulder;
    // The cap is 22 mm high unless less than 5 cm rises above the shoulder, when it shrinks. The
    // neck must begin below capFrom; the water bottle just manages, with 0.277 against 0.30 -
    // 0.022 = 0.278.
    const float capHeight = std::min(0.022f, 0.2f * (bottle.height - bottle.shoulder) + 0.012f),
                capFrom = bottle.height - capHeight;
    const Outline profile{{0, 0},
                          {radius * 0.85f, 0},
                          {radius, 0.008f},
                          {radius, bottle.shoulder},
                          {glm::mix(radius, neckRadius, 0.2f), bottle.shoulder + 0.38f * rise},
                          {glm::mix(radius, neckRadius, 0.78f), bottle.shoulder + 0.72f * rise},
                          {neckRadius, bottle.neck},
                          {neckRadius * 0.92f, capFrom + 0.002f}};
    // The outline is left open at the top. The cap hides the hole, being wider than the neck and
    // starting 2 mm below the end of the glass.
    return lathe(profile, sides, 55).paint(bottle.glass) +
           cylinder(0.015f, capHeight, 10).on(0, capFrom, 0).paint(bottle.cap) +
           sleeve(bottle.label, radius + 0.0007f, 0.28f * bottle.shoulder, 0.86f * bottle.shoulder);
}

struct Can {
    const char* key;
    float height, radius;
    float taper;  ///< by which a drink can's ends are narrower
    Label label;
};

// clang-format off
constexpr Can cans[] = {
    {"QdCanSoda01",          0.122f, 0.033f, 0.006f, {"SODA",   emblems::bubbles,   0xe8641c, 0xffffff}},
    {"QdCanEnergyDrink02",   0.16f,  0.029f, 0.005f, {"ENERGY", emblems::lightning, 0x28204c, 0x7cf048}},
    {"QdCannedFood01",       0.06f,  0.05f,  0,      {"TUNA",   emblems::fish,      0x1c64a8, 0xf8d860}},
    {"QdCannedTomatoSoup02", 0.115f, 0.04f,  0,      {"SOUP",   emblems::tomato,    0xf8ecc8, 0x3c7c30}},
};
// clang-format on

Model modelOf(const Can& can) {
    // With a taper of 0.006 the soda can narrows from 0.033 to a rim of 0.028 over its last 12 mm.
    // With a taper of 0, as for food, the rim instead stands out 1 mm beyond the label.
    const float end = 0.004f + 1.3f * can.taper, rim = can.radius + 0.001f - can.taper, top = can.height;
    const Model foot = lathe({{0, 0}, {rim, 0}, {can.radius, end}}, sides);
    // The outline goes over the rim and down again, so the lid lies 4 mm below the top and the
    // ring pull fits into the hollow.
    const Model lid = lathe({{can.radius, top - end},
                             {rim, top - 0.003f},
                             {rim, top},
                             {rim - 0.002f, top},
                             {rim - 0.003f, top - 0.004f},
                             {0, top - 0.004f}},
                            sides);
    const Model ringPull = torus(0.007f, 0.0016f, 6, 3).scaled({1, 1, 1.4f}).at(0, top - 0.002f, -0.3f * rim);
    return sleeve(can.label, can.radius, end, top - end) + (foot + lid + ringPull).paint(steel);
}

Model pack(Vec3 size, const Label& label) {
    const Model front = card({size.x, size.y}).at(0, 0, -size.z / 2).around(2);
    // The sides stretch a narrow strip from the edge of the label, which has the paper and the
    // coloured bands but no lettering. The ends take a tiny corner of it, which lies in a band, so
    // they come out in the ink colour.
    const Model side = card({size.z, size.y}).fitted({0.01f, 0, 0.01f, 1}).turnedY(90).at(-size.x / 2, 0, 0).around(2);
    const Model end = card({size.x, size.z}).fitted({0, 0, 0.01f, 0.01f}).turnedX(90).at(0, size.y / 2, 0).pairedY();
    // The box is built around its centre and then stood on the ground.
    return (front + side + end).on(0, 0, 0).paint(printedLabel(label, 128, size.y / size.x, 0.85f));
}

Model juice() {
    // A cross-section as wide as the carton is deep, 0.08 m, which narrows to a 4 mm crest. It is
    // extruded by the carton's width and turned to run along it.
    const Model gable = extrusion(
        {{-0.04f, 0}, {0.04f, 0}, {0.002f, 0.032f}, {0.002f, 0.046f}, {-0.002f, 0.046f}, {-0.002f, 0.032f}}, 0.09f);
    const Model cap = cylinder(0.013f, 0.014f, 10).turnedX(-40).at(0, 0.191f, -0.024f).paint(china);
    return pack({0.09f, 0.17f, 0.08f}, {"JUICE", emblems::orange, 0xfff4d8, 0xf07c10}) +
           gable.turnedY(90).at(0, 0.17f, 0).paint(gloss(0xf07c10)) + cap;
}

constexpr Prop packs[] = {
    {"QdPackJuice01", juice, Substance::Cardboard},
    {"QdPackCereal02",
     [] {
         return pack({0.2f, 0.3f, 0.07f}, {"CEREAL", emblems::cerealBowl, 0xf8c828, 0xd03020});
     },
     Substance::Cardboard},
};

// Works for a type that has a key and an overload of modelOf(). The grocery is captured by
// reference, so it must be an element of a static table.
template <class Grocery>
void addGrocery(const char* collection, const Grocery& grocery, Substance substance) {
    Catalogue::add({Qd_CategoryType::Target, grocery.key, collection, [&grocery, substance](SceneObject& root) {
                        makePlaceable(root, modelOf(grocery), {.largestScale = 5});
                        makeBurstingTarget(root, substance);
                    }});
}

}  // namespace

void defineGroceries() {
    for (const Bottle& bottle : bottles) addGrocery("QdTargetsBottleCol", bottle, Substance::Glass);
    for (const Can& can : cans) addGrocery("QdTargetsCanCol", can, Substance::Metal);
    // Packs are plain props, so they go through the shared table function instead of addGrocery().
    addBurstingTargets("QdTargetsPackCol", packs);
}

}  // namespace taltrove::content
