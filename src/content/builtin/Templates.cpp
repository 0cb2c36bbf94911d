/*
 * Lists the templates as recipes, each made from a function that builds one structure. inTheYard
 * turns such a function into the form that a recipe needs: it builds on the Plain site, measures
 * the outcome and puts the start at a matching distance. A recipe holds a plain function pointer,
 * so the build function is passed as a template argument, not captured.
 */
#include "content/builtin/Recipes.h"
#include "content/builtin/structures/Carousels.h"
#include "content/builtin/structures/Hangars.h"
#include "content/builtin/structures/Houses.h"
#include "content/builtin/structures/Stands.h"
#include "content/builtin/structures/Streetlights.h"

namespace taltrove::builtin {
namespace {

using namespace thing;

/// Builds it in the middle of the template yard, with the builder far enough back to see it whole.
template <auto build>
void inTheYard(Blueprint& yard) {
    const Plot middle = yard.site("Plain");
    build(middle);
    // Has to be measured after build, from the pieces now in the yard. A diagonal of 20 puts the
    // start 3 + 18 = 21 back from the middle.
    Bounds extent;
    for (const Piece& piece : yard.pieces) extent.include(piece.bounds);
    yard.start = middle.at(0, -3 - 0.9f * length(extent.size()));
}

void stockWithBottles(const Plot& board) {
    lineUp(board, 0.4f, {beerBottle, wineBottle, waterBottle, oilBottle}, 1.4f);
}

// The lambdas supply what a bare function name can't: further arguments, default arguments, which
// a call through a function pointer doesn't fill in, or the bottles on a stand.
constexpr Recipe recipes[] = {
    {"Hungar01_objects", inTheYard<stockedHangar>},
    {"Hungar01_empty", inTheYard<emptyHangar>},
    {"Hungar01_openSpace", inTheYard<openHangar>},
    {"Hungar01_onlyWall", inTheYard<hangarWalls>},
    {"House_11x7x1_5", inTheYard<[](Plot plot) { cottage(plot); }>},
    {"House_22x15x2", inTheYard<[](Plot plot) { manor(plot); }>},
    {"streetlight_1", inTheYard<lanternPost>},
    {"streetlight_2", inTheYard<streetlight>},
    {"streetlight_1_2", inTheYard<twinStreetlight>},
    {"Downlight_1", inTheYard<downlight>},
    {"Targets_Group_1", inTheYard<picnicTargets>},
    {"Targets_Group_3", inTheYard<paperTargets>},
    {"target_stand", inTheYard<[](Plot plot) { stockWithBottles(targetStand(plot)); }>},
    {"closed target stand", inTheYard<[](Plot plot) { stockWithBottles(closedStand(plot)); }>},
    {"closed target stand with two lamps", inTheYard<[](Plot plot) { stockWithBottles(lampStand(plot)); }>},
    {"Target stand with door", inTheYard<[](Plot plot) { stockWithBottles(booth(plot, door(0))); }>},
    {"Target stand with window", inTheYard<[](Plot plot) { stockWithBottles(booth(plot, window(0))); }>},
    {"Watchtower", inTheYard<[](Plot plot) { watchtower(plot); }>},
    {"Column_with_three_balls", inTheYard<[](Plot plot) { ballColumn(plot, targetBall); }>},
    {"Column_with_three_balls_rubber", inTheYard<[](Plot plot) { ballColumn(plot, rubberBall); }>},
    {"Carousel_4", inTheYard<bottleCarousel>},
    {"Carousel_3x4", inTheYard<tieredCarousel>},
    {"carousel_crankshaft", inTheYard<[](Plot plot) { crankshaft(plot); }>},
};

}  // namespace

Recipes templates() {
    return recipes;
}

}  // namespace taltrove::builtin
