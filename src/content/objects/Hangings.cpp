// Curtains and signs for walls.

#include "content/objects/Emblems.h"
#include "content/objects/Families.h"
#include "engine/render/Material.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

// The rail's axis runs at this height, and both the cloth and the strips measure their drop from
// it, so curtains and rail move together when it changes.
constexpr float railHeight = 2.4f;
constexpr Color ink = Color::hex(0x202024);

// The rod runs 0.06 past the cloth at each end: for a width of 2 it spans x = -1.06 to 1.06, and
// the ball made for the right end is paired to the left.
Model curtainRail(float width) {
    const Vec3 end(width / 2 + 0.06f, railHeight, 0);
    return (rod(end * Vec3(-1, 1, 1), end, 0.016f, 6) + sphere(0.035f, 6).at(end).pairedX()).paint(iron);
}

/// Pleated cloth that hangs from x = `width` down, drawn aside by `gather` at the height of a tie.
Model drape(float width, int pleats, float gather, Paint paint) {
    // Four columns to a pleat put samples on the crests, troughs and crossings of the sine below;
    // fewer would flatten the folds. The curved edge of gathered cloth needs six rows, while
    // straight cloth manages with two.
    const Model sheet = surface(4 * pleats, gather > 0 ? 6 : 2, [=](float u, float v) {
        // `v` is 0 at the floor and 1 at the rail. The two branches meet at the tie, v = 0.34,
        // where both give about 1 times `gather`. For a gather of 0.75 and a width of 1, the cloth
        // there spans x = 0.75 to 1, at the floor about 0.64 to 1, and at the rail its full width.
        const float drawn = gather * (v > 0.34f ? 1 - std::pow(progress(0.34f, 1, v), 0.55f) : 0.85f + 0.44f * v);
        // Folds are deepest at the floor, 0.06, and shrink to 0.025 at the rail. The slower second
        // wave fades out entirely at the top, so the cloth stays close under the rod.
        const float fold =
            std::sin(2 * pi * float(pleats) * u) * (0.06f - 0.035f * v) + 0.02f * (1 - v) * std::sin(9 * u);
        return Vec3(width * glm::mix(u, 1.f, drawn), v * (railHeight - 0.02f), fold);
    });
    // Colour follows depth: cloth that bulges towards the viewer at -z comes out lighter than 0.92
    // and cloth that recedes darker, which makes the pleats readable under flat light.
    return sheet.fitted({0, 0, width, railHeight})
        .edited([](Model::Vertex& vertex) { vertex.color = Color::grey(0.92f - 1.8f * vertex.position.z); })
        .twoSided()
        .paint(paint);
}

// The drape is built from x = 0 to 2, so it moves back by 1 to hang centred under a rail that is
// already centred.
Model yellowCurtain() {
    return drape(2, 8, 0, cloth(0xf4c838)).at(-1, 0, 0) + curtainRail(2);
}

Model redCurtains() {
    // The ring sits at 0.8, the height at which `drape` gathers most (0.34 of 2.38), and round the
    // middle of the bunched cloth, which spans 0.75 to 1.
    const Model tie = torus(0.14f, 0.018f, 10, 4).scaled({1, 1, 0.55f}).at(0.87f, 0.8f, 0).paint(cloth(0xf0c040));
    // One half is modelled and then paired. The rail is added after the pairing because it already
    // reaches both sides.
    return (drape(1, 5, 0.75f, cloth(0xc02c30)) + tie).pairedX() + curtainRail(2);
}

Model stripCurtain() {
    Dice dice(2);
    Model strips;
    for (int i = 0; i < 7; ++i) {
        // The draws are taken in this order for each strip, so swapping them or adding another
        // changes the look of the whole curtain.
        const float twist = dice.within(0.12f), swing = dice.within(0.05f), tone = i % 2 ? 1 : 0.86f;
        // Strips stand 0.2 apart and are 0.185 wide, leaving gaps of 0.015. The factor (1 - v)
        // pins the top edge to the rail and lets twist and swing grow towards the floor.
        strips += surface(1, 2, [=](float u, float v) {
                      return Vec3(0.2f * (float(i) - 3) + 0.185f * (u - 0.5f), v * railHeight,
                                  (1 - v) * (swing + twist * (u - 0.5f)));
                  }).shaded([tone](Vec3) { return tone; });
    }
    return strips.twoSided().paint(gloss(0xf4c428)) + box({1.5f, 0.1f, 0.06f}, 0.01f).at(0, railHeight, 0).paint(iron);
}

/// A flat sign of any shape, whose picture covers its bounds.
Model sign(const Outline& shape, float depth, const MaterialPtr& face) {
    // The picture lies 0.001 in front of the slab's front, so the two surfaces do not flicker
    // through each other.
    return polygon(shape).projected().at(0, 0, -depth / 2 - 0.001f).paint(face) +
           extrusion(shape, depth).paint(gloss(0xc4c8cc));
}

