/*
 * Runs components' coroutines: `start` takes one up to its first wait, and `resumeDue` continues
 * those whose time has come. Stopping only marks an entry, and a separate sweep frees the frames,
 * so a routine can stop itself while it runs.
 */
#include "engine/scene/Routines.h"

#include <algorithm>

#include "engine/scene/Clock.h"
#include "engine/scene/Hooks.h"

namespace taltrove {

struct Routines::Running {
    RoutineId id;
    Handle<Component> owner;
    // The owner's epoch at the start; once the owner's number differs, the routine counts as
    // ended.
    std::uint32_t epoch;
    Routine routine;
    bool isStopped = false;
    std::int64_t lastFrame = 0;
    double wakeTime = 0;

    double now() const { return routine.frame.promise().wait.isRealTime ? Clock::realNow() : Clock::preciseNow(); }
};

/// In the order of their ids.
std::vector<std::unique_ptr<Routines::Running>>& Routines::all() {
    static std::vector<std::unique_ptr<Running>> running;
    return running;
}

RoutineId Routines::start(Component& owner, Routine routine) {
    if (!owner.object().isActive() || owner.retired) return 0;
    static RoutineId lastId = 0;
    // Held by pointer, so `running` stays valid when the routine starts others and the vector
    // grows.
    Running& running = *all().emplace_back(new Running{++lastId, owner, owner.routineEpoch, std::move(routine)});
    resume(running);
    return running.id;
}

void Routines::stop(RoutineId id) {
    // Binary search works because ids only grow and `erase_if` keeps the order.
    const auto found = std::ranges::lower_bound(all(), id, {}, [](const auto& running) { return running->id; });
    if (found != all().end() && (*found)->id == id) (*found)->isStopped = true;
}

void Routines::resumeDue() {
    constexpr double slack = 1e-6;  // so that a wait of exactly so many frames doesn't take one more
    // The size is read anew each time, as a resumed routine may append others.
    for (std::size_t i = 0; i < all().size(); ++i) {
        Running& running = *all()[i];
        if (!hasEnded(running) && running.lastFrame < Clock::frame() && running.now() + slack >= running.wakeTime)
            resume(running);
    }
    dropEnded();
}

void Routines::dropEnded() {
    std::erase_if(all(), [](const auto& running) { return hasEnded(*running); });
}

bool Routines::hasEnded(const Running& running) {
    return running.isStopped || running.routine.frame.done() || !running.owner ||
           running.owner->routineEpoch != running.epoch;
}

void Routines::resume(Running& running) {
    Hooks::guarded(running.owner->type->info, [&] { running.routine.frame.resume(); });
    running.lastFrame = Clock::frame();
    // Uses the wait just awaited, which also picks the clock: 0.5 seconds at time 2 wakes at 2.5.
    running.wakeTime = running.now() + running.routine.frame.promise().wait.seconds;
}

}  // namespace taltrove
