// Tables, cabinets and plumbing. They face -z.

#include "content/objects/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

constexpr float tableHeight = 0.75f;

Model diningTable() {
    const Model leg = lathe({{0.022f, 0}, {0.04f, 0.45f}, {0.026f, 0.52f}, {0.042f, 0.56f}, {0.03f, 0.6f}}, 8, 60) +
                      box({0.08f, 0.12f, 0.08f}).on(0, 0.59f, 0);
    // One leg is mirrored in x and then in z to make four.
    return (leg.at(0.68f, 0, 0.33f).pairedX().pairedZ() + box({1.4f, 0.09f, 0.7f}).on(0, 0.62f, 0))
               .paint(wood(0xa06c3c)) +
           box({1.6f, 0.04f, 0.9f}, 0.012f).on(0, tableHeight - 0.04f, 0).paint(oak);
}

Model roundTable() {
    const Model pillar =
        lathe({{0, 0.15f}, {0.07f, 0.16f}, {0.05f, 0.3f}, {0.085f, 0.42f}, {0.04f, 0.58f}, {0.12f, 0.71f}}, 10, 60);
    // The outline starts 3 cm from the axis, inside the pillar, so no gap shows where the four
    // feet join it.
    const Model foot = extrusion(
        {{0.03f, 0.16f}, {0.18f, 0.11f}, {0.3f, 0}, {0.39f, 0}, {0.36f, 0.05f}, {0.22f, 0.19f}, {0.03f, 0.28f}},
        0.045f);
    const Model top = extrusion(circle(0.55f, 24), 0.04f, 0.012f).turnedX(90).on(0, tableHeight - 0.04f, 0);
    return (pillar + foot.around(4) + top).paint(wood(0x8c5834));
}

/// A carcass on feet with an overhanging top. Its front is at z = 0, so that doors and drawers go on in the xy plane.
Model carcass(Vec3 size) {
    // The feet and the top are part of size.y: a cabinet 0.6 m high has a body of 0.6 - 0.08 -
    // 0.035 = 0.485 m. The top overhangs by 2 cm on each side.
    constexpr float feet = 0.08f, top = 0.035f;
    const Model legs = box({0.05f, feet, 0.05f}).on(size.x / 2 - 0.04f, 0, size.z / 2 - 0.04f).pairedX().pairedZ();
    return (box({size.x, size.y - feet - top, size.z}).on(0, feet, 0).shaded([](Vec3) { return 0.85f; }) + legs +
            box({size.x + 0.04f, top, size.z + 0.04f}, 0.01f).on(0, size.y - top, 0))
        .at(0, 0, size.z / 2);
}

// The knob brings its own brass, although the cabinets are painted as a whole afterwards. This
// depends on a later paint leaving painted parts as they are.
Model knob(Vec2 at) {
    return cone(0.009f, 0.018f, 0.03f, 6).turnedX(-90).at(Vec3(at, -0.03f)).paint(brass);
}

// The front is centred on z = 0 and so stands 18 mm out of the carcass. Above 0.6 m of width it
// gets two knobs, 0.44 m apart: the 0.84 m drawers of the chest have two, the 0.4 m one of the
// bedside cabinet has one.
Model drawer(Rect area) {
    return box(Vec3(area.size(), 0.036f), 0.008f).at(Vec3(area.center(), 0)) +
           (area.width > 0.6f ? knob(area.center() - Vec2(0.22f, 0)).repeated(2, {0.44f, 0, 0}) : knob(area.center()));
}

/// A panelled door with its knob at the left.
Model door(Rect area) {
    // The panel leaves a margin of 0.13 / 2 = 0.065 m all round, and the knob sits in the middle
    // of that margin, 0.033 m from the edge.
    const Model panel = box(Vec3(area.size() - 0.13f, 0.06f), 0.018f).shaded([](Vec3) { return 0.9f; });
    return (box(Vec3(area.size(), 0.036f), 0.008f) + panel).at(Vec3(area.center(), 0)) +
           knob({area.x + 0.033f, area.center().y});
}

Model bedsideCabinet() {
    return (carcass({0.44f, 0.6f, 0.4f}) + drawer({-0.2f, 0.43f, 0.4f, 0.12f}) + door({-0.2f, 0.1f, 0.4f, 0.31f}))
        .paint(pine);
}

