#pragma once

#include <cstdint>

namespace taltrove {

/// The time of the running frame, in seconds. Nothing here reads the wall clock, so tools can replace it.
class Clock {
public:
    static constexpr float physicsStep = 0.02f;

    /// Game time since the process started; in a physics step, that step's time.
    static float now() { return float(preciseNow()); }
    static double preciseNow();
    /// Game time since the last frame; in a physics step, `physicsStep`.
    static float delta();
    /// As `now` and `delta`, whatever the speed.
    static double realNow();
    static float realDelta();
    static std::int64_t frame();
    /// How far this frame lies between the last physics step and the next, in 0..1.
    static float physicsBlend();

    /// Game seconds a real second; 0 freezes the game.
    static float speed();
    static void setSpeed(float speed);

    /// Stops the main thread. A virtual clock only jumps ahead.
    static void hold(float seconds);

private:
    friend class Engine;

    static void setVirtual(bool isVirtual);
    static void beginFrame(double realSeconds);
    /// Enters the next physics step that is due, or leaves the last one and returns false.
    static bool nextPhysicsStep();
};

}  // namespace taltrove
