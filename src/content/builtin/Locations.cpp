// Places to play in at leisure: none has a clock, and none counts shots.

#include "content/builtin/Recipes.h"
#include "content/builtin/kit/Machines.h"
#include "content/builtin/kit/Walls.h"
#include "content/builtin/structures/Carousels.h"
#include "content/builtin/structures/Fair.h"
#include "content/builtin/structures/Hangars.h"
#include "content/builtin/structures/Houses.h"
#include "content/builtin/structures/Maze.h"
#include "content/builtin/structures/Skyway.h"
#include "content/builtin/structures/Stands.h"
#include "content/builtin/structures/Streetlights.h"

namespace taltrove::builtin {
namespace {

using namespace thing;
using namespace look;

/// Four guns to try, and paper of every kind from 12 to 50 m.
void rifleRange(Blueprint& place) {
    const Plot line = place.site("Range").at(0, -25);
    place.hour = 11;
    place.start = line;
    place.goal = {.score = 250};

    const Plot floor = line.block({18, 0.1f, 6}, concrete);
    // Three bays of 6 cover the floor's width of 18, so the awnings' count, spacing and width have
    // to change together with the floor.
    for (const Plot& bay : abreast(floor.turned(180), 3, 6)) awning(bay, {6, 3.2f, 5.6f}, blueMosaic);
    const std::vector<Plot> rests = abreast(shelf(floor.at(0, 2.3f), 5.4f, 0.8f), 4, 1.35f);
    display(rests, {assaultRifle, carbine, marksmanRifle, boltActionRifle});
    for (const Plot& side : abreast(floor.at(0, 2.3f), 2, 12)) shelf(side, 5, 0.8f).put(ammoBox);

    constexpr Name faces[] = {blackRings, redRings, dartboard, greenRings, rosette, boldRings, silhouette};
    // The lambda captures this index by reference, so the faces run on from one row of paper to
    // the next. The twelve sheets at the sides use indexes 0 to 11; the back row starts at 12 % 7
    // = 5, boldRings, and shows each of the seven faces once.
    std::size_t face = 0;
    const auto hangPaper = [&](const std::vector<Plot>& spots, float scale, float height) {
        for (const Plot& spot : spots) paperOnPosts(spot, faces[face++ % std::size(faces)], scale, height);
    };
    for (const float side : {-1, 1}) {
        hangPaper(abreast(line.at(side * 8.4f, 13), 3, 1.7f), 1, 1.4f);
        hangPaper(abreast(line.at(side * 8, 26), 3, 2), 1.4f, 1.7f);
        // firstAfter is 1 on side -1 and 5 on side 1. With a period of 3 + 4.5 = 7.5, the first is
        // up from 1 to 4 and again from 8.5, the second from 5 to 8, so they take turns.
        popUp(line.at(side * 1.3f, 19), silhouette, 1.2f, {.firstAfter = 3 + side * 2, .up = 3, .down = 4.5f});
        gardenWall(line.at(side * 12.5f, 27).turned(90), {48, 2.2f}, breezeBlock);
        row(line.at(side * 14.5f, 12), line.at(side * 14.5f, 44), 5, {pine, birch});
        banner(line.at(side * 11.5f, 49), redMosaic, 8);
    }
    hangPaper(abreast(line.at(0, 50), 7, 2.6f), 2, 3.4f);
    for (const float metres : {13, 26, 49}) line.at(0, metres).tiles({24.6f, 1.6f}, gravel);
    gableRoof(line.at(0, 51.5f).block({25.4f, 5.5f, 1}, oldBrick), {26, 0.7f, 2}, slates);
}

/// An avenue of ten balls, each a little higher and a third farther than the one before.
void tenBalls(Blueprint& place) {
    const Plot terrace = place.site("Bay").at(-84, -45).turned(90);
    place.hour = 15;
    place.goal = {.targets = 10};

    const Plot floor = terrace.block({7, 1.2f, 6}, whitewash).tiles({7, 6}, blueFlowers);
    place.start = floor;
    stairs(terrace.at(0, -6), {2, 1.25f, 3}, limestone);
    gardenWall(floor.at(0, 2.75f), {7, 0.6f}, whitewash);
    place.walkthrough.use(floor.at(-0.8f, 1.7f).put(table).put(boltActionRifle)).raiseSights();

    constexpr Name colours[] = {red, yellow, blue};
    // Multiplied by 1.35 after each ball, this gives 11, 14.9, 20 and so on to about 164 for the
    // tenth, just short of the path's end at 168.
    float metres = 11;
    for (int ball = 0; ball < 10; ++ball) {
        const float side = ball % 2 ? 1 : -1;
        // The columns and balls grow with distance: the first column is about 3 high under a ball
        // of scale 1.3, the last about 13.9 high under one of scale 3.
        const Plot foot = terrace.at(side * 4.5f, metres);
        column(foot, 2.2f + metres / 14, 0.6f + metres / 200)
            .put(targetBall, {.scale = 1.2f + metres / 90, .look = colours[ball % 3]});
        plant(foot.at(side * 1.4f, -0.5f), floweringBush, 0.7f);
        plant(foot.at(side * 7, 2), palm, 1.2f);
        // The minus sign carries this palm across the avenue, from 4.5 on the ball's side to 7.5
        // on the other.
        plant(foot.at(side * -12, 5), palm);
        metres *= 1.35f;
    }
    path(terrace.at(0, 3), terrace.at(0, 168), 4, octagons);
}

/// Five jewels lie in dead ends, each under a banner. The terrace shows the way to whoever can remember it.
void greatMaze(Blueprint& place) {
    constexpr Key jewels[] = {ruby, emerald, sapphire, ruby, goldStar};
    const Plot front = place.site("Downs").turned(70).at(0, -20);
    place.hour = 11;
    place.goal = {.targets = std::size(jewels)};

    const Maze maze{front, 16, 7};
    maze.build(2.4f, greenBrick);
    const Plot gate = maze.middleOf(maze.entrance()).at(0, -1.5f), foot = gate.at(0, -2);
    // The terrace's centre is 14 behind the foot and its near edge, half of 4 closer, is 12 away.
    // That is the run of the stairs, and both are 9 high, so the steps meet the top.
    const Plot terrace = foot.at(0, -14).block({6, 9, 4}, sandstone);
    stairs(foot.turned(180), {2.6f, 9, 12}, limestone);
    place.start = terrace.at(0, 1.2f);
    place.walkthrough.walk(foot);
    for (const float side : {-1, 1}) {
        column(gate.at(side * 2.1f, -1), 3.4f, 0.6f).put(shrub, {.scale = 0.5f});
        gardenWall(terrace.at(side * 2.8f, 0).turned(90), {4, 0.9f}, sandstone);
        row(gate.at(side * 6, -2), gate.at(side * 22, -2), 5, {floweringBush, roundBush});
        row(front.at(side * 28, 0), front.at(side * 28, 48), 6, {poplar, palm});
    }

    const std::vector<IVec2> ends = maze.deadEnds();
    IVec2 reached = maze.entrance();
    for (std::size_t count = 0; const Key jewel : jewels) {
        // Spreads the jewels over the list of dead ends and takes in the last one: with 12 ends
        // the indexes are 1, 3, 6, 8 and 11. There must be at least as many ends as jewels, or the
        // first index would fall below zero.
        const IVec2 end = ends[++count * ends.size() / std::size(jewels) - 1];
        const Plot shrine = maze.facingInto(end);
        pillar(shrine, 0.9f, 0.5f, limestone).put(jewel, {.scale = 1.6f});
        // The shrine faces into the maze from its own dead end, so the difference of headings is
        // turned back to give the banners one common direction.
        banner(shrine.at(0, 1).turned(front.heading() - shrine.heading()), count % 2 ? redMosaic : blueMosaic, 6.5f);
        reached = maze.walkUpTo(place.walkthrough, reached, end);
        place.walkthrough.shootAllInSight();
    }
}

/// Two machines in a works yard, turning against each other.
void twoCrankshafts(Blueprint& place) {
    const Plot yard = place.site("Plain").at(-50, -40).turned(-25);
    place.hour = 9;
    place.start = yard.at(0, 1);
    place.goal = {.targets = 8};

    // Spans from 2 behind the yard's origin to 24 in front of it, so the start at 1 stands on the
    // slab.
    const Plot floor = yard.at(0, 11).block({32, 0.1f, 26}, concrete);
    for (const float side : {-1, 1}) {
        crankshaft(floor.at(side * 6.4f, 6), side * 14);
        railings(floor.at(side * 1, -5), floor.at(side * 9, -5));
        streetlight(floor.at(side * 13.5f, 3).turned(side < 0 ? 0 : 180));
        floor.at(side * 12, -1).turned(side * 20).put(pallet).put(side < 0 ? waterTank : crate);
        plant(yard, spruce, {{side * 19, 22}, {side * 15, 30}, {side * 23, 29}});
    }
    floor.at(0, 3).put(generator, {.scale = 1.4f});
    display(abreast(floor.at(-6.5f, -6).turned(10), 3, 0.7f), {oilDrum, redDrum});
    emptyHangar(yard.at(0, 36.1f));
}

/// Ten flights wind up to a temple. There is a star on each landing, and the last can only be seen from inside.
void stairwayToHeaven(Blueprint& place) {
    constexpr int flights = 10;
    const Plot meadow = place.site("Plain").at(20, -50).turned(60);
    place.hour = 16.6f;
    place.start = meadow.at(0, -8).turned(16);
    place.goal = {.targets = flights};

    const Plot foot = meadow.at(-1.5f, 9).turned(-38);
    const Plot approach = foot.at(0, -5);
    const std::vector<Plot> landings = skyStairs(foot, flights, 15);
    place.walkthrough.walk(approach).walk(foot.at(0, -1));
    for (const Plot& landing : landings) {
        // The last landing gets no star, as its star stands in the temple: nine here and one there
        // make the goal of ten. The test compares addresses, so the loop must go over references,
        // not copies.
        if (&landing == &landings.back()) break;
        const Placed star = column(landing.at(-1.7f, 0), 2.6f, 0.4f).put(goldStar, {.scale = 2.5f});
        banner(landing.at(1.9f, 0), blueMosaic);
        place.walkthrough.walk(landing.at(0, -0.8f)).walk(landing.at(0, 1)).shoot(star);
    }

    const Plot summit = landings.back().turned(-15).at(0, 8.2f);
    skyTerrace(summit, 12);
    // Four columns at a spacing of 3.2 reach 4.8 either side of the middle. The two rows are also
    // 4.8 from it, so the columns mark out a square under the 11 by 11 slab.
    for (const float side : {-1, 1})
        for (const Plot& spot : abreast(summit.at(side * 4.8f, 0).turned(90), 4, 3.2f)) column(spot, 5, 0.7f);
    room(summit.at(0, 1), {6.4f, 5, 7}, whitewash, {.front = {{0, {2, 3.2f}}}});
    pitchedRoof(summit.up(5).block({11, 0.6f, 11}, limestone).turned(90), {11, 2.4f, 11}, whitewash);
    column(summit.at(0, 3), 1, 0.6f).put(goldStar, {.scale = 3});
    summit.at(0, 5, 1).hang(pendant);
    place.walkthrough.walk(landings.back()).walk(summit.at(0, -4));

    path(place.start.value(), approach, 2.6f, marble);
    // Starts half a path's width early to fill the corner where the two stretches meet, and lies
    // 0.01 higher so that their surfaces don't coincide there.
    path(approach.at(0, 0.01f, -1.3f), foot.up(0.01f), 2.6f, marble);
    row(meadow.at(3.6f, -4), meadow.at(4.4f, 4), 4, {floweringBush, fern}, 0.7f);
    for (const float side : {-1, 1}) {
        column(foot.at(side * 2.4f, -0.3f), 3, 0.6f).put(shrub, {.scale = 0.5f});
        plant(foot, floweringBush, {{side * 3.2f, -3}, {side * 4.6f, 0}});
    }
    plant(meadow, cherryTree, {{8, 17}, {15, 25}, {4, 30}, {-13, 9}});
    scatter(meadow.at(5, 8), {7, 6}, 7, {fern, burdock, seedling});
}

/// A fountain of balls: three air cannons ride round in a circus ring.
void ballCarousel(Blueprint& place) {
    const Plot ring = place.site("Meadow").at(0, 2);
    place.hour = 12.5f;
    place.start = ring.at(0, -15);
    place.goal = {.targets = 40};

    ring.block({19, 0.05f, 19}, ochrePlaster);
    hoop(ring, 9, {1, 0.4f}, redMosaic, 24);
    const Plot hub = turntable(ring.up(0.05f), 14, 1.5f);
    // The delays are 3, 4.5 and 6 with a period of 4.5, so the cannons fire in turn, 1.5 apart.
    for (float delay = 3; const Plot& tray : spokes(hub, 3, 3, blueMosaic, 1.8f)) {
        turret(tray.turned(180), airCannon, 1.5f,
               {.balls = 60, .firstAfter = delay, .every = 4.5f, .speeds = {5, 7.5f}});
        delay += 1.5f;
    }
    for (const float angle : {-55, 0, 55}) {
        const Plot top = grandstand(ring.bearing(angle, 12), 10, 4, whiteBrick);
        awning(ring.bearing(angle, 14.2f), {11, 4.6f, 4.6f}, angle == 0 ? redMosaic : blueMosaic);
        bunting(top.at(-5.8f, -4).onGround(), top.at(5.8f, -4).onGround(), 6.5f);
    }
    for (const float side : {-1, 1}) stall(ring.at(side * 13, -5).turned(side * 60), goldMosaic).put(beachBall);
    place.start->at(-0.7f, 1.9f).put(crate).put(machineGun);
}

/// A night walk past a camp: each lamp by the trail shows a few bottles, and some have to be switched on first.
void bottlesInTheDark(Blueprint& place) {
    const Plot gate = place.site("Plain").at(70, 30).turned(-30);
    place.hour = 23;
    place.start = gate;
    // Three bottles at each of the five bends.
    place.goal = {.targets = 15};

    Plot trail = gate.at(0, -3);
    for (int bend = 0; bend < 5; ++bend) {
        const float side = bend % 2 ? -1 : 1;
        const Plot next = trail.at(0, 11);
        // Successive stretches lie 0.01 below and above the trail's level in turn, so that they
        // don't share a plane where they meet at a bend.
        path(trail.up(-0.01f * side), next.up(-0.01f * side), 1.8f);
        const Plot nook = next.at(side * -3.2f, 0.5f).turned(side * -25);
        lineUp(shelf(nook, 2.4f), 0.75f, {waterBottle, wineBottle, oilBottle}, 1.9f);
        const Placed lamp = timber(nook.at(side * 1.6f, -1.3f), {0.16f, 1.2f, 0.16f}).put(cagedBulb, {.scale = 1.4f});
        // Bends 1 and 3 start dark. The walkthrough uses the lamp under the same condition before
        // it shoots, and the two tests have to agree.
        if (bend % 2) lamp.switchedOff();
        plant(nook, spruce, {{-3, 4}, {side * -4, -1}});
        plant(nook, youngSpruce, {{0, 2.2f}});
        plant(trail, pine, {{side * 4.5f, 4}});
        scatter(trail.at(side * 2.4f, 6), {1.5f, 7}, 4, {fern, boulder, fern}, 0.7f);
        if (bend % 2) place.walkthrough.walk(next.at(0, -2)).use(lamp);
        place.walkthrough.walk(next.at(0, -3)).shootAllInSight().walk(next);
        // The turns of 32 degrees alternate, so the trail zigzags instead of curling round; the
        // cottage after the loop is placed from where the last stretch ends.
        trail = next.turned(side * 32);
    }
    lanternPost(gate.at(1.7f, 4));
    signpost(gate.at(2.4f, 7));
    cottage(trail.at(1, 6), oldBrick);
}

// The names are keys: blueprintOf compares them with the file's name, exact in case and
// underscores, so a change here cuts a file off from its recipe.
constexpr Recipe recipes[] = {
    {"Rifle range", rifleRange},
    {"Ten_balls", tenBalls},
    {"maze_16x16", greatMaze},
    {"carousel_crankshaft_2", twoCrankshafts},
    {"Stairway_to_Heaven", stairwayToHeaven},
    {"Carousel_with_rubber_balls", ballCarousel},
    {"Bottles_in_the_dark", bottlesInTheDark},
};

}  // namespace

// A view of the array, which lives as long as the program.
Recipes locations() {
    return recipes;
}

}  // namespace taltrove::builtin
