// The first levels teach one thing each, and can't be lost by being slow.

#include "content/builtin/Recipes.h"
#include "content/builtin/kit/Scenery.h"
#include "content/builtin/kit/Walls.h"

namespace taltrove::builtin {
namespace {

using namespace thing;
using namespace look;

/// A bottle under a garden arch, straight ahead: click.
void start(Blueprint& level) {
    const Plot garden = level.site("Meadow").at(12, 2);
    level.hour = 9.5f;
    level.start = garden;
    level.goal = {.targets = 1};

    const Plot court = garden.at(0, 8).tiles({6, 4}, terracotta);
    pillar(court, 1.25f, 0.5f, sandstone).put(wineBottle, {.scale = 2.4f});
    wall(garden.at(0, 10.25f), {6, 3.2f}, whitewash, {{-1.9f, {0.8f, 1.4f}, 1}, {1.9f, {0.8f, 1.4f}, 1}}, 0.5f);
    gableRoof(garden.at(0, 3.2f, 10.25f), {6.4f, 0.4f, 1.1f});

    path(garden.at(0, -3), garden.at(0, 6));
    for (const float side : {-1, 1}) {
        pillar(garden.at(side * 3.3f, 5.7f), 1.5f, 0.45f, sandstone).put(lantern).switchedOff();
        fence(garden.at(side * 3.7f, 5.7f), garden.at(side * 11, 5.7f));
        planter(court.at(side * 1.9f, 1.3f), {1.6f, 0.8f}, {floweringBush});
        row(garden.at(side * 1.6f, 1.5f), garden.at(side * 1.6f, 5), 4, {fern, burdock});
        plant(garden, cherryTree, {{side * 6, 9}, {side * 11, 12}});
    }
    bench(garden.at(-4, 4).turned(-30));
    plant(garden, floweringBush, {{4.6f, 4.6f}, {6.5f, 4.4f}, {-7, 4.6f}});
}

constexpr Recipe recipes[] = {
    {"Start", start},
};

}  // namespace

Recipes firstSteps() {
    return recipes;
}

}  // namespace taltrove::builtin
