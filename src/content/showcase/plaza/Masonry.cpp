/*
 * Shapes the buildings out of boxes, arcs, extrusions and lathed profiles. Helpers make painted
 * pieces, such as an arch, a window frame or a roof, and the public functions put them in place.
 * Bays are made to stand side by side, `bayWidth` apart, so some of their parts are completed by
 * the neighbour. Panes are separate models from the frames around them, and both rely on the same
 * constants and helpers to stay aligned.
 */
#include "content/showcase/plaza/Masonry.h"

#include "content/kit/Shapes.h"
#include "content/showcase/plaza/Plaza.h"
#include "content/showcase/plaza/Surfaces.h"

namespace taltrove::content::plaza {
namespace {

using namespace kit;

// `half` is 2 and `archRadius` 2 - 0.35 = 1.65, exactly half the gap between two piers. The crown
// of the arch is at 2.3 + 1.65 = 3.95, which has to stay below `arcadeHeight`.
constexpr float half = bayWidth / 2, archRadius = half - pierWidth / 2, springHeight = 2.3f, eavesHeight = 8;
// A window reaches from 5.3 to 7, between the arcade and the eaves. Each bay has two, at 1 and -1.
constexpr float sillHeight = 5.3f, windowPlace = 1;
constexpr Vec2 windowSize{0.85f, 1.7f};
constexpr Paint roofTile = matte(0xb85a38);
constexpr Color darkGlass = Color::hex(0x54585c);

/// A wall between two heights, with a round arch cut into its lower edge.
Model archedWall(float width, float radius, float spring, float top, float thickness) {
    // Goes over the arch from left to right, then up the right side and back along the top. The
    // wall starts at `spring`, so something else has to fill the space below. The radius has to be
    // under half the width, and `spring` plus the radius under `top`.
    Outline outline = arc({0, spring}, radius, 180, 0, 10);
    outline.insert(outline.end(), {{width / 2, spring}, {width / 2, top}, {-width / 2, top}, {-width / 2, spring}});
    return extrusion(outline, thickness);
}

/// A round-headed opening that stands on the origin.
Outline roundHeaded(Vec2 size) {
    // The size includes the round head: for 1.7 by 2.95 the arc has radius 0.85 about a height of
    // 2.1, so its crown is at 2.95. The height has to be at least half the width.
    Outline outline = arc({0, size.y - size.x / 2}, size.x / 2, 0, 180, 6);
    outline.insert(outline.end(), {{-size.x / 2, 0}, {size.x / 2, 0}});
    return outline;
}

Model arch(Paint wall) {
    // Runs along the inner arc and back along the outer one, which closes it into a curved strip.
    // The inner radius is 0.02 less than the opening's, so the strip covers the wall's edge.
    Outline moulding = arc({0, springHeight}, archRadius - 0.02f, 180, 0, 10);
    for (const Vec2 point : arc({0, springHeight}, archRadius + 0.2f, 0, 180, 10)) moulding.push_back(point);
    // The parts are built around z = 0; moving them back by this brings the wall's front to z = 0,
    // with the trim standing out a little.
    const float middle = arcadeThickness / 2;
    const Model pier = box({pierWidth, springHeight, arcadeThickness + 0.04f}).on(0, 0, 0) +
                       box({pierWidth + 0.16f, 0.4f, arcadeThickness + 0.2f}).on(0, 0, 0) +
                       box({pierWidth + 0.16f, 0.16f, arcadeThickness + 0.2f}).on(0, springHeight - 0.16f, 0);
    // The bay has a pier at its +x end only, and the next bay's arch springs from it too. The open
    // end of a row needs something else to stand against.
    const Model trim = pier.at(half, 0, 0) + extrusion(moulding, arcadeThickness + 0.1f) +
                       box({0.3f, 0.42f, arcadeThickness + 0.2f}).on(0, springHeight + archRadius - 0.06f, 0) +
                       box({bayWidth, 0.2f, arcadeThickness + 0.3f}).on(0, arcadeHeight, 0);
    return (archedWall(bayWidth, archRadius, springHeight, arcadeHeight, arcadeThickness).paint(wall) +
            trim.paint(limestone))
        .at(0, 0, middle);
}

/// Without its pane; the middle of its sill is the origin.
Model windowFrame(Paint shutters) {
    const auto [width, height] = std::pair{windowSize.x, windowSize.y};
    const Model stonework =
        box({width + 0.3f, 0.1f, 0.3f}).at(0, -0.05f, 0) + box({width + 0.3f, 0.16f, 0.24f}).on(0, height, 0);
    const Model bars =
        card({0.05f, height}).on(0, 0, -0.04f) + card({width, 0.04f}).at(0, 0.6f, -0.04f).repeated(2, {0, 0.55f, 0});
    return stonework.paint(limestone) + bars.paint(matte(0x3a2e26)) +
           box({0.36f, height, 0.12f}).on(width / 2 + 0.18f, 0, 0).pairedX().paint(shutters);
}

Model pane() {
    // The wall has no hole behind a window, so the pane lies 0.02 in front of it, and the bars of
    // `windowFrame` another 0.02 in front of that. Surfaces in one plane would flicker.
    return card(windowSize).on(0, 0, -0.02f).paint(glowing(), darkGlass);
}

Model balcony() {
    // Seventeen bars, 0.2 apart, from -1.6 to 1.6. They are flat cards, so they need both sides to
    // be seen from the gallery of rooms as well as from the court.
    const Model bars = card({0.05f, 0.85f}).on(-1.6f, 0, -0.68f).repeated(17, {0.2f, 0, 0}).twoSided() +
                       box({3.3f, 0.05f, 0.05f}).at(0, 0.85f, -0.68f) +
                       box({0.05f, 0.05f, 0.68f}).at(1.62f, 0.85f, -0.34f).pairedX();
    const Model flowers = cushion({0.9f, 0.26f, 0.26f}, 0.12f).at(0.9f, 0.95f, -0.74f).pairedX();
    return slab({-1.7f, -0.14f, -0.75f}, {1.7f, 0, 0}).paint(limestone) + bars.paint(matte(wroughtIron.rgb)) +
           flowers.paint(stone(0xe0456a));
}

/// Rows of tiles that run down from the ridge.
Model bayRoof() {
    constexpr int ribs = 10;
    const Vec3 eaves{0, eavesHeight + 0.1f, -0.55f}, ridge{0, eavesHeight + 1.9f, galleryDepth};
    // The first rib is half a step from the edge, at -1.8, and the last at 1.8. The spacing of 0.4
    // thus goes on unbroken into the next bay.
    const Model rib = beam(eaves, ridge, {0.17f, 0.24f}).at(-half + half / ribs, 0, 0);
    return beam(eaves, ridge, {bayWidth, 0.1f}).paint(matte(0x8c3f2a)) +
           rib.repeated(ribs, {bayWidth / ribs, 0, 0}).paint(roofTile);
}

Model pyramidRoof(float width, float height) {
    // A cone with four sides has its corners, not its sides, at the given radius. Half the
    // diagonal is the width times the root of 0.5, and the turn by 45 degrees brings the sides in
    // line with the walls: a width of 6.5 takes a radius of about 4.6.
    return cone(width * std::sqrt(0.5f), 0, height, 4).faceted().turnedY(45).paint(roofTile) +
           sphere(0.22f, 8).at(0, height / 2, 0).paint(paints::brass);
}

Model band(float width, float height, float thickness = 0.25f) {
    return box({width, thickness, width}).on(0, height, 0).paint(limestone);
}

Model onPavilionWalls(const Model& window) {
    // Set on the front wall and then turned to all four sides. Frames and panes both pass through
    // here, which keeps them together.
    return window.at(0, 8.2f, -pavilionWidth / 2).around(4);
}

}  // namespace

Model houseBay(std::uint32_t plaster, std::uint32_t shutters, bool hasBalcony) {
    const Paint wall = matte(plaster);
    // The upper storey spans the gallery's depth and forms its ceiling. The wall at the back rises
    // 1.8 above the eaves, to just under the ridge.
    const Model walls = slab({-half, arcadeHeight, 0}, {half, eavesHeight, galleryDepth}) +
                        slab({-half, 0, galleryDepth}, {half, eavesHeight + 1.8f, galleryDepth + 0.3f});
    // The leaf is thicker than its surround, so it stands out instead of sharing a plane with it.
    const Model door = extrusion(roundHeaded({1.7f, 2.95f}), 0.1f).paint(limestone) +
                       extrusion(roundHeaded({1.3f, 2.75f}), 0.16f).paint(wood(hasBalcony ? 0x8a5530 : shutters));
    Model bay = arch(wall) + walls.paint(wall) + door.at(0, 0, galleryDepth) + bayRoof() +
                slab({-half, -0.2f, 0}, {half, 0, galleryDepth}).paint(stone(0xc08868)) +
                slab({-half, eavesHeight - 0.3f, -0.25f}, {half, eavesHeight, 0}).paint(limestone) +
                windowFrame(matte(shutters)).at(windowPlace, sillHeight, 0).pairedX();
    return hasBalcony ? bay + balcony().at(0, arcadeHeight + 0.35f, 0) : bay;
}

Model bayPanes() {
    // Must use the same place as the frames in `houseBay`.
    return pane().at(windowPlace, sillHeight, 0).pairedX();
}

Model seaBay() {
    constexpr int balusters = 8;
    // Eight equal shares of the 3.3 between the piers, 0.4125 each. Starting half a share in
    // leaves the same gap at both ends.
    constexpr float spacing = 2 * archRadius / balusters;
    const Model baluster = lathe({{0.06f, 0.1f}, {0.11f, 0.3f}, {0.045f, 0.62f}, {0.07f, 0.85f}}, 5, 80);
    const Model balustrade = baluster.at(spacing / 2 - archRadius, 0, 0).repeated(balusters, {spacing, 0, 0}) +
                             box({2 * archRadius, 0.12f, 0.3f}).on(0, 0, 0).repeated(2, {0, 0.84f, 0});
    return arch(matte(0xecd2a4)) +
           (balustrade.at(0, 0, arcadeThickness / 2) + slab({-half, -8, 0}, {half, 0, arcadeThickness + 0.2f}))
               .paint(limestone);
}

Model pavilion() {
    constexpr float height = 11;
    const Model quoins =
        box({0.6f, height, 0.6f}).on(pavilionWidth / 2 - 0.26f, 0, pavilionWidth / 2 - 0.26f).around(4);
    // Begins 8 below the floor, as the sea bays do, so the masonry goes on down past the level of
    // the court.
    return slab({-pavilionWidth / 2, -8, -pavilionWidth / 2}, {pavilionWidth / 2, height, pavilionWidth / 2})
               .paint(matte(0xe6b87e)) +
           quoins.paint(limestone) + band(pavilionWidth + 0.3f, arcadeHeight) + band(pavilionWidth + 0.5f, height) +
           onPavilionWalls(windowFrame(matte(0x3f6f68))) +
           pyramidRoof(pavilionWidth + 1, 2.4f).on(0, height + 0.25f, 0);
}

Model pavilionPanes() {
    return onPavilionWalls(pane());
}

Model clockTower() {
    constexpr float width = 5, shaft = 14.6f, belfry = 3.6f;
    constexpr Paint brick = stone(0xd98a62);
    // One side's arch and one corner post, which are turned round to make all four. The crown is
    // at 1.7 + 1.3 = 3, below the belfry's 3.6.
    const Model opening = archedWall(width - 0.5f, 1.3f, 1.7f, belfry, 0.5f).at(0, 0, 0.5f - width / 2).paint(brick) +
                          box({1, 1.7f, 1}).on(width / 2 - 0.7f, 0, width / 2 - 0.7f).paint(limestone);
    const Model bell = lathe({{0.75f, 0}, {0.55f, 0.25f}, {0.42f, 0.95f}, {0.1f, 1.2f}, {0.08f, 2.2f}}, 10, 80);
    const Model quoins = box({0.55f, shaft, 0.55f}).on(width / 2 - 0.22f, 0, width / 2 - 0.22f).around(4);
    // The heights add up from the ground: the shaft ends at 14.6, its band at 14.85, the belfry at
    // 18.45 and the upper band at 18.7, where the roof begins.
    return box({width, shaft, width}).on(0, 0, 0).paint(brick) + quoins.paint(limestone) + band(width + 0.6f, shaft) +
           opening.around(4).at(0, shaft + 0.25f, 0) + bell.at(0, shaft + 1.4f, 0).paint(paints::brass) +
           band(width + 0.4f, shaft + belfry + 0.25f) + pyramidRoof(width + 0.6f, 4).on(0, shaft + belfry + 0.5f, 0) +
           torus(1.5f, 0.16f, 20, 4).turnedX(90).at(clockPlace).paint(limestone);
}

Model clockFace() {
    // Laid out flat around the vertical axis, 30 degrees apart, and then tipped up to face the
    // front.
    const Model marks = box({0.12f, 0.14f, 0.32f}).at(0, 0, 1.12f).around(12).turnedX(90);
    return polygon(circle(1.45f, 20)).paint(glowing(), Color::hex(0xe8e0c8)) + marks.paint(matte(wroughtIron.rgb));
}

Model clockHand(float length) {
    // The origin is the pivot, with a tail of 0.25 behind it, so turning the model turns the hand
    // about the clock's middle. Unturned, it points straight up.
    return extrusion({{0, -0.25f}, {0.09f, 0}, {0, length}, {-0.09f, 0}}, 0.03f).paint(matte(wroughtIron.rgb));
}

}  // namespace taltrove::content::plaza
