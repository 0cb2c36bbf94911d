// The first levels teach one thing each, and forgive much.

#include "content/builtin/Recipes.h"
#include "content/builtin/structures/Houses.h"
#include "content/builtin/structures/Stands.h"
#include "content/builtin/structures/Streetlights.h"

namespace taltrove::builtin {
namespace {

using namespace thing;
using namespace look;

/// A bottle under a garden arch, straight ahead: click.
void start(Blueprint& level) {
    // The start is this plot itself, and the bottle stands on its z axis, so the player need not
    // turn to hit it.
    const Plot garden = level.site("Meadow").at(12, 2);
    level.hour = 9.5f;
    level.start = garden;
    level.goal = {.targets = 1};

    const Plot court = garden.at(0, 8).tiles({6, 4}, terracotta);
    pillar(court, 1.25f, 0.5f, sandstone).put(wineBottle, {.scale = 2.4f});
    // Two holes without filling, 0.8 wide at 1.9 to either side, leave solid wall from -1.5 to 1.5
    // as a plain backdrop for the bottle.
    wall(garden.at(0, 10.25f), {6, 3.2f}, whitewash, {{-1.9f, {0.8f, 1.4f}, 1}, {1.9f, {0.8f, 1.4f}, 1}}, 0.5f);
    // Placed at the height and depth of the wall, so it caps it; 1.1 deep over a wall of 0.5, it
    // juts out 0.3 on both faces.
    gableRoof(garden.at(0, 3.2f, 10.25f), {6.4f, 0.4f, 1.1f});

    path(garden.at(0, -3), garden.at(0, 6));
    for (const float side : {-1, 1}) {
        pillar(garden.at(side * 3.3f, 5.7f), 1.5f, 0.45f, sandstone).put(lantern).litAfterDark();
        fence(garden.at(side * 3.7f, 5.7f), garden.at(side * 11, 5.7f));
        planter(court.at(side * 1.9f, 1.3f), {1.6f, 0.8f}, {floweringBush});
        row(garden.at(side * 1.6f, 1.5f), garden.at(side * 1.6f, 5), 4, {fern, burdock});
        plant(garden, cherryTree, {{side * 6, 9}, {side * 11, 12}});
    }
    bench(garden.at(-4, 4).turned(-30));
    plant(garden, floweringBush, {{4.6f, 4.6f}, {6.5f, 4.4f}, {-7, 4.6f}});
}

/// A farmyard at harvest, with the apple to one side and its juice to the other: turn.
void twoItems(Blueprint& level) {
    const Plot yard = level.site("Meadow").at(-6, -8);
    level.hour = 14.5f;
    level.start = yard;
    level.goal = {.targets = 2};

    // Bearings are degrees from straight ahead, negative to the left. With 42 degrees between
    // them, the two targets cannot both be hit without turning.
    const Plot left = yard.bearing(-22, 9), right = yard.bearing(20, 10.5f);
    // Each `put` returns a plot on top of what it placed, so the apple stands on the table.
    left.put(table, {.scale = 1.2f}).put(apple, {.scale = 2.4f});
    left.at(-1.4f, 0).put(slattedCrate).turned(12).put(slattedCrate);
    right.put(crate, {.scale = 1.1f}).put(juiceCarton, {.scale = 2.2f});
    right.at(1.3f, 0.3f).put(longCrate);

    cottage(yard.at(1, 21), warmRubble);
    path(yard.at(0, -3), yard.at(0, 17.5f));
    for (const float side : {-1, 1}) {
        fence(yard.at(side * 1.2f, 12.5f), yard.at(side * 14, 12.5f));
        plant(yard, appleTree, {{side * 8.5f, 10}, {side * 11, 15.5f}});
        row(yard.at(side * 3, 14), yard.at(side * 7, 14), 6, {thistle, reed});
    }
    lanternPost(yard.at(1.7f, 16));
    plant(yard, poplar, {{-9, 26}, {-12.5f, 25}, {11, 25}});
    plant(yard, burdock, {{-1.7f, 4.5f}, {1.9f, 5.6f}, {-5, 6}, {5.6f, 7}});
}

/// A tournament green with three butts: paper only scores, the more the nearer its middle, and shots run out. A few
/// good shots are enough.
void threeBigTargets(Blueprint& level) {
    const Plot green = level.site("Range").at(0, -14);
    level.hour = 11;
    level.start = deck(green, {7, 5});
    // No number of targets is set; the score decides. With all ten shots used, an average of 3 is
    // enough.
    level.goal = {.score = 30, .shots = 10};

    // One butt: the paper, sand behind it and a path to it. The last value passed to paperOnPosts
    // grows with half the size, 1.7 for a face of 2.2 and 2.2 for one of 3.2, which keeps the
    // lower edge at 0.6 when it is the height of the middle.
    const auto butt = [&](Vec2 place, Name face, float size) {
        const Plot spot = green.at(place);
        paperOnPosts(spot, face, size, 0.6f + size / 2);
        // Wider than the face by 0.7 on each side, so that near misses end in the sand too.
        spot.at(0, 1).fit(sandCube, {size + 1.4f, size + 1.1f, 1.2f});
        // Starting at a third of the butt's x makes the paths fan out from near the deck: the one
        // to x = -6 begins at -2.
        path(green.at(place.x / 3, 4), spot.at(0, -0.5f), 1.2f);
    };
    butt({-6, 13}, redRings, 2.2f);
    butt({0, 20}, rosette, 3.2f);
    butt({7, 16}, dartboard, 2.6f);

    gardenWall(green.at(0, 3), {7, 0.45f}, sandstone);
    gardenWall(green.at(0, 27), {26, 2.4f}, castleStone);
    for (const float side : {-1, 1}) {
        // The wall is 26 long and ends at 13; a tower 2.4 wide, centred on 14.2, begins exactly
        // there.
        const Plot tower = green.at(side * 14.2f, 27).block({2.4f, 5, 2.4f}, castleStone);
        pitchedRoof(tower.turned(90), {2.4f, 1.5f, 2.4f}, castleStone);
        fence(green.at(side * 3.6f, 3), green.at(side * 11, 9));
        row(green.at(side * 12.5f, 10), green.at(side * 14, 22), 3, {youngSpruce, roundBush});
    }
    row(green.at(-7, 31), green.at(7, 32), 3, {birch, linden});
}

/// A walled garden with a single door: walk, use, and find the second prize once inside.
void oneDoor(Blueprint& level) {
    // 7.875 is half of the garden's depth of 16 less half a wall's thickness, which puts the
    // middle of the front wall, and so the door, on `gate`. A change of depth or thickness has to
    // change it as well.
    const Plot gate = level.site("Meadow").at(0, -2), garden = gate.at(0, 7.875f);
    level.hour = 15.5f;
    level.start = gate.at(0, -10);
    level.goal = {.targets = 2, .shots = 8};

    room(garden, {16, 3.2f, 16}, oldBrick, {.front = {door(0, plankDoor, oldPlanks)}});
    // Its back edge, at -0.525 + 0.4, meets the wall's outer face at -0.125, and its height of
    // 2.45 clears the door, which is 2.25 high.
    gableRoof(gate.at(0, 2.45f, -0.525f), {2.4f, 0.45f, 0.8f});
    path(gate.at(0, -11), gate.at(0, 10.5f), 1.4f, flagstones);
    for (const float side : {-1, 1}) {
        pillar(gate.at(side * 1.2f, -0.5f), 1.4f, 0.4f, limestone).put(lantern).litAfterDark();
        // Thicker and taller than the wall, these stand on its front corners and cover the joints.
        pillar(gate.at(side * 8, 0), 3.6f, 0.7f, oldBrick);
        row(gate.at(side * 3, -1.2f), gate.at(side * 7, -1.2f), 3, {floweringBush, tallBush, roundBush});
        row(gate.at(side * 1.6f, -6), gate.at(side * 1.6f, -2.5f), 3, {fern, seedling});
        row(gate.at(side * 2.2f, 3), gate.at(side * 2.2f, 9), 4, {shrub, floweringBush}, 0.6f);
        plant(garden, side < 0 ? cherryTree : crimsonMaple, {{side * 4.6f, -3.5f}, {side * -4.6f, 4}});
    }
    const Plot court = gate.at(0, 12.5f).tiles({4, 4}, blueFlowers);
    pillar(court, 1.3f, 0.5f, limestone).put(goldStar, {.scale = 1.2f, .look = red});
    // Out of sight at first: from the start, a doorway 1 wide shows only about 1.15 to either side
    // at this depth, and the bottle stands at 1.3.
    pillar(court.at(1.3f, 0.7f), 1, 0.4f, limestone).put(wineBottle, {.scale = 2.4f});
    gardenWall(court.at(0, 1.7f), {3, 2.7f}, whitewash);

    // The door is used from close by, at 1.3 above its threshold.
    level.walkthrough.walk(gate.at(0, -1.3f)).use(gate.up(1.3f));
}

/// In a little temple: what bursts may leave another target behind, three times over.
void ballInVase(Blueprint& level) {
    const Plot temple = level.site("Meadow").at(2, 8);
    level.hour = 9;
    level.start = temple.at(0, -13);
    // Three vases and the ball in each make six, with two shots for every target.
    level.goal = {.targets = 6, .shots = 12};

    // Starts at -4.2 and runs 1.2 ahead, so the last step ends at -3, the front edge of the floor.
    stairs(temple.at(0, -4.2f), {5, 0.6f, 1.2f}, limestone);
    const Plot floor = temple.block({9, 0.55f, 6}, limestone).tiles({9, 6}, marble);
    for (const float x : {-3.9f, -1.8f, 1.8f, 3.9f})
        for (const float z : {-2.4f, 2.4f}) pillar(floor.at(x, z), 3.8f, 0.45f, whitewash);
    // Turned so that the gable faces the visitor. Width and depth change places with the turn: 6
    // is now the temple's depth and 9 its width.
    pitchedRoof(floor.up(3.8f).block({9, 0.45f, 6}, sandstone).turned(90), {6, 1.4f, 9}, whitewash);
    floor.at(0, 2.4f).fit(wallTile, {3.1f, 3.8f, 0.1f}, {.look = opal});

    // The height of the ball counts from the top of the pillar, not from the floor, and has to
    // suit the scale of the vase around it.
    struct Altar {
        Vec2 place;
        float height, width, vaseScale, ballHeight, ballScale;
        Name colour;
    };
    // clang-format off
    constexpr Altar altars[] = {
        // place         height width  vase  ball at  ball   colour
        {{0, 0},         0.7f,  1.3f,  1.7f, 0.21f,   0.55f, red},
        {{-2.9f, 0.8f},  1.1f,  0.8f,  1.2f, 0.15f,   0.4f,  blue},
        {{2.9f, 0.8f},   1.1f,  0.8f,  1.2f, 0.15f,   0.4f,  green},
    };
    // clang-format on
    for (const Altar& altar : altars) {
        const Plot top = pillar(floor.at(altar.place), altar.height, altar.width, sandstone);
        top.put(vase, {.scale = altar.vaseScale});
        // Placed from `top` again and not from what the vase's `put` returns, which would set the
        // ball on the rim instead of inside.
        top.up(altar.ballHeight).put(targetBall, {.scale = altar.ballScale, .look = altar.colour});
    }

    path(temple.at(0, -16), temple.at(0, -4.2f), 2.6f, octagons);
    for (const float side : {-1, 1}) {
        row(temple.at(side * 7, -3), temple.at(side * 8, 5), 3, {poplar}, 0.6f);
        for (const float z : {-8.5f, -6.f}) planter(temple.at(side * 2.6f, z), {1, 1}, {floweringBush}, sandstone);
        plant(temple, boulder, {{side * 6, -6.5f}}, 0.7f);
    }
    temple.at(-4.6f, -5.2f).turned(25).fit(brickBlock, {2.2f, 0.45f, 0.45f}, {.look = whitewash});
}

/// Three bathing huts by the lake, and the first clock.
void inOneOfThree(Blueprint& level) {
    const Plot huts = level.place(66, 55);
    level.hour = 13;
    level.start = huts.at(0, -10);
    // Only one target counts, though each hut holds something, and shots are not limited; the
    // clock is what opening the wrong doors costs.
    level.goal = {.targets = 1, .seconds = 75};

    const Plot left = huts.at(-5, 0), right = huts.at(5, 0);
    booth(left, door(0, bracedDoor), bluePlaster, slates).put(thermos, {.scale = 1.5f});
    booth(huts, door(0, plankDoor), ochrePlaster).put(garbageBag, {.scale = 0.7f});
    booth(right, door(0, plankDoor, oldPlanks), pinkBrick, slates).put(beerBottle, {.scale = 1.2f});

    // The turn lays the 16 along the row of huts and the 3 in front of them, from -4.5 to -1.5;
    // the path from the start ends at that outer edge.
    deck(huts.at(0, -3).turned(90), {3, 16});
    path(huts.at(0, -13), huts.at(0, -4.5f));
    huts.at(-2.6f, 0.1f, -2.2f).turned(-20).put(foldingChair);
    huts.at(2.4f, 0.1f, -2).put(beachBall);
    huts.at(-7.2f, 0.1f, -2.2f).put(blueDrum);
    lanternPost(huts.at(7.6f, -1));
    plant(huts, willow, {{-11.5f, 2}, {12, 3}});
    scatter(huts.at(0, 4.5f), {20, 2}, 14, {reed, dryReed}, 1.3f);
    plant(huts, fern, {{-2, -6}, {2.3f, -5.6f}, {-5, -5.8f}});

    // Opens the huts from left to right, standing on the deck each time and reaching for a point
    // 1.3 up at the front of the hut.
    for (const Plot& hut : {left, huts, right}) level.walkthrough.walk(hut.at(0, -2.7f)).use(hut.at(0, 1.3f, -1.4f));
}

/// Arrows lead through a ruin to a wall with a low hole: crouch.
void oneHiddenTarget(Blueprint& level) {
    const Plot ruin = level.site("Meadow").at(-4, -4), crypt = ruin.at(9, 11);
    level.hour = 13.5f;
    level.start = ruin.at(-1, -13).turned(5);
    level.goal = {.targets = 1, .seconds = 100};

    // An archway without a door. The result is the top of the wall, on which the broken
    // battlements and a shrub are set.
    const Plot gatehouse = wall(ruin, {7, 4.2f}, warmRubble, {{0, {2.6f, 3.2f}}}, 0.9f);
    for (const float x : {-2.6f, -1.f, 2.2f}) gatehouse.at(x, 0).block({0.8f, 0.7f, 0.9f}, warmRubble);
    gatehouse.at(0.7f, 0).put(shrub, {.scale = 0.6f});
    for (const float side : {-1, 1}) {
        // Adding `side` to the height makes the left tower 3.6 high and the right one 5.6. Both
        // begin at 3.5, where the gate wall ends.
        const Plot tower = ruin.at(side * 4.75f, 0).block({2.5f, 4.6f + side, 2.5f}, sandstone);
        // Gives 0 degrees on the left and 180 on the right, so the broken tops mirror each other.
        // The wedges that end the outer walls use the opposite sign and lean the other way.
        tower.turned(90 + side * 90).fit(wedge, {2.5f, 1.6f, 2.5f}, {.look = sandstone});
        wall(ruin.at(side * 8.5f, 0), {5, 3}, warmRubble, {{0, {0.5f, 1.2f}, 1.2f}}, 0.7f);
        ruin.at(side * 12.5f, 0).turned(90 - side * 90).fit(wedge, {3, 3, 0.7f}, {.look = warmRubble});
        plant(ruin, boulder, {{side * 3.4f, -2.6f}, {side * 13.6f, -1}}, 0.8f);
    }
    wall(ruin.at(-1, 10), {9, 5.5f}, limestone, {{-2.5f, {1, 2.2f}, 2.4f}, {2.5f, {1, 2.2f}, 2.4f}}, 0.7f);
    pillar(ruin.at(-4, 6), 3.4f, 0.6f, limestone);
    pillar(ruin.at(4, 3.5f), 1.2f, 0.6f, limestone);
    path(ruin.at(0, -14), ruin.at(0, 5.4f), 1.8f);
    // Turns off to the right, where the first path ends, and leads to the front of the crypt.
    path(ruin.at(-0.9f, 6), crypt.at(0.6f, -5), 1.2f);
    signpost(ruin.at(0, 7.4f));
    signpost(crypt.at(-1.6f, -3.8f));

    // The entrance has no filling and is only 1.5 high, which is what calls for crouching.
    const Plot vault = room(crypt, {6, 2.8f, 7}, mossyStone, {.front = {{0, {1.3f, 1.5f}}}});
    vault.block({6.4f, 0.3f, 7.4f}, castleStone).put(shrub);
    // Hides the target from the entrance. It spans x from -0.95 to 2.75, where it meets the right
    // wall, and leaves a gap of 1.8 on the left as the only way round.
    wall(crypt.at(0.9f, -1), {3.7f, 2.8f}, castleStone);
    crypt.tiles({5.6f, 6.6f}, flagstones).at(-2.3f, 2.8f).put(lantern);

    pillar(crypt.at(2, 1.6f), 1.3f, 0.5f, limestone).put(vanillaBottle, {.scale = 1.3f});

    scatter(ruin.at(0, -3), {24, 4}, 12, {fern, thistle, burdock});
    plant(ruin, oak, {{-11, 9}});
    plant(ruin, birch, {{2, 14}, {15, 5}});

    // Crouching must come before the low hole and standing up only after it: the front wall lies
    // between -3.5 and -3.25, and the walk ends at -2.3, well inside.
    level.walkthrough.walk(ruin.at(0, 5.8f)).walk(crypt.at(0, -5)).crouch().walk(crypt.at(0, -2.3f)).stand();
    // Along x = -1.9, through the gap beside the inner wall, until z = 0.6 is past it and the
    // pillar with the bottle comes into view.
    level.walkthrough.walk(crypt.at(-1.9f, -1.8f)).walk(crypt.at(-1.9f, 0.6f));
}

// The level functions are local to this file, so a new one can be reached from outside only
// through an entry here.
constexpr Recipe recipes[] = {
    {"Start", start},
    {"Two_items", twoItems},
    {"Targets_3_big", threeBigTargets},
    {"One door", oneDoor},
    {"Ball in vase", ballInVase},
    {"In one of three", inOneOfThree},
    {"one hidden target", oneHiddenTarget},
};

}  // namespace

Recipes firstSteps() {
    return recipes;
}

}  // namespace taltrove::builtin
