// Crates, cases and what they are stacked on.

#include "content/objects/Emblems.h"
#include "content/objects/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

/// `count` copies of a board, no two of the same tone.
Model boards(const Model& board, int count, Vec3 step) {
    // Tone and texture offset come from the index and the count, not from a random state. Equal
    // counts therefore give the same pattern each time, and a count of 0 gives an empty model.
    Model row;
    for (int i = 0; i < count; ++i) {
        row += board.at(step * float(i)).edited([&](Model::Vertex& vertex) {
            vertex.uv += hash(i, count);
            vertex.color = vertex.color.shaded(0.84f + 0.18f * hash(count, i));
        });
    }
    return row;
}

/// The four walls of a box, made by `wall(width)` in the xy plane.
Model walls(Vec3 size, const std::function<Model(float width)>& wall) {
    // Each wall is moved out along -z before it is turned, so the second one ends up on an x side.
    // around(2) then adds the opposite pair. The callback runs twice, once with the width along x
    // and once with that along z.
    return (wall(size.x).at(0, 0, -size.z / 2) + wall(size.z).at(0, 0, -size.x / 2).turnedY(90)).around(2);
}

/// Battens along the twelve edges of a box.
Model battens(Vec3 size, float width) {
    // The uprights take the full height and the other battens fit between them, so they don't
    // overlap at the corners. For a size of 1 and a width of 0.08, the centres lie at 0.46 and the
    // span is 0.84.
    const Vec3 edge = (size - width) / 2.f, span = size - 2 * width;
    return box({width, size.y, width}).at(edge.x, 0, edge.z).pairedX().pairedZ() +
           box({span.x, width, width}).at(0, edge.y, edge.z).pairedY().pairedZ() +
           box({width, width, span.z}).at(edge.x, edge.y, 0).pairedX().pairedY();
}

/// A closed box of boards with dark joints between them.
Model boarded(Vec3 size, int courses) {
    // Splits the second extent into courses and leaves 8 mm between boards. An extent of 0.96 with
    // 6 courses has a pitch of 0.16, with board centres from -0.4 to 0.4. Walls split their height
    // this way, top and bottom their depth.
    const auto face = [courses](Vec2 extent) {
        const float pitch = extent.y / float(courses);
        return boards(polygon(rectangle({extent.x, pitch - 0.008f})).at(0, (pitch - extent.y) / 2, 0), courses,
                      {0, pitch, 0});
    };
    // The dark core lies 6 mm behind the boards and shows through the joints. Without it one could
    // look into the box.
    return box(size - 0.012f).shaded([](Vec3) { return 0.4f; }) +
           walls(size,
                 [&](float width) {
                     return face({width, size.y});
                 }) +
           face({size.x, size.z}).turnedX(90).at(0, size.y / 2, 0).pairedY();
}

Model bracedCrate(Vec3 size, int courses, Paint planks, Paint frame) {
    constexpr float batten = 0.08f;
    // The braces lie 15 mm inside the outer faces of the frame and the boards 20 mm, so the braces
    // stay in front of the boards without reaching past the frame.
    const Model braces = walls(size - 0.03f, [&](float width) {
        // The width passed in is already 0.03 smaller but size.y is not, hence the extra 0.015. A
        // crate of 1 m gets 0.445 in both directions, a true diagonal.
        const Vec3 corner(width / 2 - batten / 2, size.y / 2 - batten / 2 - 0.015f, 0);
        return beam(-corner, corner, {0.024f, batten});
    });
    return boarded(size - 0.04f, courses).paint(planks) + (battens(size, batten) + braces).paint(frame);
}

// Open at the top and standing on y = 0, unlike the braced crate, which is centred on its origin.
// The slats are 0.085 high at a pitch of 0.135, which leaves gaps of 5 cm and ends just below the
// full height.
Model slattedCrate() {
    constexpr Vec3 size(0.6f, 0.36f, 0.4f);
    const Model slats = walls(size, [](float width) {
        return boards(box({width, 0.085f, 0.014f}).at(0, 0.045f, 0), 3, {0, 0.135f, 0});
    });
    const Model floor = boards(box({size.x, 0.014f, 0.085f}).on(0, 0, -0.15f), 4, {0, 0, 0.1f});
    // The posts reach out to 0.293 and 0.193, exactly the inner faces of the slats, so the two
    // touch without overlapping.
    return (slats + floor).paint(pine) +
           box({0.04f, size.y, 0.04f}).on(0.273f, 0, 0.173f).pairedX().pairedZ().paint(oak);
}

