/*
 * Turns the real length of each frame into game time, and that into physics steps of equal size.
 * `beginFrame` moves both clocks on: real time by the full length, game time by a capped length
 * times the speed. After it, `nextPhysicsStep` is called until it returns false, which lets
 * physics catch up. Inside a step, game time reads as that step's time.
 */
#include "engine/scene/Clock.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace taltrove {
namespace {

constexpr double stepSeconds = 0.02;
/// After a hitch the game falls behind instead of leaping.
constexpr double longestFrame = 0.1;

struct {
    double now = 0, delta = 0;
    double realNow = 0, realDelta = 0;
    std::int64_t frame = 0, physicsSteps = 0;
    bool inPhysicsStep = false;
    float speed = 1;
    bool isVirtual = false;
    double heldSeconds = 0;
} state;

double physicsTime() {
    return double(state.physicsSteps) * stepSeconds;
}

}  // namespace

double Clock::preciseNow() {
    return state.inPhysicsStep ? physicsTime() : state.now;
}

float Clock::delta() {
    return state.inPhysicsStep ? physicsStep : float(state.delta);
}

double Clock::realNow() {
    return state.realNow;
}

float Clock::realDelta() {
    return float(state.realDelta);
}

std::int64_t Clock::frame() {
    return state.frame;
}

float Clock::physicsBlend() {
    // With physics at 1.00 and game time at 1.015, this gives 0.75.
    return float(std::clamp((state.now - physicsTime()) / stepSeconds, 0.0, 1.0));
}

float Clock::speed() {
    return state.speed;
}

void Clock::setSpeed(float speed) {
    // A negative speed and NaN both fail the comparison and give 0.
    state.speed = speed > 0 ? std::min(speed, 100.0f) : 0;
}

void Clock::hold(float seconds) {
    if (state.isVirtual)
        state.heldSeconds += seconds;
    else
        std::this_thread::sleep_for(std::chrono::duration<float>{seconds});
}

void Clock::setVirtual(bool isVirtual) {
    state.isVirtual = isVirtual;
}

void Clock::beginFrame(double realSeconds) {
    realSeconds += std::exchange(state.heldSeconds, 0);
    ++state.frame;
    state.realNow += realSeconds;
    state.realDelta = std::min(realSeconds, longestFrame);
    state.delta = state.realDelta * state.speed;
    state.now += state.delta;
}

bool Clock::nextPhysicsStep() {
    // The small allowance keeps rounding in the summed deltas from putting off a step that is just
    // due.
    state.inPhysicsStep = physicsTime() + stepSeconds <= state.now + 1e-9;
    state.physicsSteps += state.inPhysicsStep;
    return state.inPhysicsStep;
}

}  // namespace taltrove
