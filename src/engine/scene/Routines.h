#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// Private to the engine: the routines that are waiting.
class Routines {
public:
    static RoutineId start(Component& owner, Routine routine);
    static void stop(RoutineId id);
    static void resumeDue();
    /// Frees the frames of those that have ended. Never called from inside a routine.
    static void dropEnded();

private:
    struct Running;

    static std::vector<std::unique_ptr<Running>>& all();
    static bool hasEnded(const Running& running);
    static void resume(Running& running);
};

}  // namespace taltrove
