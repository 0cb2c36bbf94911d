// Levels of thrown targets. The balls are large and fly along the line of sight, where they seem slow; one that
// has landed can still be shot for some seconds. Such near, large targets score little: paper, where there is some,
// turns spare rounds into points.

#include "content/builtin/Recipes.h"
#include "content/builtin/kit/Machines.h"
#include "content/builtin/kit/Walls.h"
#include "content/builtin/structures/Fair.h"
#include "content/builtin/structures/Stands.h"

namespace taltrove::builtin {
namespace {

using namespace thing;
using namespace look;

// Merlons stand 1.5 apart about the plot's middle, one more than the whole gaps that fit. A length
// of 8 has 5 such gaps, so it gets 6 merlons, the outer ones centred 3.75 from the middle.
void battlements(const Plot& plot, float length) {
    for (const Plot& merlon : abreast(plot, int(length / 1.5f) + 1, 1.5f))
        merlon.block({0.8f, 0.7f, 0.4f}, castleStone);
}

/// Returns its roof.
Plot castleTower(const Plot& plot, float height) {
    const Plot roof = plot.block({4.4f, height, 4.4f}, castleStone).block({5, 0.5f, 5}, fieldstone);
    // The cap is 5 wide, so merlons 0.4 deep and centred 2.3 out end flush with its edge at 2.5.
    // The plots of a circle head outwards, which lays each row along its own side.
    for (const Plot& side : circle(roof, 4, 2.3f)) battlements(side, 3);
    plot.at(0, height - 2.4f, -2.2f).block({0.35f, 1.4f, 0.06f}, slate);
    return roof;
}

/// One cannon lobs slow balls from a castle's gate into the bailey.
void castleGate(Blueprint& level) {
    const Plot bailey = level.site("Meadow").at(-8, -9);
    const Plot gate = bailey.at(0, 23);
    level.hour = 10.5f;
    level.start = bailey;
    level.goal = {.targets = 6, .shots = 40};

    const Plot platform = wall(gate, {9, 3.6f}, castleStone, {{0, {2.6f, 2.8f}}}, 4);
    turret(platform.turned(180), cannon, 2.4f, {.balls = 10, .firstAfter = 4, .every = 4.1f, .speeds = {7.5f, 9}});
    path(bailey.at(0, -3), gate.at(0, 3), 2.6f);
    for (const float side : {-1, 1}) {
        // The pieces meet edge to edge: the gate wall ends at 4.5, the tower fills 4.5 to 8.9 and
        // the curtain wall 8.9 to 17.9. A change to one width has to be carried on to its
        // neighbours.
        banner(castleTower(gate.at(side * 6.7f, 0), 7), redMosaic, 3.6f);
        battlements(gate.at(side * 13.4f, 0).block({9, 4, 1.6f}, mossyStone).at(0, -0.6f), 8);
        // Set at 17.1 and 1.6 thick, this wall ends at 17.9 like the curtain wall. Its length of
        // 13 starts at the curtain wall's front face, -0.8, and comes forward to -13.8.
        battlements(gate.at(side * 17.1f, -7.3f).turned(side * 90).block({13, 3, 1.6f}, mossyStone).at(0, -0.6f), 12);
        banner(bailey.at(side * 7, 11), blueMosaic);
        scatter(gate.at(side * 12, -2.2f), {7, 1.5f}, 4, {roundBush, fern, thistle});
        plant(bailey, boulder, {{side * 4.5f, 6.5f}}, 0.6f);
        plant(bailey, fern, {{side * 3.4f, 5.6f}, {side * 5.6f, 6.8f}});
    }
    for (const float side : {-1, 1}) paperOnPosts(gate.at(side * 6.7f, -3), rosette, 1.5f);
    stall(bailey.at(-11.5f, 15).turned(-50), goldMosaic).put(slattedCrate);
    bailey.at(10.5f, 16).turned(20).put(crate).turned(25).put(slattedCrate);
    bailey.at(11.8f, 14.5f).turned(60).put(boards);
    plant(bailey, oak, {{-13, 30}, {14, 31}});
}

/// Trap shooting from a jetty: two cannons throw out over the lake, and what is missed sinks.
void lakeTrap(Blueprint& level) {
    const Plot bank = level.place(66, 56);
    level.hour = 16.4f;
    level.goal = {.targets = 9, .shots = 56};

    const Plot jetty = deck(bank.at(0, 4), {2.6f, 12});
    level.start = jetty.at(0, -3);
    for (const float side : {-1, 1}) {
        // Turned by 90, the row runs along the jetty instead of across it. Each pile starts 2.2
        // below the deck and is 2.9 long, so 0.7 of it stands above the planks.
        for (const Plot& pile : abreast(jetty.at(side * 1.4f, 2).turned(90), 4, 2.6f))
            timber(pile.up(-2.2f), {0.2f, 2.9f, 0.2f});
        const Plot bastion = bank.at(side * 5.2f, -1.8f, 8.5f).block({3.2f, 1.9f, 3.2f}, warmRubble);
        // Both bastions are turned inwards by 12 degrees, so their headings cross about 24.5 m out
        // (5.2 / tan 12°). With delays of 4 and 8 and a period of 7.7 the cannons take turns: 4,
        // 8, 11.7, 15.7 and so on.
        turret(bastion.turned(side * -12), cannon, 2.1f,
               {.balls = 8, .firstAfter = 6 + side * 2, .every = 7.7f, .speeds = {9.5f, 11}});
        scatter(bank.at(side * 8.5f, 8), {3, 4}, 6, {reed, dryReed}, 1.5f);
        plant(bank, willow, {{side * 14, 12}});
    }
    jetty.at(-0.8f, 1.5f).turned(10).put(slattedCrate).put(thermos);
    jetty.at(0.6f, 5).turned(160).put(foldingChair);

    plant(bank, birch, {{-10, 27}, {10, 26}, {-12, 23}});
}

void mastWithSails(const Plot& plot, float height) {
    const Plot top = timber(plot, {0.35f, height, 0.35f});
    for (const float share : {0.5f, 0.78f}) {
        // Everything scales with the mast, and the upper sail is the smaller. On a mast of 12 the
        // lower yard is at 7.68 with a sail of 6.48 by 3.54; the upper yard is at 11.04, and its
        // sail of 4.4 by 2.7 ends at 8.34, clear of the lower yard.
        const Vec2 sail{height * (0.85f - 0.62f * share), height * (0.42f - 0.25f * share)};
        const Plot yard = plot.at(0, height * (share + 0.14f), -0.25f);
        timber(yard, {sail.x + 0.8f, 0.16f, 0.16f});
        yard.up(-sail.y).block({sail, 0.06f}, whitewash);
    }
    panel(top.at(0.95f, -0.7f, 0), {1.6f, 0.7f, 0.04f}, redMosaic);
}

/// Broadside on, with its waterline on the plot. Returns its deck.
Plot galleon(const Plot& plot) {
    constexpr float length = 20, beam = 6, freeboard = 2, draught = 2.5f;
    const Plot keel = plot.up(-draught);
    const Plot planks = deck(timber(keel, {length, draught + freeboard, beam}), {length, beam});
    // A square of 4.2 turned on its corner is 5.94 across, nearly the beam. Half of it is buried
    // in the hull, and the other half juts out as a pointed bow about 3 long.
    keel.at(length / 2, 0).turned(45).fit(crate, {beam * 0.7f, draught + freeboard + 0.8f, beam * 0.7f});
    planks.at(length / 2 + 4, 0.4f, 0).fit(woodenBeam, {6, 0.25f, 0.25f}, {.tilt = {0, 0, 22}});
    plot.up(-0.3f).block({length + 0.1f, 0.7f, beam + 0.1f}, brownBrick);
    panel(plot.up(0.9f), {length + 0.1f, 0.7f, beam + 0.1f}, redMosaic);
    // Each port is one box right through the hull, a little deeper than the red band, so that it
    // shows on both sides. It spans 1.02 to 1.48, within the band's 0.9 to 1.6.
    for (const Plot& port : abreast(plot.up(1.02f), 7, 2.6f)) port.block({0.6f, 0.46f, beam + 0.16f}, slate);

    const Plot poop = timber(planks.at(1 - length / 2, 0), {4.4f, 2.2f, beam + 0.3f});
    for (const Plot& light : abreast(poop.up(-1.4f), 3, 1.2f)) panel(light, {0.7f, 0.8f, beam + 0.4f}, goldMosaic);
    fence(poop.at(-2.1f, -beam / 2), poop.at(2.1f, -beam / 2));
    mastWithSails(planks.at(-4.5f, 1.8f), 12);
    mastWithSails(planks.at(1.5f, 1.8f), 15);
    mastWithSails(planks.at(7.5f, 1.8f), 11);
    return planks;
}

/// A galleon bombards the beach with three cannons. A carbine lies ready.
void galleonRaid(Blueprint& level) {
    const Plot waterline = level.shore(level.place(840, 830).turned(105));
    const Plot beach = waterline.at(0, -9).onGround();
    level.hour = 16.3f;
    level.start = beach;
    level.goal = {.targets = 15, .shots = 24};

    // The range is evaluated once, so this builds one galleon and then visits three places on its
    // deck. Delays 2.5 apart and a period of 7.5 space the shots evenly: 7, 9.5, 12, then 14.5
    // from the first cannon again.
    for (float delay = 7; const Plot& port : abreast(galleon(waterline.at(0, 21)).at(1.5f, -1.3f), 3, 5.4f)) {
        turret(port.turned(180), cannon, 2.3f, {.balls = 8, .firstAfter = delay, .every = 7.5f, .speeds = {11, 13}});
        delay += 2.5f;
    }
    const Placed gun = beach.at(-0.5f, 1.9f).onGround().up(-0.05f).put(crate).put(carbine).loadedWith(120);
    beach.at(-2.6f, 3.4f).onGround().turned(-25).put(chest).opened();
    beach.at(3.6f, 5).onGround().turned(40).put(boards);
    plant(beach, palm, {{-7.5f, 5.5f}, {8.5f, 6}, {-11, 3}, {12, 2}});
    plant(beach, crag, {{-13, 15}, {15, 17}}, 1.6f);
    plant(beach, boulder, {{-10.5f, 13}, {6, 7.5f}, {12.5f, 15}});
    scatter(beach.at(-5, 4), {3, 2}, 4, {dryReed, dryBurdock});
    level.walkthrough.use(gun);
}

/// Lines and net. Returns its surface.
Plot tennisCourt(const Plot& plot) {
    const Plot clay = plot.tiles({16, 28}, terracotta);
    for (const Plot& side : abreast(clay, 2, 11)) panel(side, {0.1f, 0.01f, 23.9f}, pearl);
    for (const float z : {-12.f, -6.4f, 6.4f, 12.f}) panel(clay.at(0, z), {10.9f, 0.01f, 0.1f}, pearl);
    panel(clay, {0.1f, 0.01f, 12.7f}, pearl);
    for (const Plot& post : abreast(clay, 2, 12.2f)) post.fit(steelPost, {0.2f, 1.1f, 0.2f});
    // The 41 cords span 12, just inside the posts at 6.1 on either side. They are 0.9 high, which
    // is where the tape goes on below.
    for (const Plot& cord : abreast(clay, 41, 0.3f)) panel(cord, {0.025f, 0.9f, 0.02f}, flagstones);
    for (const float height : {0.1f, 0.37f, 0.64f}) panel(clay.up(height), {12.1f, 0.025f, 0.025f}, flagstones);
    panel(clay.up(0.9f), {12.1f, 0.08f, 0.04f}, pearl);
    return clay;
}

/// A ball machine serves across a tennis court.
void tennis(Blueprint& level) {
    const Plot club = level.site("Range").at(0, 2);
    level.hour = 13;
    level.goal = {.targets = 9, .shots = 40};

    const Plot court = tennisCourt(club);
    level.start = court.at(0, -12.5f);
    turret(court.at(0, 12.2f).turned(180), airCannon, 2.2f,
           {.balls = 14, .firstAfter = 4, .every = 3.9f, .speeds = {8, 9.5f}});
    for (const float end : {-1, 1})
        for (const Plot& screen : abreast(club.at(0, end * 14.1f), 4, 4)) screen.fit(greenPanel, {4, 3.4f, 0.1f});
    for (const float side : {-1, 1}) {
        // Forward now points away from the court on both sides, so the stands rise outwards. Local
        // x runs opposite ways on the two sides; the factor side * -3 makes up for that and shifts
        // both stands towards the ball machine's end.
        const Plot touchline = club.turned(side * 90).at(0, 8.1f);
        panel(touchline, {28, 1.1f, 0.15f}, greenMosaic);
        const Plot top = grandstand(touchline.at(side * -3, 0.6f), 16, 4, whiteBrick);
        // Turning back by 70 leaves the flags 20 degrees off the line of the court, with their
        // fronts to the player's end.
        for (const Plot& pole : abreast(top, 3, 7))
            banner(pole.turned(side * -70), side < 0 ? blueMosaic : redMosaic, 4);
    }
    court.at(-7, 0).turned(-90).fit(stool, {0.8f, 1.5f, 0.8f}).put(foldingChair);
    bench(court.at(7.1f, -3).turned(90)).put(thermos);
    row(club.at(-10, 18), club.at(10, 18), 6, {poplar, linden}, 0.85f);
}

/// By floodlight, two cannons send balls bounding down the terraces of a palace garden.
void cascade(Blueprint& level) {
    constexpr int terraces = 5;
    constexpr float rise = 0.9f, depth = 3, width = 18;
    const Plot garden = level.site("Meadow").at(-12, -15);
    level.hour = 18.2f;
    level.start = garden;
    level.goal = {.targets = 13, .shots = 56};

    garden.at(0, 3.5f).tiles({width, 11}, octagons);
    Plot top = garden;
    for (int step = 0; step < terraces; ++step) {
        // Each terrace is a solid block from the garden's level, 0.9 higher than the one before.
        // Together they fill 9 to 24, from the end of the tiles to the front of the summit, and
        // the last is as high as the summit (4.5), so no ledge stops the balls there.
        top = garden.at(0, 9 + depth * (float(step) + 0.5f)).block({width, rise * float(step + 1), depth}, sandstone);
        for (const float side : {-1, 1}) {
            // The terrace's plot lies on its top, so the cheek has to go back to the ground before
            // a post of full height is built. The post then rises 1.4 above its terrace.
            const Plot cheek = top.at(side * (width / 2 + 0.6f), 0).onGround();
            const Plot post = cheek.block({1.2f, rise * float(step + 1) + 1.4f, depth}, limestone);
            if (step % 2)
                post.put(roundBush, {.scale = 0.7f});
            else
                post.turned(side * 70).put(floorLight, {.scale = 1.5f});
        }
    }
    const Plot summit = garden.at(0, 27).block({width + 2.4f, rise * terraces, 6}, sandstone);
    for (const Plot& foot : abreast(summit.at(0, 2), 6, 3.6f)) column(foot, 5, 0.7f);
    gableRoof(summit.at(0, 5, 2).block({width + 2, 0.6f, 1.4f}, limestone), {width + 2.4f, 0.7f, 2});
    for (const float side : {-1, 1}) {
        // Delays of 4 and 7 with a period of 6 make the cannons alternate every 3. The turn of 6
        // degrees points both inwards: over the 25.4 to the player's plot their lines close in
        // from 3.6 to about 0.9 from the middle.
        turret(summit.at(side * 3.6f, -1.6f).turned(180 + side * 6), airCannon, 2,
               {.balls = 10, .firstAfter = 5.5f + side * 1.5f, .every = 6, .speeds = {4.5f, 6.5f}});
        // This is beyond the summit's front edge at -3, on the last terrace, which works because
        // the two are level.
        summit.at(side * 7, -3.5f).turned(side * 130).put(floorLight, {.scale = 1.5f});
        gardenWall(garden.at(side * (width / 2 + 0.25f), 3.5f).turned(90), {11, 1.2f}, limestone);
        garden.at(side * 6, 0.05f, 1).turned(180 - side * 15).put(tripodLight);
        row(garden.at(side * 13, 10), garden.at(side * 13, 28), 4, {poplar});
    }
}

/// The player stands in the ring of an arena, and three cannons fire from the stands.
void arena(Blueprint& level) {
    constexpr int sides = 12;
    // Twelve sides at radius 17 close when each is 2 * 17 * tan(15°) = 9.11 long, so these three
    // values must change together.
    constexpr float radius = 17, sideLength = 9.1f;
    const Plot ring = level.site("Downs").turned(90);
    level.hour = 16.2f;
    level.goal = {.targets = 22, .shots = 24};

    const Plot sand = ring.block({2 * radius + 1, 0.05f, 2 * radius + 1}, ochrePlaster);
    level.start = sand.at(0, -7);
    hoop(sand, 4, {0.01f, 0.5f}, redMosaic, 16);
    // Turning by half of a side's 30 degrees brings the corners to multiples of 30, where the
    // towers further down stand.
    for (const Plot& side : circle(ring.turned(15), sides, radius)) {
        const Plot parapet = wall(side.at(0, 0.3f), {sideLength, 2.4f}, redRock, {{0, {1.6f, 1.9f}}}, 0.6f);
        // Counted outwards from the ring, the parapet fills 0 to 0.6, this base 0.6 to 4.6, and
        // the outer wall begins at 4.6. The step back of 1.6 starts the seats at 1.0, so that four
        // rows of 0.9 end exactly at that wall.
        const Plot seats = side.at(0, 2.6f).block({sideLength, 2, 4}, sandstone).at(0, -1.6f);
        const Openings arches{{-3, {1.6f, 2.4f}, 4.6f}, {0, {1.6f, 2.4f}, 4.6f}, {3, {1.6f, 2.4f}, 4.6f}};
        grandstand(seats, sideLength, 4, limestone);
        wall(side.at(0, 4.9f), {11.5f, 8}, sandstone, arches, 0.6f);
        panel(parapet, {sideLength, 0.12f, 0.7f}, pearl);
    }
    float delay = 7;
    for (const float angle : {0, -30, 30}) {
        const Plot tower = ring.bearing(angle, radius + 1).block({3.4f, 4.4f, 3.6f}, limestone);
        turret(tower.turned(180), airCannon, 2, {.balls = 12, .firstAfter = delay, .every = 6.9f, .speeds = {5.5f, 8}});
        panel(tower.at(0, -3, -1.82f), {2, 2.8f, 0.04f}, redMosaic)
            .at(0, -2, -0.04f)
            .put(paperTarget, {.scale = 1.4f, .look = rosette});
        delay += 2.3f;
    }
    // Together with 0, -30 and 30 above, these nine angles cover all twelve corners.
    for (const float angle : {-90, -60, 60, 90, -120, 120, 180, 150, -150})
        banner(ring.bearing(angle, radius + 1).block({2.4f, 4.4f, 3.6f}, limestone), blueMosaic);
    for (const Plot& outside : circle(ring, sides, radius + 10)) plant(outside, palm, 1.5f);
    const Placed gun = pillar(sand.at(-0.6f, -5.2f), 0.9f, 0.9f, redRock).put(assaultRifle);
    level.walkthrough.use(gun);
}

// The first three levels use the cannon and the three rubber ones the airCannon.
constexpr Recipe recipes[] = {
    {"Target turret 1", castleGate},    {"Target turret 2", lakeTrap},       {"Target turret 3", galleonRaid},
    {"Target turret rubber 1", tennis}, {"Target turret rubber 2", cascade}, {"Target turret rubber 3", arena},
};

}  // namespace

Recipes turretLevels() {
    return recipes;
}

}  // namespace taltrove::builtin
