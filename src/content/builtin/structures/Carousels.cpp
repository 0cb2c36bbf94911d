#include "content/builtin/structures/Carousels.h"

#include "engine/scene/SceneObject.h"
#include "play/QdiCaruselBehaviour.h"

namespace taltrove::builtin {
namespace {

using namespace thing;

constexpr float armThickness = 0.12f, armWidth = 0.26f;

Plot plinth(const Plot& plot) {
    return plot.block({1.8f, 0.15f, 1.8f}, look::limestone);
}

}  // namespace

Plot spinner(const Plot& plot, float speed) {
    constexpr float settingPerDegree = 2;
    return plot.put(carouselCube)
        .adjust(
            [speed](SceneObject& cube) { cube.get<QdiCaruselBehaviour>()->rotationSpeed = speed * settingPerDegree; })
        .turning();
}

Plot fourArms(const Plot& hub, float reach, Keys things, float scale) {
    constexpr float boss = 0.5f, overhang = 0.2f;
    const float length = reach + overhang - boss / 2;
    for (int arm = 0; arm < 4; ++arm) {
        const Plot outwards = hub.turned(90 * float(arm));
        timber(outwards.at(0, (boss + length) / 2), {armWidth, armThickness, length});
        outwards.at(0, armThickness, reach).turned(180).put(things.begin()[arm % std::ssize(things)], {.scale = scale});
    }
    return hub.block({boss, 2 * armThickness, boss}, look::limestone);
}

void carousel(const Plot& plot, Keys things, float speed, float scale) {
    fourArms(spinner(plinth(plot), speed), 2, things, scale);
}

void tieredCarousel(const Plot& plot, float speed) {
    // A tier's speed adds to that of the one it stands on.
    const Plot first = fourArms(spinner(plinth(plot), speed), 3, {wineBottle, oilBottle}, 1.8f);
    const Plot second = fourArms(spinner(first, -2 * speed), 2.3f, {sodaCan, soupTin}, 3);
    fourArms(spinner(second, 2.5f * speed), 1.6f, {goldStar}, 1.1f);
}

void crankshaftCarousel(const Plot& plot, float speed) {
    constexpr float crank = 1.6f;
    Plot bearing = plinth(plot);
    for (const Key gem : {ruby, sapphire}) {
        const Plot arm = timber(spinner(bearing, speed), {2 * crank + 1, armThickness, 0.9f});
        arm.at(-crank, 0).put(gem, {.scale = 1.3f});
        bearing = arm.at(crank, 0).turned(120);
        speed *= -1.5f;
    }
    const Plot top = timber(spinner(bearing, speed), {2 * crank + 0.4f, armThickness, armWidth});
    top.at(-crank, 0).put(emerald, {.scale = 1.3f});
    top.at(crank, 0).put(goldStar, {.scale = 1.3f});
}

}  // namespace taltrove::builtin
