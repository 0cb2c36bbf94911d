/*
 * Builds two furnished houses, storey by storey. A room returns the top of its walls, the ceiling
 * laid there returns the next floor, and the roof goes on the top of the last room. Each house
 * then gathers its two floors in a Floors value, furnishes them and returns it. Stairs, the well
 * in the ceiling and the storey height depend on each other, and so do wall lengths and room
 * sizes, so those numbers have to be changed together.
 */
#include "content/builtin/structures/Houses.h"

#include "content/builtin/kit/Scenery.h"
#include "content/builtin/kit/Walls.h"

namespace taltrove::builtin {
namespace {

using namespace thing;

// A wall and the slab on it make one storey, so stairs of storeyHeight end level with the upper
// floor.
constexpr float slabThickness = 0.2f, wallHeight = storeyHeight - slabThickness;
constexpr float cornice = 0.08f, tileThickness = 0.05f;

Opening doorway(float x) {
    return {x, {1.2f, 2.25f}};
}

/// A ceiling of that size, which shows outside as a band, with a well for the stairs. Returns its top.
Plot ceiling(const Plot& plot, Vec2 size, Rect well) {
    // Four slabs leave the well open: two of full width before and behind it, and two short ones
    // at its sides. The well must lie within the size. For the cottage the front slab runs from
    // -3.58 to 2.15 and the back one from 3.25 to 3.58.
    const Vec2 high = size / 2.f + cornice, low = -high;
    const auto lay = [&](Vec2 from, Vec2 to) {
        plot.at((from + to) / 2.f).block({to.x - from.x, slabThickness, to.y - from.y}, look::limestone);
    };
    lay(low, {high.x, well.y});
    lay({low.x, well.max().y}, high);
    lay({low.x, well.y}, {well.x, well.max().y});
    lay({well.max().x, well.y}, {high.x, well.max().y});
    return plot.up(slabThickness);
}

void diningSet(const Plot& floor) {
    floor.put(table);
    for (const float turn : {0, 180}) floor.turned(turn).at(0.2f, 0.75f).put(chair);
}

void sittingSet(const Plot& floor) {
    floor.at(0, 1.3f).put(sofa);
    floor.put(roundTable, {.scale = 0.75f}).put(newspaper, {.scale = 0.8f});
    floor.bearing(80, 1.5f).put(armchair);
}

void bedroomSet(const Plot& floor) {
    timber(floor, {1, 0.3f, 2.1f}).put(mattress);
    floor.at(0.85f, 0.8f).put(cabinet);
}

void furnishCottage(const Floors& floors) {
    sittingSet(floors.ground.at(-3.4f, -0.4f).turned(-90));
    // This floor is the top of the tiles, 0.05 above the foot of the walls, so the ceiling is that
    // much nearer.
    floors.ground.at(-2.5f, wallHeight - 0.05f, -0.5f).hang(pendant, {.scale = 0.6f}).litAfterDark();
    diningSet(floors.ground.at(3.2f, -0.6f));
    floors.ground.at(1.8f, 2.9f).put(sink);
    floors.ground.at(4.3f, 2.95f).put(sideboard);
    bedroomSet(floors.upper.at(-4.1f, -2.6f).turned(-90));
    floors.upper.at(-0.6f, -2.85f).turned(180).put(wardrobe);
    // This place is outside the upper room, on the open terrace beside it.
    floors.upper.at(4, 2).turned(30).put(foldingChair);
}

/// One floor of the manor: its outer walls, the hall between two long partitions, and the walls between the rooms.
Plot manorStorey(const Plot& floor, look::Name look, const Opening& middleOfFront) {
    constexpr Vec2 sash{1.5f, 1.4f};
    const auto pane = [&](float x) { return glazing(x, sash, 0.9f); };
    const Openings flank{pane(-4), pane(4)};
    for (const float side : {-1, 1}) {
        // The partitions are turned, so their doorways are placed along the depth: one into the
        // front room and one into the back room on each side of the hall.
        wall(floor.at(side * 3, 0).turned(90), {14.5f, wallHeight}, look::whitewash, {doorway(-5.5f), doorway(5.5f)});
        // The cross wall runs from 3.125, the face of the partition, to 10.75, and splits each
        // side into two rooms joined by a doorway.
        wall(floor.at(side * 6.9375f, 0), {7.625f, wallHeight}, look::whitewash, {doorway(0)});
    }
    for (const float x : {-8.5f, -5.f, 5.f, 8.5f})
        floor.at(x, 0.8f, -7.55f).block({sash.x + 0.3f, 0.1f, 0.1f}, look::limestone);
    return room(floor, {22, wallHeight, 15}, look,
                {.front = {pane(-8.5f), pane(-5), middleOfFront, pane(5), pane(8.5f)},
                 .back = {pane(-7), pane(0), pane(7)},
                 .left = flank,
                 .right = flank});
}

/// A balcony on two pillars before the door.
void portico(const Plot& front) {
    for (const float side : {-1, 1}) pillar(front.at(side * 2, -2), wallHeight, 0.4f, look::limestone);
    // The slab starts at the cornice, 0.08 before the house front, and has the ceiling's height
    // and thickness, so the balcony is level with the upper floor.
    const Plot balcony = front.at(0, wallHeight, -1.25f - cornice).block({5, slabThickness, 2.5f}, look::limestone);
    gardenWall(balcony.at(0, -1.03f), {4.9f, 0.8f}, look::whiteBrick);
    for (const float side : {-1, 1})
        gardenWall(balcony.at(side * 2.25f, 0.22f).turned(90), {2.06f, 0.8f}, look::whiteBrick);
}

void furnishManor(const Floors& floors) {
    sittingSet(floors.ground.at(-8.4f, -2.4f));
    diningSet(floors.ground.at(7, -3));
    floors.ground.at(9.4f, -0.45f).put(sideboard);
    floors.ground.at(5, 6.9f).put(sink);
    floors.ground.at(-9.5f, 7).put(rack);
    floors.ground.at(0, wallHeight - 0.05f, -4).hang(pendant, {.scale = 0.6f}).litAfterDark();
    bedroomSet(floors.upper.at(-10, -1.3f));
    bedroomSet(floors.upper.at(9.4f, -1.3f));
    floors.upper.at(-4.4f, -0.5f).put(wardrobe);
    floors.upper.at(9.6f, 6.8f).put(bath);
    floors.upper.at(-9.5f, 6.9f).put(drawers);
}

}  // namespace

Floors cottage(const Plot& plot, look::Name look) {
    const Sides below{
        .front = {window(-3.6f), door(-1), window(2), window(4)}, .back = {window(-3)}, .right = {window(0)}};
    const Plot top = room(plot, {11, wallHeight, 7}, look, below);
    wall(plot.at(0.5f, 0).turned(90), {6.5f, wallHeight}, look::whitewash, {doorway(1)});
    plot.at(2.9375f, 0).tiles({4.625f, 6.5f}, look::chequers);
    // The plot is moved back to the middle of the house after tiling, so everything placed from it
    // uses the house's coordinates at the height of the tiles.
    const Plot living = plot.at(-2.4375f, 0).tiles({5.625f, 6.5f}, look::terracotta).at(2.4375f, 0);
    // Facing left, the stairs run from -0.6 to -4.2 and cover 2.15 to 3.25 in depth, which fits
    // the well cut below. They start on the tiles, hence the slightly smaller rise.
    stairs(living.at(-0.6f, 2.7f).turned(-90), {1.1f, storeyHeight - tileThickness, 3.6f}, look::limestone);

    const Plot upper = ceiling(top, {11, 7}, {-4.2f, 2.15f, 3.9f, 1.1f});
    const Sides above{.front = {window(-1.2f), window(1.4f)}, .right = {door(0, bracedDoor)}};
    // The upper room covers only -5.5 to 0.625, so its right wall stands on the partition
    // downstairs. The rest of the ceiling is a terrace, reached by the door on the right and
    // closed by the garden walls.
    const Plot eaves = room(upper.at(-2.4375f, 0), {6.125f, 2.6f, 7}, look, above);
    pitchedRoof(eaves.turned(90), {7, 2, 6.125f}, look);
    eaves.at(-1.6f, 1.5f).block({0.6f, 2.4f, 0.6f}, look::brownBrick);
    for (const float side : {-1, 1}) gardenWall(upper.at(3.0625f, side * 3.3f), {4.875f, 0.9f}, look);
    gardenWall(upper.at(5.3f, 0).turned(90), {6.17f, 0.9f}, look);

    const Floors floors{living, upper};
    furnishCottage(floors);
    return floors;
}

Floors manor(const Plot& plot, look::Name look) {
    const Plot ground = plot.tiles({21.6f, 14.6f}, look::octagons);
    // The well starts 0.5 beyond the foot of the stairs, where the steps are still low, and ends
    // with them at 5.
    const Plot upper = ceiling(manorStorey(plot, look, door(0)), {22, 15}, {-1, 0.5f, 2, 4.5f});
    stairs(plot, {2, storeyHeight, 5}, look::limestone);
    for (const float side : {-1, 1}) railings(upper.at(side * 1.1f, 0.5f), upper.at(side * 1.1f, 4.5f));
    portico(plot.at(0, -7.5f));

    // The second storey has the same plan, but its middle door opens on to the balcony of the
    // portico.
    const Plot eaves = manorStorey(upper, look, door(0, bracedDoor));
    pitchedRoof(eaves, {22, 3.6f, 15}, look, look::slates);
    for (const float side : {-1, 1}) eaves.at(side * 7, 0.5f, 0).block({1.4f, 4.2f, 0.8f}, look::brownBrick);

    const Floors floors{ground, upper};
    furnishManor(floors);
    return floors;
}

}  // namespace taltrove::builtin