// The position is that of the bar. The arrows start 0.03 above it and end 0.2 above it, so leave
// that much room.
void drawThisWayUp(Canvas& canvas, Vec2 at, Color ink) {
    for (const float x : {-0.06f, 0.06f})
        canvas.fill(
            {{-0.015f, 0}, {0.015f, 0}, {0.015f, 0.1f}, {0.045f, 0.1f}, {0, 0.17f}, {-0.045f, 0.1f}, {-0.015f, 0.1f}},
            ink, at + Vec2(x, 0.03f));
    canvas.rect(Rect::around(at, {0.21f, 0.025f}), ink);
}

// The layers are nested to keep surfaces from coinciding: the core ends at 0.33, the printed cards
// at 0.335, the battens at 0.346 and the metal corners at 0.35. The cards cover only the four
// upright sides.
Model plywoodCube() {
    constexpr float side = 0.7f;
    const MaterialPtr stencilled = printed("Plywood", {192, 192}, 0xe4c48c, [](Canvas& canvas) {
        constexpr Color ink = Color::hex(0x4c3424, 0.85f);
        // Taking the fraction of the stretched clouds turns smooth noise into repeated bands with
        // sharp edges, like the grain of cut wood.
        canvas.wash([](Vec2 uv) { return Color::hex(0xb48c54, 0.45f * glm::fract(7 * clouds(uv, {4, 1}, 2))); });
        drawThisWayUp(canvas.text("FRAGILE", {0.5f, 0.36f}, 0.11f, ink), {0.5f, 0.53f}, ink);
    });
    const Model corners = box(Vec3(0.1f)).at(Vec3(0.3f)).pairedX().pairedY().pairedZ();
    return card(Vec2(side - 0.03f)).at(0, 0, 0.015f - side / 2).around(4).paint(stencilled) +
           box(Vec3(side - 0.04f)).paint(pine) + battens(Vec3(side - 0.008f), 0.06f).paint(oak) +
           corners.paint(metal(0x848a92));
}

Model latches(float spacing, float height, float front) {
    return box({0.04f, 0.08f, 0.024f}, 0.006f).at(spacing / 2, height, front).pairedX();
}

// A handle starts at x = end, drops 6 cm and stands out 3 cm. It is mirrored to -x, so the model
// must be centred in x. For the other two sides, pass their half depth and turn the result by 90
// degrees, as flightCase does.
Model grips(float end, float height) {
    return tube(bent({{end, height, -0.07f},
                      {end + 0.03f, height - 0.06f, -0.07f},
                      {end + 0.03f, height - 0.06f, 0.07f},
                      {end, height, 0.07f}},
                     0.02f, 1),
                0.009f, 4)
        .pairedX();
}

// The canvas takes its proportions from the card, so letters are not stretched: 0.34 by 0.11 gives
// 192 by 62 pixels. Canvas positions are measured in widths on both axes, which puts the middle at
// half of size.y / size.x.
Model stencil(const char* words, std::uint32_t ground, Vec2 size) {
    return card(size).paint(printed(words, {192, int(192 * size.y / size.x)}, ground, [=](Canvas& canvas) {
        canvas.text(words, {0.5f, size.y / size.x / 2}, 0.6f * size.y / size.x, Color::hex(0xf0dc84));
    }));
}

Model ammunitionBox() {
    constexpr Paint olive = wood(0x74844c);
    // The cleats run from y = -0.16 to 0.18, past both the bottom of the box at -0.13 and the top
    // of the lid at 0.165, so the box rests on them.
    const Model cleats = box({0.06f, 0.34f, 0.44f}).at(0.34f, 0.01f, 0).pairedX();
    return (boarded({0.9f, 0.26f, 0.4f}, 3) + box({0.92f, 0.035f, 0.42f}, 0.006f).on(0, 0.13f, 0)).paint(olive) +
           cleats.paint(wood(0x5c6c3c)) + (latches(0.5f, 0.11f, -0.21f) + grips(0.45f, 0.05f)).paint(iron) +
           stencil("AMMO", 0x4c5830, {0.34f, 0.11f}).at(0, -0.02f, -0.203f);
}

