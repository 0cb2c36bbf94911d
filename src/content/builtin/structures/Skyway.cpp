/*
 * Raises stairs into the air as a chain of flights and landings. `skyStairs` takes each flight's
 * far edge as the near edge of a landing, has `skyTerrace` build it, and starts the next flight
 * from the turned landing.
 */
#include "content/builtin/structures/Skyway.h"

#include "content/builtin/structures/Fair.h"

namespace taltrove::builtin {
namespace {

constexpr int stepsInFlight = 18;
constexpr float rise = 0.22f, tread = 0.4f, stairWidth = 2.6f, landingWidth = 4.4f;

/// Returns the far edge of its last step.
Plot flight(const Plot& foot) {
    // 18 steps of 0.22 by 0.4 m climb 3.96 m over 7.2 m.
    constexpr float height = rise * stepsInFlight, length = tread * stepsInFlight;
    for (int step = 0; step < stepsInFlight; ++step)
        foot.at(0, rise * float(step), tread * (float(step) + 0.5f)).block({stairWidth, rise, tread}, look::limestone);
    // The boards at the sides follow the same slope, about 28.8 degrees and 8.2 m long here, so
    // they change with the step sizes.
    const Style slope{.look = look::goldMosaic, .tilt = {-degrees(std::atan2(height, length)), 0, 0}};
    for (const Plot& side : abreast(foot.at(0, -0.25f, length / 2), 2, stairWidth + 0.2f))
        side.fit(thing::floorTile, {0.2f, 0.9f, std::hypot(height, length)}, slope);
    return foot.at(0, height, length);
}

}  // namespace

std::vector<Plot> skyStairs(const Plot& foot, int flights, float bend) {
    constexpr float overlap = 0.6f;  // a turned flight starts on the landing, so that no gap opens
    std::vector<Plot> landings;
    Plot next = foot;
    for (int index = 0; index < flights; ++index) {
        const Plot landing = flight(next).at(0, landingWidth / 2);
        skyTerrace(landing, landingWidth);
        // Turned only after the terrace is built, which thus stays square to the flight that
        // arrives while the next one leaves at the bend.
        landings.push_back(landing.turned(bend));
        next = landings.back().at(0, landingWidth / 2 - overlap);
    }
    return landings;
}

void skyTerrace(const Plot& top, float width) {
    constexpr float course = 0.45f;
    // Three courses, narrower downwards, hang below the plot, so that the marble's top is level
    // with it.
    panel(top.up(-course), {width, course, width}, look::marble);
    panel(top.up(-2 * course), {0.8f * width, course, 0.8f * width}, look::goldMosaic);
    top.up(-3 * course).block({0.55f * width, course, 0.55f * width}, look::limestone);
    // Starts one course below the ground, so that no gap shows under the pier on uneven land.
    const Plot ground = top.onGround().up(-course);
    const float pier = 0.3f * width;
    // Ends under the lowest course. For a top at 3.96 m over ground at 0, it runs 3.06 m from
    // -0.45 to 2.61.
    ground.block({pier, top.position().y - ground.position().y - 3 * course, pier}, look::limestone);
    ground.block({1.6f * pier, 3 * course, 1.6f * pier}, look::sandstone);
}

}  // namespace taltrove::builtin
