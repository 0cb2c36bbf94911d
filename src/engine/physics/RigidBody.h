#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace taltrove {

namespace physics {
class Body;
class Motion;
}  // namespace physics

/// Lets gravity, forces and collisions move its object, with the colliders on and below it as its shape. It falls
/// asleep at rest, never tunnels, and is shown smoothly at any frame rate. The game may move or turn the object, or
/// its parents, at any time; the body goes on from there. Disabled, it counts as absent.
class RigidBody : public Component {
public:
    /// Kilograms.
    float mass = 1;
    /// The shares of speed and of spin lost per second.
    float drag = 0;
    float angularDrag = 0.05f;
    /// In the object's space; by default the middle of its colliders.
    std::optional<Vec3> centerOfMass;

    /// A kinematic body is moved only by its transform, and has no velocity.
    bool isKinematic() const { return kinematic; }
    RigidBody& setKinematic(bool value);
    bool usesGravity() const { return gravity; }
    RigidBody& setUseGravity(bool value);
    /// Off, its colliders are as good as gone.
    bool detectsCollisions() const { return collisions; }
    RigidBody& setDetectCollisions(bool value);
    /// Frozen, it is turned only by its transform.
    bool isRotationFrozen() const { return frozenRotation; }
    RigidBody& setFreezeRotation(bool value);

    Vec3 velocity() const { return linear; }
    void setVelocity(Vec3 velocity);
    /// About the world's axes, in radians per second.
    Vec3 angularVelocity() const { return angular; }
    void setAngularVelocity(Vec3 velocity);

    /// Newtons, acting through the next physics step.
    void addForce(Vec3 force);
    /// Newton metres, acting through the next physics step.
    void addTorque(Vec3 torque);
    void addImpulse(Vec3 impulse);
    /// At a point of the world, so that it also spins the body.
    void addImpulse(Vec3 impulse, Vec3 point);

    bool isAsleep() const;
    /// Stops it until it is touched, moved or pushed.
    void sleep();
    void wake();

private:
    friend class physics::Body;
    friend class physics::Motion;

    void onEnable() override;
    void onDisable() override;
    /// Sets a velocity or force, and wakes the body for it.
    void push(Vec3& quantity, Vec3 value);
    void simulate(bool isOn);
    void rearrangeColliders();

    bool kinematic = false;
    bool gravity = true;
    bool collisions = true;
    bool frozenRotation = false;
    Vec3 linear{0};
    Vec3 angular{0};
    Vec3 pendingForce{0};
    Vec3 pendingTorque{0};
    Transient<std::shared_ptr<physics::Body>> simulated;  // while it is running and not kinematic
};

}  // namespace taltrove