/// A moulded case with a lid, a seal and latches. It stands on y = 0.
Model hardCase(Vec3 size, int ribs, Paint shell) {
    // The ribs spread over 72 % of the width. Four ribs on 1.2 m stand 0.288 apart, from -0.432 to
    // 0.432. The max avoids a division by zero for a single rib.
    const float seam = 0.72f * size.y, pitch = size.x * 0.72f / float(std::max(ribs - 1, 1));
    const Model ribbing =
        box({0.05f, size.y, size.z + 0.024f}, 0.012f).on(-0.36f * size.x, 0, 0).repeated(ribs, {pitch, 0, 0});
    // The shell starts and ends 12 mm short of the full height, so the case stands on its ribs.
    // They also project 12 mm at the front and back, which leaves labels set 2 mm before the shell
    // recessed between them.
    return (box(size - Vec3(0, 0.024f, 0), 0.03f).on(0, 0.012f, 0) + ribbing).paint(shell) +
           (box({size.x + 0.03f, 0.03f, size.z + 0.036f}, 0.008f).at(0, seam, 0) + grips(size.x / 2, seam - 0.05f))
               .paint(worn(0x24262a)) +
           latches(0.48f * size.x, seam, -size.z / 2 - 0.02f).paint(steel);
}

Model militaryCase() {
    // The label is 0.22 wide and must fit between the two middle ribs, which leave 0.238 free.
    // Another rib count or width moves them.
    return hardCase({1.2f, 0.55f, 0.6f}, 4, worn(0x5c6c44)) +
           stencil("ARMY", 0x445234, {0.22f, 0.09f}).at(0, 0.22f, -0.302f);
}

Model radioactiveCase() {
    const MaterialPtr warning = printed("Radiation label", {96, 96}, 0xf8e8a0,
                                        [](Canvas& canvas) { emblems::radiation(canvas, Vec2(0.5f), 0.42f); });
    // The side labels fit between the two ribs, and the one on top lies at 0.64, 2 mm above the
    // shell, which ends at 0.638.
    const Model label = polygon(circle(0.17f, 16)).projected().paint(warning);
    return hardCase({0.75f, 0.65f, 0.6f}, 2, safetyYellow) + label.at(0, 0.24f, -0.302f).around(2) +
           label.turnedX(90).at(0, 0.64f, 0);
}

Model flightCase() {
    constexpr Vec3 size(0.8f, 0.5f, 0.5f);
    // The corner pieces stand 7 mm proud of the battens, and the body lies 6 mm behind them.
    const Model corners = box(Vec3(0.07f), 0.022f).at(size / 2.f - 0.028f).pairedX().pairedY().pairedZ();
    const Model seam = box({size.x - 0.004f, 0.03f, size.z - 0.004f}).at(0, 0.1f, 0);
    return box(size - 0.012f).paint(worn(0x2c4468)) +
           (battens(size, 0.028f) + corners + seam + latches(0.44f, 0.1f, -0.252f)).paint(steel) +
           (grips(0.395f, 0.02f) + grips(0.245f, 0.02f).turnedY(90)).paint(steel);
}

Model cardboardBox() {
    constexpr Vec3 size(0.56f, 0.4f, 0.42f);
    // The canvas has the proportions of the front, 0.56 by 0.4, so y runs only to about 0.71.
    const MaterialPtr side = printed("Cardboard", {168, 120}, 0xc89c64, [](Canvas& canvas) {
        constexpr Color ink = Color::hex(0x44301c);
        drawThisWayUp(canvas, {0.2f, 0.1f}, ink);
        canvas.rect({0.56f, 0.3f, 0.34f, 0.24f}, Color::hex(0xf4f2ec));
        for (int bar = 0; bar < 9; ++bar)
            canvas.rect({0.59f + 0.032f * float(bar), 0.33f, 0.008f + 0.016f * hash(bar), 0.1f}, ink);
        canvas.rect({0.59f, 0.48f, 0.2f, 0.018f}, ink);
    });
    // Each flap covers z from 0.002 to 0.208, which leaves a slit of 4 mm in the middle.
    const Model flaps = box({size.x, 0.008f, size.z / 2 - 0.004f}).at(0, size.y / 2 + 0.002f, size.z / 4).pairedZ();
    // The tape covers the slit. Its top is at 0.208, 2 mm above the flaps, and it hangs 11 cm down
    // both ends.
    const Model tape = box({size.x + 0.004f, 0.12f, 0.07f}).at(0, size.y / 2 - 0.052f, 0);
    return (box(size) + flaps).paint(matte(0xc89c64)) + tape.paint(matte(0x9c6c38)) +
           card({size.x, size.y}).at(0, 0, -size.z / 2 - 0.001f).around(2).paint(side);
}

