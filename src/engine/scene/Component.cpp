/*
 * Hands a component's requests on to the lifecycle and the routines, which act on the flags and
 * the epoch kept in the component.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Routines.h"

namespace taltrove {
namespace {

// The action is taken by value, so it lives in the coroutine's own frame until the wait is over.
Routine delayed(float seconds, std::function<void()> action) {
    co_await waitSeconds(seconds);
    action();
}

}  // namespace

void Component::setEnabled(bool value) {
    if (std::exchange(enabled, value) == value) return;
    // Inside a constructor or a set-up function there is nothing to switch yet.
    if (awake) Lifecycle::updateActivity(*this);
}

void Component::destroyComponent(float delay) {
    Lifecycle::destroy(*this, delay);
}

RoutineId Component::start(Routine routine) {
    return Routines::start(*this, std::move(routine));
}

RoutineId Component::after(float seconds, std::function<void()> action) {
    return start(delayed(seconds, std::move(action)));
}

void Component::stop(RoutineId routine) {
    Routines::stop(routine);
}

void Component::stopRoutines() {
    // Routines remember their epoch, so raising it ends them all.
    ++routineEpoch;
}

}  // namespace taltrove
