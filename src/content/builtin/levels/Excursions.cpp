// Levels 8 to 12: glass, reloading, and places large enough to get lost in.

#include "content/builtin/Recipes.h"
#include "content/builtin/structures/Hangars.h"
#include "content/builtin/structures/Maze.h"
#include "content/builtin/structures/Stands.h"
#include "content/builtin/structures/Streetlights.h"

namespace taltrove::builtin {
namespace {

using namespace thing;
using namespace look;

/// A shop after closing time. Its casements stop bullets until they are opened.
void threeWindows(Blueprint& level) {
    // The shop is 6 deep, so `front` lies on the outer face of its front wall: negative z from
    // there is the street, positive z the inside.
    const Plot shop = level.site("Meadow").at(4, 4), front = shop.at(0, -3);
    level.hour = 18.3f;
    level.start = front.at(0, 0.05f, -8);
    level.goal = {.targets = 3, .shots = 8, .seconds = 90};

    // These three x values return in the loop below, which sets a ware, a lamp, a planter and an
    // awning at each window. Move one and the others must follow.
    const Plot eaves = room(shop, {11, 3.2f, 6}, greenBrick, {.front = {window(-3.5f), window(0), window(3.5f)}});
    pitchedRoof(eaves, {11, 2.2f, 6}, greenBrick);
    eaves.at(3, 0.5f, 0.5f).block({0.8f, 2.6f, 0.8f}, redBrick);
    const Plot floor = shop.tiles({10.5f, 5.5f}, terracotta);
    // The lining is 0.2 thick and centred on 2.65, so its back at 2.75 touches the inner face of
    // the rear wall, which is 0.25 thick.
    wall(floor.at(0, 2.65f), {10.5f, 3.1f}, blueBrick, {}, 0.2f);
    // Partitions halfway between the windows make three bays with one ware each. They run from
    // -2.75, the inside of the front wall, to 2.55, where the lining begins.
    for (const float x : {-1.75f, 1.75f}) wall(floor.at(x, -0.1f).turned(90), {5.3f, 3.1f}, brownBrick);

    float x = -3.5f;
    for (const Key ware : {cerealBox, juiceCarton, oilBottle}) {
        shelf(floor.at(x, 2), 2.4f, 1.25f).put(ware, {.scale = 1.5f});
        eaves.at(x, 0.5f).hang(pendant, {.scale = 0.7f});
        planter(front.at(x, -0.3f), {1.8f, 0.6f}, {floweringBush}, limestone);
        front.at(x, 2.15f, -0.35f).fit(roofSlope, {1.7f, 0.4f, 0.7f}, {.look = slates});
        // The casement has to be used before the shot. Its middle is 1.5 up, from a sill of 1 and
        // a height of 1, and standing 1.2 away keeps clear of the planter, which reaches 0.6 out.
        level.walkthrough.walk(front.at(x, -1.2f)).use(front.at(x + 0.2f, 1.5f, 0.1f)).shootAllInSight();
        x += 3.5f;
    }

    front.at(0, -5.6f).tiles({22, 10}, flagstones);
    for (const float side : {-1, 1}) {
        lanternPost(front.at(side * 6.3f, -0.9f));
        gardenWall(front.at(side * 9, 0.4f), {7, 1.6f}, redBrick);
        plant(shop, linden, {{side * 10.5f, 3}}, 0.8f);
    }
    bench(front.at(-5, 0.05f, -3.4f).turned(-60));
    front.at(4.8f, 0.05f, -3).put(roundTable).put(mug);
    front.at(4.8f, 0.05f, -3).bearing(70, 0.9f).put(chair);
}

/// A beach bar whose empties stand ever farther towards the sea: more shots than a magazine holds.
void sevenBottles(Blueprint& level) {
    // Turned round once here, so that all below can count its distance from the terrace as
    // positive z.
    const Plot beach = level.site("Bay").at(0, -40).turned(180);
    const Plot terrace = deck(beach, {8, 6});
    level.hour = 16;
    level.start = terrace.at(0, 1);
    // Seven is the number of bottles stood on the sand below: three on single props, two on the
    // shelf, one on the post and one on the stacked crates. Adding or removing one changes what
    // this goal means.
    level.goal = {.targets = 7, .shots = 16, .seconds = 90};

    for (const Vec2 corner : {Vec2{-3.8f, -2.8f}, {3.8f, -2.8f}, {-3.8f, 2.8f}, {3.8f, 2.8f}})
        timber(terrace.at(corner), {0.18f, 3, 0.18f});
    gableRoof(terrace.up(3), {8.8f, 1.2f, 6.4f});
    // The two fences stop at 1.6 on either side and leave a gap of 3.2 to shoot and walk through.
    fence(terrace.at(-3.6f, 2.8f), terrace.at(-1.6f, 2.8f));
    fence(terrace.at(3.6f, 2.8f), terrace.at(1.6f, 2.8f));
    terrace.at(-2.4f, 1.9f).put(roundTable).put(mug);
    terrace.at(2.3f, 2.1f).put(stool);

    // 22 long and centred on 14, the sand starts at 3, right at the edge of the deck, and ends at
    // 25.
    beach.at(0, 14).fit(sandCube, {30, 0.04f, 22});
    // The top of the sand layer; props placed from `beach` instead would sink into it by 4 cm.
    const Plot sand = beach.up(0.04f);
    constexpr Style large{.scale = 2};
    sand.at(-2.2f, 7).put(blueDrum).put(wineBottle, large);
    sand.at(2, 8.5f).put(crate).put(beerBottle, large);
    sand.at(-0.5f, 11).put(stool).put(oilBottle, large);
    lineUp(shelf(sand.at(-5, 14), 2.2f), 1, {waterBottle, wineBottle}, large.scale);
    timber(sand.at(5.2f, 15), {0.25f, 2.2f, 0.25f}).put(beerBottle, {.scale = 2.4f});
    sand.at(1.6f, 20).put(crate).turned(25).put(crate, {.scale = 0.8f}).put(wineBottle, {.scale = 2.4f});

    sand.at(-1.5f, 9.5f).put(beachBall);
    sand.at(6, 9.5f).turned(150).put(foldingChair);
    sand.at(-6.5f, 9).turned(20).put(tarpaulin);
    plant(beach, palm, {{-8.5f, 12}, {9, 13}, {-11, 19}, {12.5f, 21}, {-6.5f, 24}, {7, 25}, {-15, 9}, {15, 7}});
    plant(beach, boulder, {{-13, 14}, {10.5f, 17}, {-3, 24.5f}, {14.5f, 12}});
    scatter(beach.at(0, 25.5f), {30, 2}, 12, {treeFern, dryReed}, 1.3f);
}

/// A gallery of coloured glass: a bullet goes through every pane on its way.
void twoBallsBehindGlass(Blueprint& level) {
    const Plot gallery = level.site("Meadow").at(-8, 6);
    level.hour = 10.5f;
    level.start = gallery.at(0, -13);
    level.goal = {.targets = 2, .shots = 6};

    const Plot floor = gallery.block({11, 0.25f, 7}, limestone).tiles({11, 7}, chequers);
    constexpr Vec2 sheet{1.6f, 3};
    // Sets sheets side by side, centred on `middle`: three tints start at x = -1.6 and go on to 0
    // and 1.6, 4.8 wide in all. The exchange hands out the current x and stores the next.
    const auto glassWall = [&](const Plot& middle, Keys tints) {
        float x = -sheet.x * float(tints.size() - 1) / 2;
        for (const Name tint : tints)
            middle.at(std::exchange(x, x + sheet.x), 0).fit(pane, {sheet, 0.02f}, {.look = tint});
    };
    // Each bay's glass spans 0.3 to 5.1 from the middle. The post in the centre fills the 0.3 on
    // either side, and the outer walls, 0.4 thick at 5.3, begin at 5.1, so no gap lets a bullet
    // round the glass.
    for (const float side : {-1, 1}) {
        const Plot bay = floor.at(side * 2.7f, 0);
        glassWall(bay.at(0, -3), {stainedGlass, clearGlass, stainedGlass});
        glassWall(bay.at(0, -0.6f), {amberGlass, greenGlass, amberGlass});
        // At z = -2 the ball stands between the two rows of glass, behind the front one as seen
        // from the start.
        pillar(floor.at(side * 2.85f, -2), 1.2f, 0.6f, blueBrick).put(targetBall, {.scale = 1.3f, .look = red});
        planter(bay.at(side * -1.4f, 2.4f), {1.2f, 1.2f}, {treeFern});
        // No filling is given, so this stays an open hole in the side wall.
        wall(floor.at(side * 5.3f, 0).turned(90), {6.4f, sheet.y}, whiteBrick, {{0, {3.6f, 2.1f}, 0.5f}}, 0.4f);
        row(gallery.at(side * 2.8f, -9), gallery.at(side * 2.8f, -5), 3, {shrub}, 0.55f);
        plant(gallery, blueSpruce, {{side * 8.5f, -1}});
        plant(gallery, yellowMaple, {{side * 11, 6}});
    }
    floor.at(0, -3).block({0.6f, sheet.y, 0.4f}, whiteBrick);
    wall(floor.at(0, 3.3f), {11, sheet.y}, slate, {}, 0.2f);
    floor.at(0, sheet.y, -3).block({11.2f, 0.4f, 0.6f}, limestone);
    // The beams run from -2.7, the back of the lintel, to 3.6, a little beyond the rear wall that
    // helps to carry them.
    for (const float x : {-5.3f, -2.7f, 0.f, 2.7f, 5.3f}) timber(floor.at(x, sheet.y, 0.45f), {0.16f, 0.24f, 6.3f});
    path(gallery.at(0, -16), gallery.at(0, -3.5f), 3, greenFlowers);
}

/// Six canisters have been left about a warehouse.
void sixTargetsInTheHangar(Blueprint& level) {
    const Plot hangar = level.site("Plain"), floor = stockedHangar(hangar);
    level.hour = 15.5f;
    level.start = hangar.at(-3, 0.1f, -29).turned(6);
    level.goal = {.targets = 6, .shots = 15, .seconds = 120};

    constexpr Style small{.scale = 0.7f};
    // Two numbers given to `at` are x and z, three are x, y and z. The raised canisters, at 3, 1.4
    // and 0.75, have their heights written out, so they must be kept in step with what
    // stockedHangar places beneath them.
    floor.at(1.2f, 9).put(pallet).put(canister, small);
    floor.at(-6.6f, 3, 0).put(powerCube, small);
    floor.at(6.5f, 1.4f, -4).put(platedCanister, small);
    floor.at(-8.6f, 4.4f).put(wideCanister, small);
    floor.at(8.2f, -6.6f).put(canister, small);
    floor.at(6.6f, 0.75f, 9.9f).put(powerCube, {.scale = 0.5f});

    // Five rows, from -30.25 to -14.25, of five slabs each, 4 apart and 4 wide, so they meet
    // without gaps. The start lies on them, hence its height of 0.1.
    for (float z = -30.25f; z < -13; z += 4)
        for (const float x : {-8, -4, 0, 4, 8}) hangar.at(x, z).fit(concreteSlab, {4, 0.1f, 4});
    const Plot apron = hangar.up(0.1f);
    for (const float side : {-1, 1}) {
        streetlight(hangar.at(side * 11, -17).turned(side < 0 ? 0 : 180));
        railings(apron.at(side * 2.6f, -12.6f), apron.at(side * 2.6f, -16.6f));
        row(hangar.at(side * 17, -14), hangar.at(side * 19, 10), 4, {poplar, birch});
    }
    apron.at(-7, -14).put(waterTank);
    apron.at(-8.4f, -14).put(waterTank).put(waterTank);
    apron.at(6, -15).put(crate).turned(15).put(crate);
    apron.at(7.3f, -15.4f).put(redDrum);
    apron.at(4, -21).turned(20).put(boards);

    // The route goes through the hangar from front to back and stops to shoot where new targets
    // come into view.
    Walkthrough& way = level.walkthrough.walk(floor.at(0, -14)).walk(floor.at(0, -8)).shootAllInSight();
    way.walk(floor.at(1, -6.6f)).shootAllInSight().walk(floor.at(0, 3.2f)).shootAllInSight();
    // The use at x = 4.1 comes between the stops at 2.8 and 5, since the way on leads past that
    // point.
    way.walk(floor.at(3, 6)).walk(floor.at(2.8f, 8.5f)).use(floor.at(4.1f, 1.2f, 8.5f)).walk(floor.at(5, 8.5f));
}

/// Old walls under the volcano, and three gems in their blind alleys. A tree marks each from afar.
void maze8x8(Blueprint& level) {
    const Plot gate = level.site("Clifftop").at(0, -30);
    const Maze maze{gate, 8, 5};
    const Plot entrance = maze.middleOf(maze.entrance()).at(0, -1.5f);
    level.hour = 9;
    level.start = entrance.at(0, -11);
    level.goal = {.targets = 3, .seconds = 240};

    maze.build(2.6f, mossyStone);
    scatter(gate.at(0, 12), {22, 22}, 36, {fern, burdock, seedling, thistle});
    path(entrance.at(0, -14), entrance, 2);
    for (const float side : {-1, 1}) {
        pillar(entrance.at(side * 1.5f, -0.7f), 3.4f, 0.7f, castleStone).put(lantern).litAfterDark();
        scatter(entrance.at(side * 7.5f, -1.8f), {9, 2}, 7, {thistle, fern, shrub});
        plant(entrance, crag, {{side * 6.5f, -4}});
        plant(entrance, pine, {{side * 17, 2}, {side * 20, 14}});
    }
    entrance.at(0, 2.7f, -0.7f).block({2.3f, 0.45f, 0.5f}, castleStone);

    const std::vector<IVec2> ends = maze.deadEnds();
    // Keyed by index into the dead ends: with ten of them, 1, 5 and 9. A map keeps the first of
    // equal keys, so fewer than four ends would merge entries and leave less than the three gems
    // the goal asks for.
    const std::map<std::size_t, std::pair<Key, Key>> prizes = {
        {1, {emerald, yellowMaple}}, {ends.size() / 2, {sapphire, orangeMaple}}, {ends.size() - 1, {ruby, redMaple}}};
    // The cell the walkthrough has reached. walkUpTo returns the new one, so each leg starts where
    // the last ended and not at the entrance.
    IVec2 here = maze.entrance();
    level.walkthrough.walk(entrance);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const Plot alley = maze.facingInto(ends[i]);
        const auto prize = prizes.find(i);
        // Ends without a prize get a boulder or a fern by turns, so that a blind alley is never
        // bare.
        if (prize == prizes.end()) {
            plant(alley.at(0, 0.4f), i % 2 ? boulder : treeFern, 0.9f);
            continue;
        }
        pillar(alley.at(0, -0.4f), 1, 0.4f, limestone).put(prize->second.first);
        plant(alley.at(0.6f, 0.7f), prize->second.second, 1.1f);
        here = maze.walkUpTo(level.walkthrough, here, ends[i]);
        level.walkthrough.shootAllInSight();
    }
}

constexpr Recipe recipes[] = {
    {"Three_windows", threeWindows},
    {"Seven_bottles", sevenBottles},
    {"Tow_balls_behind_glass", twoBallsBehindGlass},
    {"Six_targets_in_the_hangar", sixTargetsInTheHangar},
    {"maze_8х8", maze8x8},
};

}  // namespace

// The table has static storage, so the result may refer to it after the call.
Recipes excursions() {
    return recipes;
}

}  // namespace taltrove::builtin