Model chestOfDrawers() {
    // A step of 0.232 m for fronts 0.215 m high leaves gaps of 17 mm.
    return (carcass({0.9f, 0.85f, 0.45f}) + drawer({-0.42f, 0.11f, 0.84f, 0.215f}).repeated(3, {0, 0.232f, 0}))
        .paint(wood(0x94603a));
}

Model wardrobe() {
    // The right door starts 6 mm from the middle, so its mirror image leaves a 12 mm gap and both
    // knobs end up beside it. The drawer spans the same width as the two doors, 2 * 0.546 m. The
    // looking glass hangs on the right door alone, just in front of its panel.
    return (carcass({1.15f, 2, 0.58f}) + box({1.25f, 0.05f, 0.68f}, 0.02f).on(0, 2, 0.29f) +
            door({0.006f, 0.4f, 0.54f, 1.53f}).pairedX() + drawer({-0.546f, 0.12f, 1.092f, 0.26f}))
               .paint(oak) +
           extrusion(rounded(rectangle({0.32f, 1.2f}), 0.14f, 3), 0.004f)
               .at(0.276f, 1.2f, -0.031f)
               .paint(metal(0xd8e8f0));
}

Model sideboard() {
    const Model base = carcass({1.3f, 0.85f, 0.48f}) +
                       (door({0.006f, 0.11f, 0.61f, 0.5f}) + drawer({0.02f, 0.63f, 0.59f, 0.16f})).pairedX();
    // The hutch stands on the base, so its parts start at 0.85, the height given to the carcass.
    const Model hutch = box({0.03f, 1, 0.28f}).on(0.63f, 0.85f, 0.34f).pairedX() +
                        box({1.24f, 1, 0.02f}).on(0, 0.85f, 0.465f).shaded([](Vec3) { return 0.7f; }) +
                        box({1.24f, 0.025f, 0.26f}).on(0, 1.16f, 0.34f).repeated(2, {0, 0.33f, 0}) +
                        box({1.38f, 0.07f, 0.35f}, 0.02f).on(0, 1.85f, 0.325f);
    // The white disc lies 3 mm in front of the blue one, which leaves a blue rim and keeps the two
    // from flickering through each other.
    const Model plate = (polygon(circle(0.115f, 12)).paint(gloss(0x4c78bc)) +
                         polygon(circle(0.085f, 12)).at(0, 0, -0.003f).paint(china))
                            .turnedX(12);
    // The rows are 0.33 m apart like the shelves, so the two steps must change together. A tilted
    // plate reaches down to about 1.3 - 0.1125 = 1.1875 m, just above the lower shelf at 1.185 m.
    const Model plates = plate.at(-0.44f, 1.3f, 0.4f).repeated(4, {0.293f, 0, 0}).repeated(2, {0, 0.33f, 0});
    const Model cups =
        cone(0.03f, 0.045f, 0.08f, 8).on(-0.4f, 0.85f, 0.25f).repeated(3, {0.14f, 0, 0}) +
        lathe({{0.05f, 0}, {0.08f, 0.08f}, {0.04f, 0.17f}, {0.055f, 0.21f}, {0, 0.2f}}, 8, 70).at(0.35f, 0.85f, 0.25f);
    return (base + hutch).paint(wood(0x845030)) + plates + cups.paint(china);
}

/// A swan-neck tap that pours towards -z, between a hot and a cold knob.
Model mixerTap() {
    const Model spout =
        tube(bent({{0, 0, 0}, {0, 0.26f, 0}, {0, 0.26f, -0.17f}, {0, 0.17f, -0.17f}}, 0.08f), 0.014f, 6);
    const Model handle =
        cylinder(0.016f, 0.04f, 6).on(0, 0, 0).paint(steel) + cylinder(0.028f, 0.025f, 6).on(0, 0.04f, 0);
    return spout.paint(steel) + handle.at(-0.09f, 0, 0).paint(gloss(0xd8382c)) +
           handle.at(0.09f, 0, 0).paint(gloss(0x2c6cd0));
}