Model exitSign() {
    const MaterialPtr face = printed("Exit", {256, 102}, 0x149c54, [](Canvas& canvas) {
        // Canvas coordinates are 1 wide and as high as the picture's aspect, here 102 / 256, about
        // 0.4. The sign is 0.6 by 0.24, the same ratio; change one without the other and the
        // lettering stretches.
        canvas.frame({0.015f, 0.015f, 0.97f, 0.37f}, 0.012f, colors::white, 0.02f)
            .text("EXIT", {0.37f, 0.2f}, 0.19f, colors::white);
        canvas.fill(
            {{0, -0.035f}, {0.1f, -0.035f}, {0.1f, -0.1f}, {0.21f, 0}, {0.1f, 0.1f}, {0.1f, 0.035f}, {0, 0.035f}},
            colors::white, {0.72f, 0.2f});
    });
    // An unlit face keeps its colours in a dark room, as if it shone from within.
    face->isLit = false;
    return sign(rounded(rectangle({0.6f, 0.24f}), 0.015f), 0.06f, face);
}

Model radiationSign() {
    const MaterialPtr face = printed("Radiation sign", {192, 175}, 0xf8c81c, [](Canvas& canvas) {
        // The first corner is repeated at the end to close the stroke into a triangle.
        canvas.line({{0.05f, 0.035f}, {0.95f, 0.035f}, {0.5f, 0.85f}, {0.05f, 0.035f}}, 0.075f, ink);
        emblems::radiation(canvas, {0.5f, 0.31f}, 0.2f);
    });
    return sign(rounded({{-0.33f, 0}, {0.33f, 0}, {0, 0.57f}}, 0.06f, 3), 0.012f, face);
}

Model zoneSign() {
    const MaterialPtr face = printed("Zone sign", {256, 128}, 0xf8c81c, [](Canvas& canvas) {
        canvas.frame({0.015f, 0.015f, 0.97f, 0.47f}, 0.018f, ink, 0.03f).text("07", {0.71f, 0.25f}, 0.26f, ink);
        emblems::radiation(canvas, {0.25f, 0.25f}, 0.18f);
    });
    return sign(rounded(rectangle({0.8f, 0.4f}), 0.03f), 0.012f, face);
}

Model woodenSign() {
    const Model boards =
        extrusion({{-0.4f, 0.003f}, {0.4f, 0.003f}, {0.385f, 0.08f}, {0.41f, 0.16f}, {-0.39f, 0.16f}}, 0.025f, 0.005f);
    const Model arrow = polygon({{-0.26f, -0.035f},
                                 {0.1f, -0.035f},
                                 {0.1f, -0.11f},
                                 {0.28f, 0},
                                 {0.1f, 0.11f},
                                 {0.1f, 0.035f},
                                 {-0.26f, 0.035f}});
    const Model cord = tube({{-0.3f, 0.13f, -0.014f}, {0, 0.36f, 0}, {0.3f, 0.13f, -0.014f}}, 0.006f, 4);
    // Turning the upper board by 180 degrees gives the lower one: 0.003 to 0.16 becomes -0.003 to
    // -0.16, which leaves a seam of 0.006 and puts the uneven ends on opposite sides.
    return (boards + boards.turnedZ(180).shaded([](Vec3) { return 0.88f; }) +
            box({0.05f, 0.3f, 0.02f}).at(0.3f, 0, 0.02f).pairedX())
               .paint(oak) +
           (arrow.at(0, 0, -0.014f) + cord).paint(matte(0xf0e8d4));
}

// The parted curtains ask for exact collision, since one box round both halves would also fill the
// gap between them.
constexpr Prop hangings[] = {
    {"Exit", exitSign, Substance::Metal},
    {"YellowCurtain", yellowCurtain, Substance::Cardboard},
    {"YellowCurtainRed", redCurtains, Substance::Cardboard, Collision::Exact},
    {"RadioActiveSign", radiationSign, Substance::Metal},
    {"RadioActiveSignNumber", zoneSign, Substance::Metal},
    {"WoodenPlate", woodenSign, Substance::Wood},
};

/// These are there to be walked through.
constexpr Prop doorways[] = {{"YellowCurtainDoor", stripCurtain, Substance::Rubber}};

}  // namespace

void defineHangings() {
    addTable(Qd_CategoryType::Object, "QdiOnWallCol", hangings, makeSolidAndSnapping);
    // The strips get no solid or snapping set-up. This callback ignores the substance and needs
    // the QdItem to be on the root already.
    addTable(Qd_CategoryType::Object, "QdiOnWallCol", doorways,
             [](SceneObject& root, Substance) { root.get<QdItem>()->isNoCollider = true; });
}

}  // namespace taltrove::content
