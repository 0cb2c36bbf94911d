// Levels 13 to 19: things that move, heights, darkness and distance.

#include "content/builtin/Recipes.h"
#include "content/builtin/kit/Machines.h"
#include "content/builtin/structures/Houses.h"
#include "content/builtin/structures/Stands.h"
#include "content/builtin/structures/Streetlights.h"

namespace taltrove::builtin {
namespace {

using namespace thing;
using namespace look;

/// The first moving target: a ball rolls to and fro down the face of a mill.
void oneBall(Blueprint& level) {
    const Plot mill = level.site("Range").at(0, 8);
    level.hour = 14.5f;
    level.start = mill.at(0, -16);
    level.goal = {.targets = 1, .shots = 5, .seconds = 45};

    const Plot eaves = mill.at(0, 2.9f).block({12, 1, 5}, fieldstone).block({12, 6, 5}, blueBrick);
    pitchedRoof(eaves.turned(90), {5, 3, 12}, whitewash);
    eaves.at(0, 0.5f, -2.55f).put(casement);
    constexpr float slope = 4, drop = 1.55f;
    for (int lane = 0; lane < 4; ++lane) {
        const float side = lane % 2 ? -1 : 1;  // that it falls towards
        mill.at(-side * 0.5f, 5.35f - drop * float(lane), 0)
            .fit(woodenBeam, {10, 0.16f, 0.45f}, {.tilt = {0, 0, -side * slope}});
    }
    for (const float side : {-1, 1}) {
        timber(mill.at(side * 5.65f, 0), {0.3f, 7, 0.8f});

        plant(mill, greenMaple, {{side * 11, 2}});
        plant(mill, roundBush, {{side * 7.2f, -0.5f}, {side * 7.5f, -7}});
    }
    mill.at(-5, 6.18f, 0).put(targetBall, {.scale = 0.75f});

    mill.at(0, -3).block({12, 0.04f, 4}, cobbles);
    fence(mill.at(-12, -9), mill.at(12, -9));
    path(mill.at(0, -21), mill.at(0, -9.2f));
    mill.at(-4, 0.04f, -2.4f).put(pallet).put(longCrate);
    mill.at(4.3f, 0.04f, -2).put(blueDrum);
    scatter(mill.at(0, -10), {14, 1.4f}, 9, {thistle, burdock, seedling});
}

/// At dusk, from a jetty: the great vase spills four balls on to its stage.
void vaseOverTheLake(Blueprint& level) {
    const Plot shore = level.place(66, 59.5f);
    const Plot stage = deck(shore.at(0, 0.5f, 15), {6, 5});
    level.hour = 18.1f;
    level.goal = {.targets = 5, .shots = 12, .seconds = 75};

    const auto pileUnder = [](const Plot& top) {
        const Plot bed = top.onGround().up(-0.2f);
        timber(bed, {0.24f, top.position().y - bed.position().y, 0.24f});
    };
    for (const float side : {-1, 1}) {
        for (const float z : {-2.3f, 2.3f}) pileUnder(stage.at(side * 2.8f, -0.1f, z));
        timber(stage.at(0, side * 2.45f), {6, 0.14f, 0.1f});
        timber(stage.at(side * 2.95f, 0), {0.1f, 0.14f, 4.8f});
        timber(stage.at(side * 2.7f, -2.2f), {0.14f, 2, 0.14f}).put(lantern, {.scale = 1.4f});
    }
    const Plot foot = pillar(stage, 0.7f, 0.3f, limestone);
    foot.put(vase, {.scale = 3.4f});
    float bearing = 45;
    for (const Name colour : {red, blue, green, yellow})
        foot.up(0.7f)
            .bearing(std::exchange(bearing, bearing + 90), 0.35f)
            .put(targetBall, {.scale = 0.7f, .look = colour});

    const Plot jetty = deck(shore.at(0, 0.15f, 2), {2.4f, 8});
    for (const float side : {-1, 1})
        for (const float z : {-3.8f, 0.f, 3.8f}) pileUnder(jetty.at(side * 1.32f, 0.8f, z));
    jetty.at(0.7f, 3).put(slattedCrate);
    level.start = jetty.at(0, -1);

    plant(shore, willow, {{-10, 2}, {11, 3}, {-15, 14}});
    for (const float side : {-1, 1}) scatter(shore.at(side * 5, 5), {6, 3}, 9, {reed, dryReed}, 1.4f);
    plant(shore, boulder, {{-3.4f, 3.6f}, {7, 5.5f}}, 0.8f);

    level.walkthrough.shootAllInSight().walk(jetty.at(-0.8f, 3)).shootAllInSight().walk(jetty.at(0.8f, 1.5f));
}

/// Three walled pens lie north, east and west of a watchtower, and only its top looks into them: climb.
void threeCardinalPoints(Blueprint& level) {
    const Plot centre = level.site("Downs");
    level.hour = 10;
    level.start = centre.at(2.5f, -15).turned(-9);
    level.goal = {.targets = 3, .shots = 8, .seconds = 100};

    const Plot lookout = watchtower(centre.tiles({7, 7}, flagstones));
    const auto pen = [&](float direction, Key gem, Name masonry, Name mosaic, Key tree) {
        const Plot middle = centre.bearing(direction, 22);
        room(middle, {7, 3, 10}, masonry);
        pillar(middle.tiles({6.5f, 9.5f}, mosaic).at(0, 3.8f), 1.7f, 0.6f, limestone).put(gem, {.scale = 1.7f});
        path(centre.bearing(direction, 3.5f), middle.at(0, -5), 1.4f, mosaic);
        for (const float side : {-1, 1}) {
            pillar(middle.at(side * 3.5f, -5), 3.6f, 0.6f, masonry);
            plant(middle, tree, {{side * 7.5f, 1}});
        }
    };
    pen(-90, ruby, darkRedBrick, redMosaic, redMaple);
    pen(0, sapphire, whiteBrick, blueMosaic, blueSpruce);
    pen(90, emerald, sandstone, greenMosaic, palm);

    path(centre.at(0, -18), centre.at(0, -3.5f), 1.4f);
    for (const float diagonal : {45, 135, 225, 315}) {
        plant(centre.bearing(diagonal, 8), crag, 0.7f);
        scatter(centre.bearing(diagonal, 10), {5, 5}, 5, {shrub, thistle, floweringBush}, 0.8f);
    }

    level.walkthrough.walk(centre.at(0, -5)).walk(centre.at(0, -2.8f)).climb(lookout);
}

/// A homestead on an autumn night, with three chests. Lanterns stand by each.
void findAChest(Blueprint& level) {
    const Plot home = level.site("Meadow").at(0, 4);
    level.hour = 19.4f;
    level.start = home.at(-1, -15);
    level.goal = {.targets = 1, .seconds = 150};

    const Floors floors = cottage(home, brownBrick);
    const auto hide = [](const Plot& spot, Key contents, float scale) {
        spot.at(0.8f, 0.1f).put(lantern);
        spot.up(0.045f).put(contents, {.scale = scale});
        return spot.put(chest);
    };
    const Plot underTree = home.at(-7, -8).turned(-30), inShed = home.at(10, -5).turned(50);
    const Plot onTerrace = floors.upper.at(4.2f, -0.5f).turned(90);
    const Placed first = hide(underTree, newspaper, 0.8f);
    hide(inShed, thermos, 1);
    const Placed last = hide(onTerrace, sapphire, 1.3f);

    for (const float turn : {-90, 0, 90}) inShed.bearing(turn, 1.3f).fit(woodPanel, {2.5f, 2.3f, 0.1f});
    inShed.up(2.3f).turned(180).fit(roofSlope, {3.2f, 0.7f, 3.2f}, {.look = slates});
    path(home.at(-1, -18), home.at(-1, -3.5f));
    lanternPost(home.at(0.6f, -6));
    for (const float side : {-1, 1}) fence(home.at(side * 1.2f - 1, -10.5f), home.at(side * 13, -10.5f));
    plant(home, orangeMaple, {{-9, -6}, {12, 3}});
    plant(home, redMaple, {{-12, 1}, {15, -7}});
    plant(home, bareElm, {{-3, 9}});
    scatter(home.at(4, -7.5f), {6, 4}, 8, {dryBurdock, dryReed, thistle});
    bench(home.at(3, -4.2f));

    Walkthrough& way = level.walkthrough.walk(home.at(-1, -9)).walk(underTree.at(0, -1)).use(first);
    way.walk(home.at(-1, -4.7f)).use(home.at(-1, 1.3f, -3.4f)).walk(home.at(-1, -2)).walk(home.at(-0.3f, 1.5f));
    way.walk(home.at(-0.1f, 2.9f)).walk(home.at(-4.9f, 2.7f)).walk(home.at(-4.6f, 1)).walk(home.at(-0.8f, 0));
    way.use(floors.upper.at(0.5f, 1.3f, 0))
        .walk(home.at(1.5f, 0))
        .walk(onTerrace.at(0, -0.5f))
        .use(last)
        .walk(onTerrace.at(0, -1.4f));
}

/// A lantern fair. Every bottle keeps close company with glass that costs ten points, and one has it circling.
void dontBreakTheLamp(Blueprint& level) {
    const Plot fair = level.site("Meadow").at(-10, -8);
    level.hour = 22;
    level.start = fair.tiles({5, 4}, terracotta);
    level.goal = {.targets = 5, .score = 16, .shots = 12};

    constexpr Style large{.scale = 1.5f};
    lineUp(lampStand(fair.bearing(-24, 13), blueBrick), 1.1f, {wineBottle, oilBottle}, large.scale);

    const Plot right = closedStand(fair.bearing(24, 13), brownBrick);
    right.at(-0.7f, 0).put(waterBottle, large);
    right.at(-0.7f, 1.5f, 0).hang(ceilingGlobe, {.scale = 1.7f});
    right.at(0.6f, 0).put(wineBottle, large);
    right.at(0.35f, 0).put(lantern);

    const Plot middle = fair.at(0, 14), hub = turntable(middle, 35);
    const Plot arm = timber(hub, {2.6f, 0.1f, 0.3f});
    lineUp(arm, 2.2f, {globeLamp, globeLamp});
    arm.put(oilBottle, large);
    gardenWall(middle.at(0, 2.2f), {4.4f, 2.8f}, greenBrick);

    gardenWall(fair.at(0, 2.3f), {5, 0.5f}, sandstone);
    fair.at(0, 10).tiles({15, 15}, flagstones);
    for (const float side : {-1, 1}) {
        pillar(fair.at(side * 2.8f, 2.3f), 1, 0.45f, sandstone).put(fern, {.scale = 0.5f});
        plant(fair, cherryTree, {{side * 10.5f, 12}, {side * 6, 20}});
        bench(fair.at(side * 5.2f, 0.05f, 7).turned(90));
    }

    level.walkthrough.raiseSights();
}

/// A long range by the sea, and a heavy rifle on the table. Walking up to the targets would score nothing.
void testKsvk(Blueprint& level) {
    const Plot post = level.site("Bay").turned(90).at(30, -80);
    const Plot floor = post.block({7, 0.2f, 6}, concrete);
    level.hour = 14;
    level.start = floor.at(0, -1);
    level.goal = {.targets = 4, .score = 14, .seconds = 120};

    for (const float side : {-1, 1}) {
        for (const float z : {-2.7f, 2.7f}) floor.at(side * 3.2f, z).put(steelPost);
        floor.at(side * 2.2f, 2.4f).fit(sandCube, {1.6f, 0.9f, 0.7f});
    }
    floor.up(3).fit(greenPanel, {7.4f, 6.4f, 0.1f}, {.tilt = {90, 0, 0}});
    const Plot bench = floor.at(0, 1.9f).put(table, {.scale = 1.15f});
    const Placed rifle = bench.at(-0.15f, -0.1f).put(heavyRifle).loadedWith(15);
    bench.at(0.72f, 0.2f).put(thermos);
    floor.at(-1.6f, 1.3f).turned(20).put(ammoBox);
    floor.at(2, 1.2f).turned(-15).put(armyBox);

    closedStand(post.at(-9, 55), whitewash).put(grinningPumpkin);
    closedStand(post.at(9, 85), ochrePlaster).put(sapphire);
    closedStand(post.at(-5, 120), whitewash).put(startledPumpkin);
    closedStand(post.at(3, 160), whitewash).put(wineBottle, {.scale = 2.5f});
    path(post.at(0, 3), post.at(0, 158), 2);
    for (float z = 20; z < 170; z += 20) {
        for (const float side : {-1, 1}) {
            post.at(side * 14, z).block({0.4f, 1.4f, 0.4f}, whitewash).block({0.4f, 0.4f, 0.4f}, darkRedBrick);
            plant(post.at(side * (19 + z / 20), z + side * 4), palm, 1.2f);
        }
    }
    post.at(0, 165).fit(sandCube, {34, 4.5f, 4});
    watchtower(post.at(-15, 32).turned(-40));
    scatter(post.at(-7, 12), {8, 12}, 6, {dryReed, boulder, dryBurdock}, 0.8f);
    scatter(post.at(8, 14), {8, 14}, 6, {shrub, dryReed, boulder}, 0.8f);

    level.walkthrough.walk(floor.at(0, 0.8f)).use(rifle).raiseSights();
}

/// A village street, with something small on every doorstep, sill and roof, and little time to spot them.
void sixItems(Blueprint& level) {
    const Plot street = level.site("Range").at(1, -16);
    const Plot road = street.at(0, 12).block({8, 0.05f, 32}, cobbles).at(0, -12);
    level.hour = 11.5f;
    level.start = road;
    level.goal = {.targets = 6, .shots = 14, .seconds = 50};

    const Floors left = cottage(street.at(-8, 12).turned(-90), bluePlaster);
    cottage(street.at(8, 14).turned(90), orangeBrick);
    const Plot gate = wall(street.at(0, 26), {12, 5}, sandstone, {{0, {3.4f, 3.6f}}}, 1.2f);
    gableRoof(gate.at(-4, 0), {4, 0.9f, 1.8f});
    gableRoof(gate.at(4, 0), {4, 0.9f, 1.8f});
    downlight(road.at(-2.2f, 20));
    streetlight(road.at(3.6f, 7).turned(180));

    gate.put(goldStar, {.scale = 1.8f});
    road.at(-2.2f, 20).put(table).put(cerealBox, {.scale = 1.8f});
    left.upper.at(3.5f, 0.9f, -3.3f).put(skittle, {.scale = 1.5f});
    road.at(3, 10.5f).put(redDrum).put(juiceCarton, {.scale = 1.8f});
    road.at(-3.1f, 6.5f).put(crate).at(0.2f, 0).put(sodaCan, {.scale = 2});
    bench(road.at(3.2f, 17.5f).turned(90)).put(apple, {.scale = 2.6f});

    road.at(-3.3f, 7.6f).put(slattedCrate);
    road.at(3.4f, 11.4f).put(garbageBag);
    planter(road.at(0.8f, 14), {1.4f, 1.4f}, {floweringBush});
    plant(street, linden, {{-10, 24}, {10, 27}}, 0.9f);
    plant(street, berryBush, {{-5.4f, 4.5f}, {5.5f, 6.5f}});
}

constexpr Recipe recipes[] = {
    {"One_Ball", oneBall},
    {"Vase_with_balls_over_the_lake", vaseOverTheLake},
    {"Three_cardinal_points", threeCardinalPoints},
    {"Find_a_chest", findAChest},
    {"Don-t break the lamp", dontBreakTheLamp},
    {"Test_KSVK", testKsvk},
    {"Six_items", sixItems},
};

}  // namespace

Recipes steadyHands() {
    return recipes;
}

}  // namespace taltrove::builtin
