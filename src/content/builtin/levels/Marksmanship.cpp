// Levels of standing targets that ask for more than hitting: for speed, for precision, or for thought.

#include "content/builtin/Recipes.h"
#include "content/builtin/kit/Walls.h"
#include "content/builtin/structures/Fair.h"
#include "content/builtin/structures/Houses.h"
#include "content/builtin/structures/Stands.h"
#include "content/builtin/structures/Streetlights.h"

namespace taltrove::builtin {
namespace {

using namespace thing;
using namespace look;

/// Three crammed shelves under an awning.
void marketStand(const Plot& plot, Name colour, Keys low, Keys middle, Keys high) {
    awning(plot, {6, 3.5f, 3}, colour);
    plot.at(0, 1.36f).block({5.6f, 4.2f, 0.1f}, ochrePlaster);
    display(abreast(shelf(plot.at(0, -1), 5.4f, 0.6f), 7, 0.75f), low, 1.35f);
    display(abreast(shelf(plot, 5.4f, 1.35f), 7, 0.75f), middle, 2.2f);
    display(abreast(shelf(plot.at(0, 1), 5.4f, 2.2f), 6, 0.85f), high, 2.6f);
}

/// A harvest market of sixty wares, and far too little time to aim at each.
void forMachineGun(Blueprint& level) {
    const Plot square = level.site("Meadow").at(-4, -8);
    level.hour = 14;
    level.start = square;
    level.goal = {.targets = 48, .shots = 8, .seconds = 75};

    const Plot paving = square.at(0, 8).tiles({24, 13}, flagstones);
    path(square.at(0, -4), square.at(0, 1.5f), 4, flagstones);
    const Placed gun = paving.at(-0.3f, -6.1f).put(crate, {.scale = 1.1f}).put(machineGun).loadedWith(450);
    paving.at(-1.5f, -6).turned(15).put(armyBox).put(ammoBox);

    marketStand(square.up(0.05f).bearing(-33, 11.5f), greenMosaic, {sadPumpkin, laughingPumpkin},
                {cerealBox, juiceCarton}, {oilBottle, waterBottle});
    marketStand(square.up(0.05f).bearing(0, 12), redMosaic, {grinningPumpkin, startledPumpkin}, {skittle},
                {wineBottle, beerBottle});
    marketStand(square.up(0.05f).bearing(33, 11.5f), blueMosaic, {wickedPumpkin, grinningPumpkin},
                {ruby, sapphire, emerald}, {juiceCarton, wineBottle});
    for (const float side : {-1, 1}) {
        bunting(square.at(side * 12.3f, 5), square.at(side * 0.2f, 15), 6);
        paving.at(side * 8.6f, -2).turned(side * 25).put(pallet).put(slattedCrate);
        plant(square, orangeMaple, {{side * 8, 18}, {side * 16, 11}}, 1.2f);
        plant(square, yellowMaple, {{side * 14, 17}, {side * 2.5f, 21}}, 1.3f);
    }
    level.walkthrough.use(gun);
}

/// A shooting club. Only the score counts, and the second bottle ends the game: they are best left for last.
void paperAndBottles(Blueprint& level) {
    const Plot line = level.site("Range").at(0, -8);
    level.hour = 8.3f;
    level.start = line;
    level.goal = {.targets = 2, .score = 70, .shots = 16};

    awning(deck(line.at(0, 0.4f), {7, 4}).turned(180), {7, 2.9f, 4}, greenMosaic);
    const Plot counter = shelf(line.at(0, 0.1f, 1.9f), 6.2f, 0.9f);
    counter.at(-1.3f, 0).put(thermos);
    counter.at(-1.05f, -0.08f).put(mug);
    counter.at(1.9f, 0).turned(8).put(ammoBox, {.scale = 0.7f});

    const Plot butts = line.at(0, 15);
    wall(butts.at(0, 1.2f), {13, 3.4f}, ochrePlaster, {}, 0.5f);
    gableRoof(butts.at(0, 3.4f, 1.2f), {13.4f, 0.5f, 1.3f}, slates);
    const Name faces[] = {blackRings, redRings, greenRings};
    std::vector<Placed> sheets;
    for (const Plot& lane : abreast(butts, 3, 4)) {
        sheets.push_back(paperOnPosts(lane, faces[sheets.size()], 1.3f, 1.7f));
        path(lane.at(0, -12.4f), lane.at(0, 0.9f), 1.2f);
    }
    for (const Plot& post : abreast(butts, 2, 4)) pillar(post, 1.2f, 0.4f, limestone).put(wineBottle, {.scale = 2.2f});
    for (const float side : {-1, 1}) {
        fence(line.at(side * 6.6f, 1), butts.at(side * 6.6f, 0.8f));
        row(line.at(side * 9, 6), line.at(side * 9, 21), 4, {birch});
        row(line.at(side * 5.7f, 6), line.at(side * 5.7f, 14), 4, {fern, shrub}, 0.7f);
        banner(butts.at(side * 7.1f, 1), greenMosaic, 6);
    }

    level.walkthrough.raiseSights();
    for (int round = 0; round < 3; ++round)
        for (const Placed& sheet : sheets) level.walkthrough.shoot(sheet);
}

/// Ten pumpkins in and on two houses by the sea, against the clock.
void twoHouses(Blueprint& level) {
    const Plot lane = level.site("Bay").at(30, -45).turned(115);
    const Plot big = lane.at(-15, 26).turned(-60), small = lane.at(11, 19).turned(60);
    level.hour = 16.2f;
    level.start = lane;
    level.goal = {.targets = 10, .shots = 24, .seconds = 180};

    const Floors hall = manor(big, pinkBrick), home = cottage(small, yellowBrick);
    for (const float x : {-8.5f, -5.f, 5.f, 8.5f})
        hall.upper.at(x, -6.7f).put(drawers, {.scale = 1.15f}).put(grinningPumpkin, {.scale = 1.7f});
    hall.ground.at(-2.2f, -1).put(stool).put(wickedPumpkin);
    big.at(2, 3.8f, -9.86f).put(laughingPumpkin, {.scale = 1.5f});
    home.ground.at(3.2f, 0.75f, -0.6f).put(sadPumpkin);
    home.upper.at(-4.6f, 0).turned(-90).put(cabinet).put(startledPumpkin);
    home.upper.at(4.6f, 2.4f).put(wickedPumpkin, {.scale = 1.3f});
    pillar(lane.at(1.9f, 9), 1.3f, 0.5f, whitewash).put(laughingPumpkin);

    path(lane.at(0, -4), lane.at(0, 40), 3);
    path(big.at(0, -7.5f).up(-0.01f), big.at(0, -16).up(-0.01f), 2, terracotta);
    path(small.at(-1, -3.5f).up(-0.01f), small.at(-1, -12).up(-0.01f), 1.4f, terracotta);
    for (const float side : {-1, 1}) {
        fence(lane.at(side * 1.9f, 2), lane.at(side * 1.9f, 8.6f));
        planter(big.at(side * 7, -8.4f), {5, 1}, {floweringBush, shrub});
        plant(lane, floweringBush, {{side * 3.6f, 5.5f}, {side * 6, 7}}, 0.7f);
    }
    streetlight(lane.at(-2, 12));
    bench(small.at(3, -4.1f));
    plant(lane, palm, {{4, 30}, {-3, 41}, {7, 39}, {19, 12}, {-17, 10}}, 1.2f);

    Walkthrough& way = level.walkthrough;
    way.shootAllInSight().walk(lane.at(0, 12.5f)).walk(big.at(0, -17)).shootAllInSight();
    way.walk(big.at(0, -8.8f)).use(big.at(0, 1.2f, -7.4f)).walk(big.at(0, -5)).shootAllInSight().walk(big.at(0, -12));
    way.walk(small.at(-1, -4.9f)).use(small.at(-1, 1.2f, -3.4f)).walk(small.at(-1, -1)).shootAllInSight();
    way.walk(small.at(-0.1f, 1.6f)).walk(small.at(-0.1f, 2.9f)).walk(small.at(-4.9f, 2.7f)).walk(small.at(-4.5f, 1.2f));
    way.shootAllInSight().walk(small.at(-0.8f, 0)).use(home.upper.at(0.5f, 1.2f, 0)).walk(small.at(4, 0));
}

/// What is left of a temple's row of columns: some stand, and carry their beam; some are stumps.
void ruinedColonnade(const Plot& plot, int standing, int stumps) {
    constexpr float gap = 3.2f, height = 5;
    for (int index = 0; index < standing + stumps; ++index) {
        const Plot foot = plot.at(0, gap * float(index));
        if (index < standing) {
            column(foot, height, 0.7f);
            continue;
        }
        panel(foot.block({1.1f, 0.35f, 1.1f}, limestone).turned(25), {0.6f, index % 2 ? 0.8f : 1.9f, 0.6f}, pearl);
        foot.at(0.2f, -1.1f).put(fern, {.scale = 0.7f});
    }
    const float span = gap * float(standing - 1);
    plot.at(0, height, span / 2).block({0.8f, 0.6f, span + 1.2f}, limestone);
}

/// A sunken temple. Whoever shoots the lowest ball first has to chase the others.
void ballsOnColumn(Blueprint& level) {
    const Plot shore = level.shore(level.site("Lakeside")).at(0, 0.6f, -3);
    level.hour = 9;
    level.goal = {.targets = 3, .shots = 5, .seconds = 60};

    const Plot causeway = shore.at(0, -3.5f, 6).block({10, 3.5f, 18}, limestone).tiles({3, 18}, blueFlowers);
    level.start = causeway.at(0, -6);
    ruinedColonnade(shore.at(-4.2f, 7.6f), 3, 0);
    ruinedColonnade(shore.at(4.2f, 14).turned(180), 2, 2);
    gardenWall(causeway.at(0, 8.7f), {6, 0.8f}, limestone);
    for (const float side : {-1, 1}) {
        planter(shore.at(side * 2.5f, 4.5f).turned(90), {2.4f, 0.8f}, {floweringBush}, limestone);
        plant(shore, willow, {{side * 13, -2}});
        scatter(shore.at(side * 8, 6), {5, 5}, 7, {reed}, 1.6f);
    }

    const Plot islet = shore.at(0, -4.5f, 27).block({7, 4.3f, 7}, mossyStone).block({5, 0.4f, 5}, limestone);
    const std::vector<Placed> balls = ballColumn(islet, targetBall, 6.5f);
    for (const Vec2 place : {Vec2{-9, 33}, {10, 28}, {14, 36}})
        column(shore.at(place).onGround().up(-0.2f), 6.5f, 0.8f);
    for (const Placed& ball : balls) level.walkthrough.shoot(ball);
}

/// Three balls and two bullets. From the belvedere they are in line.
void ballsInLine(Blueprint& level) {
    constexpr float height = 6.2f;
    const Plot park = level.site("Plain").at(-60, 30);
    const Plot monument = park.at(-3, 21);
    level.hour = 15.5f;
    level.start = park;
    level.goal = {.targets = 3, .shots = 2, .seconds = 120};

    const Plot court = monument.tiles({10, 10}, octagons);
    const Plot beam = column(court, height - 0.4f, 1.2f).block({7, 0.35f, 0.9f}, limestone);
    std::vector<Placed> balls;
    for (const Plot& seat : abreast(beam, 3, 2.9f)) balls.push_back(seat.put(targetBall, {.scale = 1.9f}));

    const Plot belvedere = monument.at(15, 0), foot = belvedere.at(0, -12);
    const Plot lookout = belvedere.block({4, height - 1.2f, 4}, pinkBrick);
    stairs(foot, {2.4f, height - 1.2f, 10}, limestone);
    lookout.tiles({4, 0.8f}, redMosaic);
    for (const Plot& corner : circle(lookout.turned(45), 4, 2.4f)) pillar(corner.turned(45), 2.8f, 0.3f, whitewash);
    pitchedRoof(lookout.up(2.8f), {4, 1.2f, 4}, whitewash, slates);

    path(park.at(0, -2), park.at(0, 16), 2.4f);
    path(park.at(1.2f, 7.8f), foot.at(1.2f, -1.2f), 2.4f);
    signpost(park.at(2.2f, 5.8f));
    for (const Plot& corner : circle(court.turned(45), 4, 5.2f)) planter(corner, {2.4f, 1}, {floweringBush});
    row(park.at(-2.6f, 4), park.at(-2.6f, 14), 5, {roundBush}, 0.6f);
    row(park.at(2.6f, 11), park.at(8.6f, 11), 4, {berryBush}, 0.7f);
    row(monument.at(-9, 12), monument.at(9, 12), 4, {crimsonMaple, orangeMaple});
    plant(monument, poplar, {{-14, 8}, {-18, 10}, {14, 10}, {19, 9}});
    bench(park.at(-5, 9).turned(-70));
    plant(park, linden, {{-14, 15}});

    level.walkthrough.walk(park.at(0, 7.8f)).walk(foot.at(0, -1.2f)).walk(lookout.at(0, 0.2f)).shoot(balls[1]);
}

/// A shaft on stilts, in which a ball waits out of sight on a pane. Returns the part of the pane that sticks out.
Plot hopper(const Plot& plot, float height, Name colour) {
    constexpr float width = 2.2f, skirt = 1, tongue = 1.7f;
    for (const Plot& leg : circle(plot.turned(45), 4, 1.75f)) leg.turned(45).fit(steelPost, {0.3f, height + 1, 0.3f});
    const Plot mouth = plot.up(height);
    for (const Plot& side : circle(mouth, 4, width / 2)) panel(side, {width - 0.1f, 2.2f, 0.1f}, colour);
    gableRoof(mouth.up(2.2f), {2.7f, 0.8f, 2.7f}, slates);
    const Placed floor =
        mouth.at(0, skirt, -tongue / 2).fit(levelPane, {1.8f, 0.3f, width + tongue - 0.2f}, {.look = stainedGlass});
    floor.at(0, tongue / 2).put(rubberBall, {.scale = 1.5f, .look = red});
    plot.fit(spottedSlab, {2.1f, 0.1f, 2.1f});
    return floor.at(0, -width / 2);
}

/// A ball works: break the pane that sticks out of each hopper, and catch the ball that drops at the top of a bounce.
void rubberBalls(Blueprint& level) {
    const Plot yard = level.site("Plain").at(60, -20).turned(20);
    level.hour = 11.5f;
    level.start = yard;
    level.goal = {.targets = 3, .shots = 14, .seconds = 45};

    const Plot floor = yard.at(0, 12).block({26, 0.1f, 22}, concrete);
    const Plot works = floor.at(0, 15).up(-0.1f);
    const Openings front{glazing(-8, {3, 2}, 2), glazing(-3.5f, {3, 2}, 2), door(0, serviceDoor),
                         glazing(3.5f, {3, 2}, 2), glazing(8, {3, 2}, 2)};
    pitchedRoof(room(works, {24, 5, 8}, yellowBrick, {.front = front}), {24, 2.2f, 8}, yellowBrick, slates);
    works.at(13.2f, -2).block({1.8f, 14, 1.8f}, darkRedBrick).block({2.2f, 0.5f, 2.2f}, concrete);
    railings(floor.at(-9, -7), floor.at(9, -7));
    display(abreast(floor.at(-10, 2).turned(70), 3, 0.75f), {blueDrum, redDrum});
    floor.at(10.5f, 3).turned(-20).put(pallet).put(waterTank);
    floor.at(9.5f, -1).turned(15).put(crate).turned(20).put(carton);
    display(abreast(floor.at(-5.5f, 10).put(longCrate), 2, 0.6f), {carton});
    plant(yard, pine, {{-17, 18}, {-20, 27}, {19, 17}, {22, 26}});

    struct Drop {
        Vec2 place;
        float height;
        Name colour;
    };
    for (const Drop drop : {Drop{{-5.5f, 3}, 4, greenMosaic}, {{0, 4}, 5.2f, redMosaic}, {{5.5f, 3}, 4, blueMosaic}})
        level.walkthrough.shoot(hopper(floor.at(drop.place), drop.height, drop.colour));
}

constexpr Recipe recipes[] = {
    {"For machine gun", forMachineGun},         {"Three paper targets and two bottles", paperAndBottles},
    {"Three_balls_on_a_column", ballsOnColumn}, {"Three_balls_on_a_column_2", ballsInLine},
    {"Three_rubber_balls", rubberBalls},        {"Two_houses", twoHouses},
};

}  // namespace

Recipes marksmanship() {
    return recipes;
}

}  // namespace taltrove::builtin
