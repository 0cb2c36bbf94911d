/*
 * Builds a hangar in separable parts: a floor of slabs, walls, a roof on columns, and goods to
 * fill it. The public functions combine these, and all of them end up laying the floor exactly
 * once. Walls and roof are set out from the plot itself, while the goods stand on the returned
 * floor, 0.1 higher. The shared half sizes and the bay of 4 tie the parts together, so a change
 * there moves walls, slabs and columns but not the goods, which have fixed places.
 */
#include "content/builtin/structures/Hangars.h"

#include "content/builtin/kit/Scenery.h"
#include "content/builtin/kit/Walls.h"

namespace taltrove::builtin {
namespace {

using namespace thing;

constexpr float halfWidth = 10, halfDepth = 12, bay = 4;
constexpr float plinthHeight = 1, eavesHeight = 5;

Plot layFloor(const Plot& plot) {
    constexpr float thickness = 0.1f;
    for (float x = bay / 2 - halfWidth; x < halfWidth; x += bay) {
        for (float z = bay / 2 - halfDepth; z < halfDepth; z += bay) {
            // Only the middle column uses this choice: striped at the front (z = -10), hatched at
            // the back (z = 10) and plain between. The test x == 0 is exact, since x takes the
            // whole values -8, -4, 0, 4 and 8.
            const Key aisle = z < bay - halfDepth ? stripedSlab : z > halfDepth - bay ? hatchedSlab : concreteSlab;
            plot.at(x, z).fit(x == 0 ? aisle : concreteSlab, {bay, thickness, bay});
        }
    }
    return plot.up(thickness);
}

/// Sheet metal on a brick plinth, along x, with a band of windows if it is long enough to want one.
void cladding(const Plot& plot, int bays, Key panel, float glassHeight = 0) {
    // Plinth, metal and glass always add up to the eaves. With 1 of glass the metal is 3 high;
    // with none it is 4 and reaches the eaves by itself.
    const float length = bay * float(bays), panelHeight = eavesHeight - plinthHeight - glassHeight;
    const Plot sill = plot.block({length, plinthHeight, wallThickness}, look::brownBrick);
    for (float x = (bay - length) / 2; x < length / 2; x += bay) {
        const Plot top = sill.at(x, 0).fit(panel, {bay, panelHeight, 0.1f});
        if (glassHeight > 0) top.fit(pane, {bay, glassHeight, 0.02f}, {.look = look::blueGlass});
    }
}

void raiseWalls(const Plot& floor) {
    constexpr float gateHeight = 3.8f, inset = wallThickness / 2;
    // Front and back walls stand just outside the depth of 24, so the side walls of six bays fit
    // between them. The back is turned round, so its forward direction points into the hangar.
    const Plot front = floor.at(0, -halfDepth - inset), back = floor.at(0, halfDepth + inset).turned(180);
    for (const float side : {-1, 1}) {
        cladding(floor.at(side * (halfWidth - inset), 0).turned(90), 6, whitePanel, 1);
        // Two bays centred 6 from the middle cover 2 to 10, which leaves the opening of 4 for the
        // gate in front and the brick wall with its door behind.
        cladding(front.at(side * 1.5f * bay, 0), 2, greenPanel);
        cladding(back.at(side * 1.5f * bay, 0), 2, greenPanel);
    }
    front.up(gateHeight).fit(louvredPanel, {bay, eavesHeight - gateHeight, 0.1f});
    front.at(-3.2f, 2.2f, -0.06f).put(numberSign, {.scale = 2});
    wall(back, {bay, eavesHeight}, look::brownBrick, {door(0, serviceDoor)});
    // Forward is inwards here, so this puts the sign on the inner face, and the second turn makes
    // it face the room.
    back.at(0, 2.4f, inset + 0.03f).turned(180).put(exitSign);
}

void raiseRoof(const Plot& floor) {
    constexpr float girderDepth = 0.6f, toColumn = halfWidth - 0.5f;
    for (const float z : {-11.5f, -4.f, 4.f, 11.5f}) {
        for (const float side : {-1, 1}) {
            floor.at(side * toColumn, z).fit(ironColumn, {0.44f, eavesHeight - girderDepth, 0.44f});
            // Each half girder is 9.7 long and centred at 4.85, so the two meet in the middle and
            // end over the columns. They fill the 0.6 between column tops and eaves.
            floor.at(side * halfWidth / 2 - side * 0.15f, eavesHeight - girderDepth, z)
                .fit(girder, {halfWidth - 0.3f, girderDepth, 0.5f});
        }
    }
    // The turn by 90 makes the first size run along the depth. It includes the thickness of the
    // front and back walls, which stand outside that depth.
    pitchedRoof(floor.up(eavesHeight).turned(90), {2 * (halfDepth + wallThickness), 2.6f, 2 * halfWidth},
                look::concrete, look::slates);
    for (const Vec2 place : {Vec2{-4.5f, -6}, {4.5f, -6}, {-4.5f, 6}, {4.5f, 6}})
        floor.at(place).up(eavesHeight).hang(pendant, {.scale = 1.4f});
}

void stockRacks(const Plot& floor) {
    for (const float z : {-6, 0, 6}) {
        const Plot top = floor.at(-6.6f, z).put(bigRack);
        top.at(-1.2f, 0).put(carton);
        top.at(1.1f, 0).turned(15).put(carton);
        floor.at(-8, z + 1.4f).put(pallet).put(crate);
        floor.at(-5.6f, z - 1.1f).turned(z * 3).put(z == 0 ? armyBox : longCrate);
    }
    floor.at(-7, 10.5f).put(waterTank);
    floor.at(-5.5f, 10.5f).put(waterTank);
}

void stockStores(const Plot& floor) {
    for (const Vec2 place : {Vec2{8.4f, -9.6f}, {7.7f, -9.4f}, {8.2f, -8.8f}}) floor.at(place).put(oilDrum);
    floor.at(7, -8.2f).put(redDrum);
    floor.at(5, -4).put(crate, {.scale = 1.4f}).turned(20).put(crate);
    floor.at(6.5f, -4).put(crate, {.scale = 1.4f});
    floor.at(8, -1).turned(-90).put(generator);
    floor.at(8.3f, -0.2f).put(redFuelCan);
    floor.at(4.6f, 2).turned(8).put(hazardBox);
    floor.at(7.5f, 2.5f).put(pallet).put(pallet).turned(6).put(pallet);
}

void partOffOffice(const Plot& floor) {
    // The office covers 4 to 9 across and 6 to 11 in depth, and its door is on the left, towards
    // the aisle.
    const Plot office = floor.at(6.5f, 8.5f);
    const Sides sides{.front = {glazing(0, {3.4f, 1.1f})}, .left = {door(0, serviceDoor)}};
    room(office, {5, 2.7f, 5}, look::whiteBrick, sides).block({5.2f, 0.15f, 5.2f}, look::concrete);
    office.at(0.6f, 1.4f).put(table).at(0.4f, 0).put(mug);
    office.at(0.6f, 0.5f).turned(170).put(officeChair);
    office.at(-1.7f, 1.9f).put(waterCooler);
}

}  // namespace

Plot hangarWalls(const Plot& plot) {
    raiseWalls(plot);
    return layFloor(plot);
}

Plot openHangar(const Plot& plot) {
    raiseRoof(plot);
    return layFloor(plot);
}

Plot emptyHangar(const Plot& plot) {
    // This calls raiseWalls and not hangarWalls, since openHangar lays the floor and there would
    // otherwise be two.
    raiseWalls(plot);
    return openHangar(plot);
}

Plot stockedHangar(const Plot& plot) {
    const Plot floor = emptyHangar(plot);
    stockRacks(floor);
    stockStores(floor);
    partOffOffice(floor);
    return floor;
}

}  // namespace taltrove::builtin
