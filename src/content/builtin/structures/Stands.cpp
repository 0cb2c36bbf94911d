/*
 * Assembles stands, columns and a tower on which targets are set out. Each function works from the
 * plot it is given and stacks pieces by passing on the plot that the last piece returned, so the
 * order of calls is the order from the bottom up. Simple stands end in a `shelf`, whose plot goes
 * back to the caller for its targets, while the picnic and paper sets put up their own.
 */
#include "content/builtin/structures/Stands.h"

#include "content/builtin/structures/Fair.h"

namespace taltrove::builtin {
namespace {

using namespace thing;

constexpr float boardLength = 3;

/// Four rails round a square, but for a gap in the front one.
void parapet(const Plot& floor, float side) {
    constexpr float gap = 1.2f;
    // For a 4 m side the edge is at 1.85 and each stub is 1.25 m long, from 0.6 to 1.85, which
    // leaves the 1.2 m gap.
    const float edge = side / 2 - 0.15f, stub = edge - gap / 2;
    for (const float height : {0.45f, 0.95f}) {
        // These turns cover the two sides and the back; the front, at negative z, gets the stubs.
        for (const float turn : {-90, 0, 90}) timber(floor.turned(turn).at(0, height, edge), {2 * edge, 0.1f, 0.06f});
        for (const float hand : {-1, 1}) timber(floor.at(hand * (edge - stub / 2), height, -edge), {stub, 0.1f, 0.06f});
    }
    for (const float hand : {-1, 1}) timber(floor.at(hand * gap / 2, -edge), {0.1f, 1.1f, 0.1f});
}

}  // namespace

void lineUp(const Plot& plot, float gap, Keys things, float scale) {
    display(abreast(plot, int(things.size()), gap), things, scale);
}

// Puts down one row, then calls itself on top of it with one tin fewer. As every row is centred,
// each tin stands over the gap between two below: at scale 1.6, three at -0.144, 0 and 0.144 carry
// two at ±0.072.
void pyramid(const Plot& plot, int rows, Key tin, float scale) {
    const float gap = 0.09f * scale;
    const Plot first = plot.at(-gap * float(rows - 1) / 2, 0);
    float height = 0;
    // The height comes from where the tin's top ends up, so tins of another size or scale still
    // stack.
    for (int i = 0; i < rows; ++i)
        height = first.at(gap * float(i), 0).put(tin, {.scale = scale}).position().y - plot.position().y;
    if (rows > 1) pyramid(plot.up(height), rows - 1, tin, scale);
}

Plot targetStand(const Plot& plot, look::Name look) {
    gardenWall(plot.at(0, 0.8f), {boardLength + 0.8f, 2.3f}, look);
    return shelf(plot, boardLength);
}

Plot closedStand(const Plot& plot, look::Name look) {
    constexpr float width = boardLength + 0.8f, height = 2.6f, depth = 1.5f;
    // The back wall stands just behind the side walls, which are `depth` long, and their outer
    // faces are flush with its ends.
    wall(plot.at(0, (depth + wallThickness) / 2), {width, height}, look);
    for (const float side : {-1, 1})
        wall(plot.at(side * (width - wallThickness) / 2, 0).turned(90), {depth, height}, look);
    gableRoof(plot.at(0, height, 0.1f), {width + 0.4f, 0.6f, depth + 0.8f}, look::slates);
    return shelf(plot, boardLength);
}

Plot lampStand(const Plot& plot, look::Name look) {
    const Plot board = closedStand(plot, look);
    // Puts the globes 1.1 m to either side of the board's middle, which stays free for targets.
    lineUp(board, 2.2f, {globeLamp, globeLamp});
    return board;
}

Plot booth(const Plot& plot, const Opening& front, look::Name look, look::Name roof) {
    constexpr float inside = boothSide - 2 * wallThickness;
    // The room's returned plot is the height of the eaves, from which both the roof and the bulb
    // are placed.
    const Plot eaves = room(plot, {boothSide, 2.75f, boothSide}, look, {.front = {front}});
    pitchedRoof(eaves.turned(90), {boothSide, 1, boothSide}, look, roof);
    eaves.hang(cagedBulb, {.scale = 0.7f});
    // The shelf is a little shorter than the space between the walls, so that its ends do not run
    // into them.
    return shelf(plot.tiles(Vec2{inside}, look::terracotta).at(0, 0.85f), inside - 0.2f, 1.15f);
}

Plot column(const Plot& plot, float height, float width) {
    // The shaft takes what the base and the two layers of the capital leave: 3.79 m for a height
    // of 5 and a width of 1.1. The height must be more than 1.1 times the width.
    const float base = 0.5f * width, capital = 0.3f * width, shaft = height - base - 2 * capital;
    const Plot foot = plot.block({1.6f * width, base, 1.6f * width}, look::limestone);
    // Three square prisms 30 degrees apart share one axis, so their twelve corners are evenly
    // spaced and pass for fluting.
    for (const float turn : {0, 30, 60}) panel(foot.turned(turn), {0.75f * width, shaft, 0.75f * width}, look::pearl);
    return panel(foot.up(shaft), {1.15f * width, capital, 1.15f * width}, look::goldMosaic)
        .block({1.5f * width, capital, 1.5f * width}, look::limestone);
}

std::vector<Placed> ballColumn(const Plot& plot, Key ball, float height) {
    std::vector<Placed> balls;
    Plot top = column(plot, height, 1.1f);
    // Each ball stands on the one before but goes to the front of the list, which therefore reads
    // green, blue, red.
    for (const look::Name colour : {look::red, look::blue, look::green})
        top = *balls.insert(balls.begin(), top.put(ball, {.scale = 1.4f, .look = colour}));
    return balls;
}

void picnicTargets(const Plot& plot) {
    // Six tins here, three bottles, an apple and a pumpkin make the eleven targets that the header
    // promises.
    pyramid(plot.put(crate), 3, soupTin, 1.6f);
    lineUp(plot.at(-1.4f, 0).put(longCrate), 0.45f, {wineBottle, oilBottle, waterBottle}, 1.4f);
    plot.at(0.95f, -0.1f).put(blueDrum).put(apple, {.scale = 2});
    plot.at(1.75f, 0).put(slattedCrate).put(grinningPumpkin);
}

void paperTargets(const Plot& plot) {
    gardenWall(plot.at(0, 1), {6, 2.6f}, look::sandstone);
    paperOnPosts(plot.at(-1.8f, 0), look::blackRings);
    paperOnPosts(plot, look::redRings);
    paperOnPosts(plot.at(1.8f, 0), look::dartboard);
}

Plot watchtower(const Plot& plot, int storeys) {
    constexpr float side = 4, leg = 0.24f, toLeg = side / 2 - 0.15f, headroom = 2.6f;
    const float height = float(storeys) * storeyHeight;
    // The braces rise 0.4 m less than a storey. For storeys of 3 m that is 2.6 m over 3.7 m, so
    // 4.52 m long at about 35 degrees.
    const float diagonal = std::hypot(2 * toLeg, storeyHeight - 0.4f);
    for (const float turn : {0, 90, 180, 270}) {
        const Plot face = plot.turned(turn);
        // Each turn gives one corner leg. It stands on a 0.3 m stone, which is taken off its
        // length so that it ends at the roof.
        timber(face.at(toLeg, toLeg).block({0.5f, 0.3f, 0.5f}, look::fieldstone), {leg, height + headroom - 0.3f, leg});
        for (int storey = 0; storey < storeys; ++storey) {
            const Plot bay = face.at(0, float(storey) * storeyHeight, toLeg);
            // The slant changes sign with each storey, so the braces zigzag up the tower.
            const float slant = degrees(std::acos(2 * toLeg / diagonal)) * (storey % 2 ? -1.f : 1.f);
            bay.up(0.15f).fit(woodenBeam, {diagonal, 0.14f, 0.08f}, {.tilt = {0, 0, slant}});
            timber(bay.up(storeyHeight - 0.28f), {2 * toLeg, 0.18f, 0.14f});
        }
    }
    // The ladders stand one above another before the front, in line with the gap that `parapet`
    // leaves.
    for (int storey = 0; storey < storeys; ++storey)
        plot.at(0, float(storey) * storeyHeight, -side / 2 - 0.05f).put(ladder);

    const Plot floor = deck(plot.up(height - 0.1f), Vec2{side});
    parapet(floor, side);
    gableRoof(floor.up(headroom), {side + 0.8f, 1.2f, side + 0.8f}, look::slates);
    return floor;
}

}  // namespace taltrove::builtin
