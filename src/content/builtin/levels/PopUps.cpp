// Levels of paper that shows itself for a moment. They are won by score: the nearer the bull's eye, the more.

#include "content/builtin/Recipes.h"
#include "content/builtin/kit/Machines.h"
#include "content/builtin/kit/Walls.h"
#include "content/builtin/structures/Fair.h"
#include "content/builtin/structures/Streetlights.h"

namespace taltrove::builtin {
namespace {

using namespace thing;
using namespace look;

void vegetableBed(const Plot& plot, Key crop, float scale) {
    const Plot soil = plot.block({1.3f, 0.15f, 7}, brownBrick);
    for (const Plot& spot : abreast(soil.turned(90), 6, 1.15f)) spot.put(crop, {.scale = scale});
}

/// Two targets take turns behind the walls of a kitchen garden.
void kitchenGarden(Blueprint& level) {
    const Plot gate = level.site("Meadow").at(10, -12).turned(-15);
    level.hour = 8.6f;
    level.start = gate.at(0, 1.5f);
    level.goal = {.score = 120, .shots = 32, .seconds = 75};

    path(gate.at(0, -2), gate.at(0, 17.5f));
    for (const float side : {-1, 1}) {
        fence(gate.at(side * 1.1f, 3), gate.at(side * 9, 3));
        gardenWall(gate.at(side * 4.6f, 13), {7, 1.15f}, warmRubble);
        popUp(gate.at(side * 3.6f, 13.8f).block({1.8f, 0.6f, 1.1f}, warmRubble), side < 0 ? redRings : greenRings, 1.8f,
              {.firstAfter = 4.5f + side * 2.5f, .up = 4, .down = 5.5f});
        vegetableBed(gate.at(side * 2.2f, 8), seedling, 1.5f);
        vegetableBed(gate.at(side * 4.6f, 8), thistle, 1);
        plant(gate, appleTree, {{side * 9.5f, 11}, {side * 9, 18}, {side * 14, 15}}, 1.15f);
    }
    const Plot barn = gate.at(0, 22);
    const Sides sides{.front = {window(-3, 2.4f), {0, {2.6f, 2.9f}}, window(3, 2.4f)}};
    pitchedRoof(room(barn, {10, 4, 8}, darkRedBrick, sides), {10, 2.6f, 8}, darkRedBrick, slates);
    barn.at(0.4f, 1).turned(15).put(crate).put(slattedCrate);
    barn.at(-5.8f, -3).put(waterTank);
    level.walkthrough.raiseSights();
}

struct Shop {
    float x;
    Name wallLook;
    Name awningColour;
    float storeyHeight;  ///< Of the floor on which its target waits.
    float firstAfter;
};

/// A two-storey house front with a gap, on either floor, in which a target shows.
void shopFront(const Plot& street, const Shop& shop) {
    constexpr Vec3 size{5, 3, 4};
    const Plot plot = street.at(shop.x, size.z / 2);
    const Opening gap{0, {1.9f, 1.8f}, 0.8f};
    const bool isUpstairs = shop.storeyHeight > 0;
    const Openings shut{door(-1.2f, bracedDoor), glazing(0.9f, {1.8f, 1.3f})}, casements{window(-1.2f), window(1.2f)};
    const Plot upper = room(plot, size, shop.wallLook, {.front = isUpstairs ? shut : Openings{gap}})
                           .block({size.x, 0.2f, size.z + 0.3f}, limestone);
    const Plot eaves = room(upper, size, shop.wallLook, {.front = isUpstairs ? Openings{gap} : casements});
    gableRoof(eaves, {size.x, isUpstairs ? 1.9f : 1.2f, size.z + 0.6f}, isUpstairs ? clayTiles : slates);
    if (isUpstairs) awning(plot.at(0, -size.z / 2 - 0.8f), {4.6f, 2.4f, 1.5f}, shop.awningColour);

    const Plot stand = timber((isUpstairs ? upper : plot).at(0, -1.3f), {1.6f, 0.2f, 0.8f});
    popUp(stand, silhouette, 1.7f, {.firstAfter = shop.firstAfter, .up = 3, .down = 11.5f});
    stand.at(0, -0.2f, 2.4f).block({4.4f, size.y, 0.1f}, slate);
}

/// At dusk, five figures show in turn at the windows of a street, between lamps that are better not hit.
void highStreet(Blueprint& level) {
    constexpr Shop shops[] = {
        {-10, orangeBrick, greenMosaic, 3.2f, 8}, {-5, bluePlaster, nullptr, 0, 5},
        {0, whiteBrick, redMosaic, 3.2f, 2},      {5, ochrePlaster, nullptr, 0, 11},
        {10, redBrick, blueMosaic, 3.2f, 14},
    };
    const Plot square = level.site("Meadow").at(-14, 0).turned(90);
    level.hour = 18.25f;
    level.start = square;
    level.goal = {.score = 140, .shots = 40, .seconds = 80};

    const Plot cobbled = square.at(0, 6).tiles({28, 16}, gravel);
    const Plot pavement = square.at(0, 17.5f).block({28, 0.15f, 7}, limestone);
    for (const Shop& shop : shops) shopFront(pavement.at(0, -1), shop);
    for (const Plot& post : abreast(pavement.at(0, -3.1f), 4, 5)) lanternPost(post);
    for (const float side : {-1, 1}) {
        planter(cobbled.at(side * 3.4f, -1.5f), {3, 0.8f}, {floweringBush, shrub}, sandstone);
        bench(cobbled.at(side * 7.5f, 3).turned(side * 30));
        plant(square, greenMaple, {{side * 16, 15}, {side * 16.5f, 8}});
    }
    level.walkthrough.raiseSights();
}

/// Two standing stones and a lintel, with a target between them.
void trilithon(const Plot& plot, float scale, const Rhythm& rhythm) {
    const Plot mound = plot.block(Vec3{2.6f, 0.35f, 1.6f} * scale, slate);
    for (const Plot& side : abreast(mound, 2, 1.7f * scale)) side.block(Vec3{0.55f, 1.7f, 0.5f} * scale, mossyStone);
    mound.up(1.7f * scale).block(Vec3{2.5f, 0.4f, 0.6f} * scale, mossyStone);
    popUp(mound, redRings, scale, rhythm);
    plant(plot.at(1.9f * scale, 0), crag, 0.4f * scale);
    plant(plot.at(-1.8f * scale, -1), boulder, 0.5f * scale);
}

/// From a hide on the moor, with a telescopic sight: four targets in stone gates, ever farther away.
void stoneGates(Blueprint& level) {
    const Plot moor = level.site("Moor").at(-35, 0).turned(80);
    level.hour = 15;
    level.goal = {.score = 160, .shots = 8, .seconds = 90, .ticket = 20};

    const Plot hide = deck(moor.block({5, 2.4f, 5}, fieldstone), {5.4f, 5.4f});
    stairs(moor.at(0, -7.7f), {1.6f, 2.5f, 5}, fieldstone);
    level.start = hide;
    fence(hide.at(-2.6f, 2.6f), hide.at(2.6f, 2.6f));
    for (const float side : {-1, 1}) fence(hide.at(side * 2.6f, -2.6f), hide.at(side * 2.6f, 2.45f));
    const Placed rifle = hide.at(-0.7f, 1.7f).put(crate).put(marksmanRifle).loadedWith(40);

    constexpr Vec2 gates[] = {{-17, 32}, {13, 46}, {-5, 62}, {4, 84}};  // bearing and distance
    for (float delay = 5; const Vec2 gate : gates) {
        trilithon(moor.bearing(gate.x, gate.y), 1.6f + gate.y / 45, {.firstAfter = delay, .up = 4.5f, .down = 13});
        delay += 4.5f;
    }
    scatter(moor.at(0, 20), {36, 20}, 22, {dryBurdock, thistle, boulder, shrub});
    scatter(moor.at(-30, 50), {20, 50}, 9, {pine, youngSpruce, bareElm});
    scatter(moor.at(32, 50), {20, 50}, 9, {blueSpruce, crag, pine});
    level.walkthrough.use(rifle).raiseSights();
}

constexpr Recipe recipes[] = {{"pop_up_2", kitchenGarden}, {"pop_up_5", highStreet}, {"pop_up_4", stoneGates}};

}  // namespace

Recipes popUpLevels() {
    return recipes;
}

}  // namespace taltrove::builtin
