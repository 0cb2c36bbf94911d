/*
 * Puts up lamps on posts and under a canopy, each switched by `litAfterDark`. The posts share
 * `post`, whose returned top carries the lantern or the arm.
 */
#include "content/builtin/structures/Streetlights.h"

#include "content/builtin/kit/Scenery.h"
#include "content/builtin/kit/Walls.h"

namespace taltrove::builtin {
namespace {

using namespace thing;

constexpr float armThickness = 0.15f;

Plot post(const Plot& plot, float height) {
    constexpr float plinth = 0.4f;
    // The plinth counts towards the height, so the top is at `height` above the plot.
    return plot.block({0.4f, plinth, 0.4f}, look::limestone).fit(steelPost, {0.25f, height - plinth, 0.25f});
}

}  // namespace

void lanternPost(const Plot& plot) {
    post(plot, 2.7f).put(lantern, {.scale = 1.3f}).litAfterDark();
}

void streetlight(const Plot& plot) {
    const Plot top = post(plot, 4.6f);
    // The arm reaches from 0.15 m behind the post's middle to 1.45 m out, so the lamp at 1.3 hangs
    // just inside its end.
    top.at(0.65f, 0).fit(steelRail, {1.6f, armThickness, armThickness});
    top.at(1.3f, 0.04f, 0).hang(pendant, {.scale = 0.9f}).litAfterDark();
}

void twinStreetlight(const Plot& plot) {
    const Plot top = post(plot, 4);
    top.fit(steelRail, {2, armThickness, armThickness});
    // The globes hang 0.15 m in from the ends of the 2 m arm, and slightly above its underside so
    // that no gap shows.
    for (const float side : {-1, 1}) top.at(side * 0.85f, 0.04f, 0).hang(ceilingGlobe, {.scale = 1.3f}).litAfterDark();
}

void downlight(const Plot& plot) {
    constexpr float height = 3;
    for (const float side : {-1, 1}) timber(plot.at(side * 1.5f, 0), {0.16f, height, 0.16f});
    gableRoof(plot.up(height), {3.6f, 0.5f, 1.8f});
    plot.up(height).hang(stripLight).litAfterDark();
}

}  // namespace taltrove::builtin
