// Concrete slabs for a hangar floor, 2 m square, with their markings.

#include "content/objects/Emblems.h"
#include "content/objects/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;

constexpr Color red = Color::hex(0xc4382c);
// Markings are drawn in a unit square that spans the whole slab, so 0.1 here is 20 cm on the
// ground.
constexpr Rect field{0.1f, 0.1f, 0.8f, 0.8f};
constexpr float lineWidth = 0.06f;

void drawStrip(Canvas& canvas) {
    constexpr Rect strip{0, 0.38f, 1, 0.24f};
    emblems::hazardStripes(canvas.rect(strip, Color::hex(0xf2b81c)), strip, 5);
}

void drawCrossed(Canvas& canvas) {
    canvas.frame(field, lineWidth, red)
        .line({Vec2(0.14f), Vec2(0.86f)}, lineWidth, red)
        .line({{0.14f, 0.86f}, {0.86f, 0.14f}}, lineWidth, red);
}

void drawHatched(Canvas& canvas) {
    canvas.frame(field, lineWidth, red);
    // Runs four times, for 0.32, 0.5, 0.68 and 0.86. Each pass draws a stripe near one corner and
    // its mirror image near the opposite one; in the last pass both fall on the same diagonal. The
    // bound of 0.9 leaves room for rounding in the sum.
    for (float along = 0.32f; along < 0.9f; along += 0.18f)
        canvas.line({{0.14f, along}, {along, 0.14f}}, 0.04f, red)
            .line({{0.86f, 1 - along}, {1 - along, 0.86f}}, 0.04f, red);
}

void drawNested(Canvas& canvas) {
    canvas.frame(field, lineWidth / 2, red).rect(field.inset(0.2f), red);
}

// A null drawMarking gives bare concrete. The material is shared, so each marking needs a name of
// its own.
Model slabWith(const char* name, void (*drawMarking)(Canvas&)) {
    constexpr float side = 2, thickness = 0.1f;
    const MaterialPtr top = printed(name, {256, 256}, 0xb0afaa, [drawMarking](Canvas& canvas) {
        if (drawMarking) drawMarking(canvas);
        // The grime goes on after the marking, so that the paint looks as worn as the concrete.
        canvas.wash([](Vec2 uv) {
            return Color::hex(0x6c6a66,
                              0.4f * progress(0.4f, 1, clouds(uv, {4, 4}, 3)) + 0.12f * noise(uv, {120, 120}));
        });
        canvas.frame({0, 0, 1, 1}, 0.005f, Color::hex(0x5c5a58));
    });
    const Model edges = polygon(rectangle({side, thickness})).at(0, 0, -side / 2).around(4);
    // Turned the opposite way to the top card, so that it faces down.
    const Model underside = polygon(rectangle(Vec2(side))).turnedX(-90).at(0, -thickness / 2, 0);
    return card(Vec2(side)).turnedX(90).at(0, thickness / 2, 0).paint(top) + (edges + underside).paint(stone(0xb0afaa));
}

// Lambdas without captures convert to plain function pointers, which lets the table be constexpr
// and puts off building a model until it is asked for.
constexpr Prop floors[] = {
    {"GroundConcrete", [] { return slabWith("Concrete", nullptr); }, Substance::Stone},
    {"GroundStrip", [] { return slabWith("Floor strip", drawStrip); }, Substance::Stone},
    {"GroundRed01", [] { return slabWith("Red square", [](Canvas& canvas) { canvas.rect(field, red); }); },
     Substance::Stone},
    {"GroundRed02", [] { return slabWith("Red frame", [](Canvas& canvas) { canvas.frame(field, lineWidth, red); }); },
     Substance::Stone},
    {"GroundRed03", [] { return slabWith("Red cross", drawCrossed); }, Substance::Stone},
    {"GroundRed04", [] { return slabWith("Red hatching", drawHatched); }, Substance::Stone},
    {"GroundRed05", [] { return slabWith("Red spot", drawNested); }, Substance::Stone},
};

}  // namespace

void defineFloors() {
    addBuildingElements("Qd_FloorPanelCol", floors);
}

}  // namespace taltrove::content
