#pragma once

#include <unordered_set>
#include <vector>

#include "engine/scene/Transform.h"

namespace taltrove::physics {

/// Shows what the last physics step moved part of the way there, as frames fall between steps.
/// Whatever the game does to such an object meanwhile is kept: a nudge shifts its way, a leap ends it.
class Smoothing {
public:
    /// Puts everything at its true pose.
    void beginStep();
    /// Call before moving the object. Outside a step it has no effect.
    void follow(Transform& transform);
    void endStep();
    /// Leaves an object at its true pose until a later step follows it.
    void release(const Transform& transform) { followed.erase(transform.id()); }
    void show(float amount);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;

        static Pose of(const Transform& transform) { return {transform.position(), transform.rotation()}; }
        bool operator==(const Pose&) const = default;
    };

    struct Way {
        Handle<Transform> transform;
        int depth;
        Pose from, to, shown;

        /// False if the object has left the way.
        bool takeInOutsideMoves();
    };

    std::vector<Way> ways;  // parents first
    std::unordered_set<EntityId> followed;
    bool isInStep = false;
};

/// How many parents lie above it.
int depthOf(const Transform& transform);

}  // namespace taltrove::physics
