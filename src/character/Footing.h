#pragma once

#include "engine/animation/Animator.h"

namespace taltrove {

class CapsuleCollider;
class RigidBody;
struct Slide;

/// Moves a humanoid by its root motion. On the ground it carries the body itself, frame by frame, so that the
/// character answers at once, hugs slopes and never creeps; in the air it leaves the body to the physics.
class Footing : public Component, public RootMotionReceiver {
public:
    bool isOnGround() const { return onGround; }
    /// Also while it is carried.
    Vec3 velocity() const;
    /// Something holds the body up, however narrow it is.
    bool isSupported() const;

    /// Hands the body to the physics, at the speed that it had.
    void release();
    /// Takes the body out of the physics, for someone else to move.
    void hold();

    /// In the air, lets the body drift slowly that way: enough to get over the edge that it has jumped up to.
    void lean(Vec3 direction);

    void onRootMotion(Vec3 displacement, float seconds) override;

private:
    void onWake() override;

    void walk(Vec3 displacement, float seconds);
    void steer(Vec3 displacement, float seconds);
    void pushBodies(const Slide& slide, Vec3 wantedVelocity, float seconds) const;

    Handle<RigidBody> body;
    Handle<CapsuleCollider> capsule;
    bool onGround = false;
    Vec3 carriedVelocity{0};
};

}  // namespace taltrove