// Everything stacks up from y = 0: runners to 0.022, blocks to 0.1, cross boards to 0.122 and the
// deck to 0.144. A change in one thickness must be carried into the heights above it.
Model pallet() {
    const Model deck = boards(box({1.2f, 0.022f, 0.12f}).on(0, 0.122f, -0.34f), 5, {0, 0, 0.17f});
    const Model runners = boards(box({1.2f, 0.022f, 0.1f}).on(0, 0, -0.35f), 3, {0, 0, 0.35f}) +
                          box({0.13f, 0.022f, 0.8f}).on(-0.535f, 0.1f, 0).repeated(3, {0.535f, 0, 0});
    const Model blocks =
        box({0.13f, 0.078f, 0.1f}).on(-0.535f, 0.022f, -0.35f).repeated(3, {0.535f, 0, 0}).repeated(3, {0, 0, 0.35f});
    return (deck + runners).paint(pine) + blocks.paint(oak);
}

Model boardStack() {
    // The fixed seed makes the stack look the same each time. The top layer has two boards instead
    // of three and lies more askew. Each board draws one tone for all its vertices, and the bottom
    // layer is 0.21 darker than the top.
    Dice dice(4);
    Model stack;
    for (int layer = 0; layer < 4; ++layer)
        for (int i = 0; i < (layer < 3 ? 3 : 2); ++i)
            stack += box({2, 0.026f, 0.15f})
                         .turnedY(dice.within(layer < 3 ? 1 : 7))
                         .on(dice.within(0.18f), 0.06f + 0.036f * float(layer), 0.19f * float(i - 1))
                         .shaded([tone = dice.between(0.85f, 1.02f) - 0.07f * float(3 - layer)](Vec3) { return tone; });
    return stack.paint(pine) + box({0.08f, 0.06f, 0.7f}).on(0.62f, 0, 0).pairedX().paint(walnut);
}

/// A plastic tank in a steel cage on a pallet.
Model waterTank() {
    // The cage leaves 15 mm around the tank on all four sides. Both stand on the base, whose feet
    // end at 0.1 and whose plate ends at 0.14.
    constexpr Vec3 cage(1.17f, 1, 0.97f);
    const Model bars = walls(cage, [](float width) {
        return box({0.018f, 0.98f, 0.018f}).on(-0.36f * width, 0.14f, 0).repeated(5, {0.18f * width, 0, 0}) +
               box({width, 0.022f, 0.024f}).at(0, 0.36f, 0).repeated(4, {0, 0.25f, 0});
    });
    const Model base =
        box({1.2f, 0.04f, 1}).on(0, 0.1f, 0) + box({0.14f, 0.1f, 1}).on(-0.53f, 0, 0).repeated(3, {0.53f, 0, 0});
    // The colour is set after the tank has been raised, so the blend from blue to white follows
    // the height above the ground.
    const Model tank = cushion({1.14f, 1, 0.94f}, 0.09f).on(0, 0.14f, 0).edited([](Model::Vertex& vertex) {
        vertex.color = blend(Color::hex(0x9ccce8), colors::white, vertex.position.y);
    });
    return tank.paint(gloss(0xf4f6f4)) +
           (base + cylinder(0.12f, 0.05f, 12).on(0, 1.13f, 0) +
            rod({0.1f, 0.22f, -0.45f}, {0.1f, 0.22f, -0.54f}, 0.04f))
               .paint(gloss(0x2c3036)) +
           box({0.12f, 0.025f, 0.03f}).at(0.1f, 0.275f, -0.52f).paint(gloss(0xd8342c)) + bars.paint(metal(0x848c94));
}

// The slatted crate has exact collision, since a plain box would close its open top.
constexpr Prop boxes[] = {
    {"WoodenBox", [] { return bracedCrate(Vec3(1), 6, wood(0xcc9c60), wood(0xa87444)); }, Substance::Wood},
    {"QdiBox01Crate", slattedCrate, Substance::Wood, Collision::Exact},
    {"QdiBox02Crate", plywoodCube, Substance::Wood, Collision::Box, 8},
    {"QdiBox03Crate",
     [] {
         return bracedCrate({1.5f, 0.6f, 0.6f}, 4, pine, wood(0xc89860));
     },
     Substance::Wood},
    {"QdiBox04Military", ammunitionBox, Substance::Wood},
    {"WoodPalette", pallet, Substance::Wood},
    {"ThinBoards", boardStack, Substance::Wood},
    {"RadioactiveBox", radioactiveCase, Substance::Metal},
    {"MilitaryBox", militaryCase, Substance::Metal},
    {"WaterTank", waterTank, Substance::Rubber},
    {"CardboardBox", cardboardBox, Substance::Cardboard},
    {"Storage_case", flightCase, Substance::Metal},
};

}  // namespace

void defineBoxes() {
    addProps("QdiBox01", boxes);
}

}  // namespace taltrove::content
