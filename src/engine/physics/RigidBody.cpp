/*
 * Holds a body's settings and motion, and keeps a simulated `Body` only while the component is
 * running and not kinematic. Setters act only on a real change, and velocities and forces all go
 * through `push`, which wakes the body. Whatever changes how colliders belong to the body ends in
 * `rearrangeColliders`, which notifies the space.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/simulation/World.h"
#include "engine/scene/Clock.h"

namespace taltrove {

using namespace physics;

RigidBody& RigidBody::setKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return *this;
    // Cleared in both directions, so a body that stops being kinematic starts from rest.
    linear = angular = pendingForce = pendingTorque = Vec3{0};
    simulate(isRunning() && !kinematic);
    return *this;
}

RigidBody& RigidBody::setUseGravity(bool value) {
    if (std::exchange(gravity, value) != value) wake();
    return *this;
}

RigidBody& RigidBody::setDetectCollisions(bool value) {
    if (std::exchange(collisions, value) != value) rearrangeColliders();
    return *this;
}

RigidBody& RigidBody::setFreezeRotation(bool value) {
    if (std::exchange(frozenRotation, value) != value) wake();
    return *this;
}

void RigidBody::setVelocity(Vec3 velocity) {
    push(linear, velocity);
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    push(angular, velocity);
}

void RigidBody::addForce(Vec3 force) {
    push(pendingForce, pendingForce + force);
}

void RigidBody::addTorque(Vec3 torque) {
    push(pendingTorque, pendingTorque + torque);
}

void RigidBody::addImpulse(Vec3 impulse) {
    setVelocity(linear + impulse / mass);
}

void RigidBody::addImpulse(Vec3 impulse, Vec3 point) {
    Bounds extent;
    for (const Collider* collider : object().getAllBelow<Collider>()) {
        if (collider->isEnabled()) extent.include(collider->bounds());
    }
    addImpulse(impulse);
    // The torque acts for one step, so dividing by the step's length yields the whole turning
    // impulse: 4 newton seconds at 0.5 metres over 0.02 seconds make 100 newton metres. Without
    // enabled colliders there is no middle, and no spin.
    if (!extent.isEmpty()) addTorque(cross(point - extent.center(), impulse) / Clock::physicsStep);
}

bool RigidBody::isAsleep() const {
    world().space.refresh();
    return !*simulated || !(*simulated)->isAwake();
}

void RigidBody::sleep() {
    world().space.refresh();
    if (*simulated) (*simulated)->sleep();
}

void RigidBody::wake() {
    if (*simulated) (*simulated)->wake();
}

void RigidBody::onEnable() {
    simulate(!kinematic);
}

void RigidBody::onDisable() {
    simulate(false);
}

void RigidBody::push(Vec3& quantity, Vec3 value) {
    // Setting the same velocity every frame therefore does not keep a body awake.
    if (kinematic || !isFinite(value) || value == quantity) return;
    quantity = value;
    wake();
}

void RigidBody::simulate(bool isOn) {
    simulated = isOn ? std::make_shared<Body>(*this) : nullptr;
    rearrangeColliders();
}

void RigidBody::rearrangeColliders() {
    for (const Collider* collider : object().getAllBelow<Collider>()) {
        if (Fixture* fixture = Fixture::of(*collider)) world().space.noteRearrangement(*fixture);
    }
}

}  // namespace taltrove
