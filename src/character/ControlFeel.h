#pragma once

#include <cmath>

#include "engine/scene/Clock.h"

namespace taltrove {

/// Two taps closer together than this, in seconds, are a double tap.
inline constexpr float doubleTapTime = 0.4f;

inline bool isBeyondDeadBand(float axisValue) {
    return std::abs(axisValue) > 0.001f;
}

inline float secondsSince(float time) {
    return Clock::now() - time;
}

/// Whether an action that was last accepted at `lastTime` may happen again; if so, notes that it does now.
inline bool acceptAfter(float interval, float& lastTime) {
    if (secondsSince(lastTime) < interval) return false;
    lastTime = Clock::now();
    return true;
}

/// A held key or stick looks around by this many steps a second, whatever the frame rate.
inline constexpr float lookStepsPerSecond = 60;

/// This frame's share of such a step.
inline float frameShare() {
    return Clock::delta() * lookStepsPerSecond;
}

}  // namespace taltrove
