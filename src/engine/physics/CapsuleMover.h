#pragma once

#include "engine/physics/Collider.h"

namespace taltrove {

/// A capsule that is walked by code instead of being pushed by forces; it has no gravity of its own.
/// What the physics steps do to its position is shown smoothly at any frame rate.
class CapsuleMover : public CapsuleCollider {
public:
    SlideLimits limits;

    /// Slides the object by `displacement`, then reports each collider met to `onContact`. Does nothing while disabled.
    BlockedSides move(Vec3 displacement);

    /// Of the last move.
    BlockedSides blockedSides() const { return blocked; }
    /// Whether the last move ended on something to stand on.
    bool isGrounded() const { return blocked.below; }
    /// The way that the last move really made, per second.
    Vec3 velocity() const { return lastVelocity; }

private:
    BlockedSides blocked;
    Vec3 lastVelocity{0};
};

}  // namespace taltrove
