#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace taltrove {

/// What a routine can `co_await`. It wakes after the frame steps of a later frame.
struct Wait {
    double seconds = 0;
    bool isRealTime = false;
};
inline Wait nextFrame() {
    return {};
}
inline Wait waitSeconds(float seconds) {
    return {seconds};
}
/// Also passes while game time is frozen.
inline Wait waitRealSeconds(float seconds) {
    return {seconds, true};
}

/// Names a started routine, so that it can be stopped. 0 names none.
using RoutineId = std::uint64_t;

/// A coroutine for `Component::start`. Write it as a member function that takes its parameters by value: a lambda's
/// captures and anything referred to would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Routines;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

}  // namespace taltrove