Model sink() {
    constexpr float top = 0.86f;
    // The solid part ends at 0.66 m; above it there are just thin walls, which leave room for the
    // basin with its floor at 0.68 m.
    const Model cabinet = slab({-0.5f, 0.08f, 0}, {0.5f, 0.66f, 0.56f}) +
                          slab({0.48f, 0.66f, 0}, {0.5f, 0.83f, 0.56f}).pairedX() +
                          box({0.96f, 0.17f, 0.02f}).on(0, 0.66f, 0.01f).repeated(2, {0, 0, 0.54f}) +
                          box({0.94f, 0.08f, 0.48f}).on(0, 0, 0.3f).paint(gloss(0x50565e)) +
                          door({0.006f, 0.11f, 0.47f, 0.68f}).pairedX();
    // Four slabs surround an opening from -0.43 to 0.03 in x and from 0.05 to 0.45 in z. The basin
    // and the tap are placed to match it.
    const Model worktop =
        slab({-0.52f, 0.83f, -0.03f}, {-0.43f, top, 0.58f}) + slab({0.03f, 0.83f, -0.03f}, {0.52f, top, 0.58f}) +
        slab({-0.43f, 0.83f, -0.03f}, {0.03f, top, 0.05f}) + slab({-0.43f, 0.83f, 0.45f}, {0.03f, top, 0.58f}) +
        box({0.36f, 0.012f, 0.02f}).at(0.28f, top, 0.09f).repeated(5, {0, 0, 0.08f}).paint(metal(0x8c949c));
    // A box turned inside out shows its inner walls and floor, while its top faces down and does
    // not cover the opening. It is 1 mm smaller than the opening on each side, so its walls do not
    // coincide with the edges of the worktop.
    const Model basin = slab({-0.429f, 0.68f, 0.051f}, {0.029f, top, 0.449f}).insideOut().paint(metal(0x848c94)) +
                        cylinder(0.03f, 0.004f, 8).on(-0.2f, 0.68f, 0.3f).paint(iron);
    // The tap stands behind the opening at z = 0.51 and reaches forward by 0.17, so it pours at z
    // = 0.34, inside the basin.
    return cabinet.paint(gloss(0xe8ece4)) + worktop.paint(steel) + basin + mixerTap().at(-0.2f, top, 0.51f);
}

Model bath() {
    // The outline climbs the outer wall, turns over the rim and returns along the inside to the
    // axis, which gives the tub its thickness.
    const Outline profile{{0, 0.12f},       {0.24f, 0.13f},  {0.32f, 0.25f}, {0.355f, 0.56f}, {0.39f, 0.58f},
                          {0.385f, 0.615f}, {0.335f, 0.61f}, {0.29f, 0.28f}, {0.22f, 0.18f},  {0, 0.17f}};
    const Model tub = lathe(profile, 18, 70).edited([](Model::Vertex& vertex) {
        // Pulls the two halves of a round tub apart by 0.46 m each, which makes it about 2 * (0.39
        // + 0.46) = 1.7 m long. Points on the axis stay put: their x may be a rounding error to
        // either side of 0, and the sign would fling them outwards.
        if (std::abs(vertex.position.x) > 0.01f) vertex.position.x += std::copysign(0.46f, vertex.position.x);
    });
    const Model claw =
        taperedTube({{0.5f, 0.22f, 0.2f}, {0.56f, 0.1f, 0.26f}, {0.56f, 0.02f, 0.25f}}, 0.055f, 0.022f, 5) +
        sphere(0.035f, 6).on(0.565f, 0, 0.26f);
    // Slightly larger than the inside of the tub at this height, about 0.77 m against 0.769 m at
    // the ends, so that its edge is hidden in the wall.
    const Model water = polygon(rounded(rectangle({1.54f, 0.63f}), 0.3f, 4)).turnedX(90).at(0, 0.42f, 0);
    return tub.paint(china) + water.paint(gloss(0x98d0e4)) + claw.pairedX().pairedZ().paint(brass) +
           mixerTap().turnedY(90).at(0.82f, 0.61f, 0);
}

// Exact collision is for shapes with room under, on or in them, which a box would fill; the closed
// cabinets keep the default box.
constexpr Prop furniture[] = {
    {"QdiStol01", diningTable, Substance::Wood, Collision::Exact},
    {"QdiStol02", roundTable, Substance::Wood, Collision::Exact},
    {"QdiTumba01", bedsideCabinet, Substance::Wood},
    {"QdiTumba02", chestOfDrawers, Substance::Wood},
    {"QdiShkaf01", wardrobe, Substance::Wood},
    {"QdiServant01", sideboard, Substance::Wood, Collision::Exact},
    {"QdiMoyka01", sink, Substance::Metal, Collision::Exact},
    {"QdiVanna01", bath, Substance::Ceramic, Collision::Exact},
};

}  // namespace

void defineFurniture() {
    addProps("QdiChair01", furniture);
}

}  // namespace taltrove::content
