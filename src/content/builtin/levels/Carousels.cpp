// The last levels: a fair by day, the same fair by night, and the ride above it.

#include "content/builtin/structures/Carousels.h"
#include "content/builtin/Recipes.h"
#include "content/builtin/kit/Machines.h"
#include "content/builtin/kit/Walls.h"
#include "content/builtin/structures/Fair.h"
#include "content/builtin/structures/Skyway.h"
#include "content/builtin/structures/Stands.h"

namespace taltrove::builtin {
namespace {

using namespace thing;
using namespace look;

/// Stalls, flags and trees round a paved square, whose middle is left free. Returns its paving.
Plot fairground(const Plot& centre, Name paving) {
    const Plot square = centre.tiles({28, 30}, paving);
    const Name colours[] = {blueMosaic, goldMosaic, greenMosaic, redMosaic};
    for (int index = 0; const float angle : {-100, -58, 58, 100}) {
        const Plot counter = stall(square.bearing(angle, 11.5f), colours[index++]);
        display(abreast(counter, 3, 1.1f), {index % 2 ? beachBall : carton, slattedCrate}, 0.8f);
    }
    for (const float side : {-1, 1}) {
        bunting(square.at(side * 13, 3), square.at(side * 4, 13), 5.5f);
        banner(square.at(side * 2.4f, 14), side < 0 ? redMosaic : blueMosaic, 7);
        planter(square.at(side * 6.5f, -6.5f), {3, 0.9f}, {floweringBush}, sandstone);
        bench(square.at(side * 9.5f, -6).turned(side * 40));
    }
    row(centre.at(-20, 19), centre.at(20, 19), 7, {linden, cherryTree, elm});
    plant(centre, cherryTree, {{-18, 6}, {18, 7}, {-18, -4}, {18, -3}}, 1.2f);
    return square;
}

/// Four bottles go round, and two boards hide them for part of the way.
void fourBottles(Blueprint& level) {
    const Plot square = fairground(level.site("Plain").at(0, 40), octagons);
    level.hour = 13.5f;
    level.start = square.at(0, -11.5f);
    level.goal = {.targets = 4, .shots = 9, .seconds = 45};

    bottleCarousel(square);
    for (const float side : {-1, 1})
        panel(square.at(side * 2.5f, -4.4f), {1, 2.9f, 0.1f}, blueMosaic)
            .at(0, -1.2f, -0.07f)
            .put(paperTarget, {.scale = 0.9f, .look = dartboard});
    for (const float angle : {-40, -20, 0, 20, 40})
        panel(square.bearing(angle, 7.5f).block({2.6f, 4, 0.2f}, whitewash), {2.6f, 0.5f, 0.3f}, goldMosaic);
}

/// Twelve targets on three decks, by floodlight.
void threeDecks(Blueprint& level) {
    const Plot square = fairground(level.site("Plain").at(-20, -10).turned(-70), flagstones);
    level.hour = 18.5f;
    level.start = square.at(0, -14.5f);
    level.goal = {.targets = 12, .shots = 28, .seconds = 60};

    tieredCarousel(square);
    for (const float angle : {-150, 150, -60, 60}) square.bearing(angle, 8).put(floorLight, {.scale = 1.5f});
    for (const float angle : {-100, -58, 58, 100}) square.bearing(angle, 11.5f).up(2.95f).hang(cagedBulb);
}

/// A great cross, with a carousel of four gems at each end and a star above its hub.
void skyCarousel(const Plot& top) {
    struct Car {
        Key gem;
        Name colour;
    };
    constexpr Car cars[] = {{ruby, pearl}, {sapphire, goldMosaic}, {emerald, pearl}, {goldStar, blueMosaic}};
    const Plot hub = turntable(top, 7, 2.4f);
    for (int index = 0; const Plot& end : spokes(hub, 4, 7.5f, redMosaic, 1.8f)) {
        const Car& car = cars[index++];
        display(spokes(turntable(end, -14), 4, 2.3f, car.colour), {car.gem}, 2.3f);
    }
    const Plot spire = column(hub.up(0.54f), 6, 0.8f);
    for (const Plot& arm : circle(spire.up(-1.2f), 4, 1.4f)) timber(arm, {0.08f, 0.08f, 2.4f});
    hoop(spire.up(-1.45f), 2.6f, {0.6f, 0.06f}, redMosaic);
    spire.put(goldStar, {.scale = 5});
}

/// The finale, high above the valley at sunset: seventeen jewels on five carousels, and a salute of balls that are
/// lost once they fall past the terraces. The jewels turn slowly enough to follow, all but one of them win, and every
/// ball hit makes up for another that is missed; the rifle lies on a rest at the parapet, pointing at them.
void carouselInSky(Blueprint& level) {
    constexpr float bend = -24;
    const std::vector<Plot> landings = skyStairs(level.site("Plain").at(-20, 30).turned(290), 10, bend);
    const Plot terrace = landings.back().turned(-bend);
    level.hour = 17.3f;
    level.start = terrace.at(0, -0.6f);
    level.goal = {.targets = 16, .shots = 24, .seconds = 130};

    for (const float side : {-90, 0, 90}) gardenWall(terrace.bearing(side, 2), {3.5f, 0.6f}, sandstone);
    for (const float side : {-1, 1}) pillar(terrace.at(side * 2, 2), 0.7f, 0.4f, sandstone);
    const Placed rifle =
        pillar(terrace.at(-0.5f, 1.1f), 0.9f, 0.7f, sandstone).turned(-65).put(battleRifle).loadedWith(90);

    const Plot stage = terrace.at(0, 0.2f, 21);
    skyTerrace(stage, 7);
    skyCarousel(stage);
    for (const float side : {-1, 1}) {
        const Plot battery = stage.at(side * 14.5f, -0.5f, 2);
        skyTerrace(battery, 5);
        turret(battery.turned(side * -140), airCannon, 2.8f,
               {.balls = 13, .firstAfter = 10 + side * 2, .every = 8.3f, .speeds = {8.5f, 10}});
        banner(battery.at(side * 2, 2), redMosaic, 8);
        skyTerrace(stage.at(side * 9, -4, -4), 4);
        paperOnPosts(stage.at(side * 9, -4, -4), rosette, 2);
    }
    fairground(stage.onGround(), octagons);
    level.walkthrough.use(rifle);
}

constexpr Recipe recipes[] = {
    {"Carousel_4_bottle", fourBottles},
    {"Carousel_3х4", threeDecks},
    {"Carousel_in_sky", carouselInSky},
};

}  // namespace

Recipes carouselLevels() {
    return recipes;
}

}  // namespace taltrove::builtin
