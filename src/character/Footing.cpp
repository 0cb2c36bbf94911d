/*
 * Switches a body between two regimes: on the ground it is kinematic and moved by sweeps of its
 * capsule, in the air it is dynamic and only nudged. Root motion drives this: onRootMotion looks
 * for a landing, then passes the level part of the displacement to walk or steer. The speed
 * measured while walking is kept, so that release can hand it to the physics when the ground ends.
 */
#include "character/Footing.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

constexpr SlideLimits limits{.stepHeight = 0.3f, .slopeAngle = 50};
constexpr float touchingDistance = 0.04f;
constexpr float longestStepDown = 0.36f;  // a little more than the lift onto a step, which it settles
constexpr float fastestRise = 0.5f;       // of a body that may still count as standing
constexpr float leaningSpeed = 1.5f, leaningAcceleration = 12;
constexpr float pushingForce = 400;

Vec3 level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

void Footing::onWake() {
    body = get<RigidBody>();
    capsule = get<CapsuleCollider>();
}

Vec3 Footing::velocity() const {
    return onGround || !body ? carriedVelocity : body->velocity();
}

bool Footing::isSupported() const {
    // A body that has just jumped is still within touching distance of the floor; its upward speed
    // keeps it from being caught again.
    if (!body || !capsule || velocity().y > fastestRise) return false;
    const bool isWedged = !body->isKinematic() && body->isAsleep();
    return isWedged || capsule->slide(axis::down * touchingDistance, limits).blocked.below;
}

void Footing::release() {
    onGround = false;
    if (!body || !body->isKinematic()) return;
    body->setKinematic(false).setVelocity(std::exchange(carriedVelocity, Vec3{0}));
}

// Lasts only until the next root motion with a positive time, which either puts the body on the
// ground or releases it. Whoever moves the body meanwhile must keep root motion off.
void Footing::hold() {
    onGround = false;
    carriedVelocity = Vec3{0};
    if (body && !body->isKinematic()) body->setKinematic(true);
}

void Footing::lean(Vec3 direction) {
    if (!body || body->isKinematic()) return;
    // Only the speed missing along the direction is added, so a faster body is not slowed. At 0.02
    // s a call adds at most 0.24.
    const float lacking = leaningSpeed - dot(body->velocity(), direction);
    if (lacking > 0)
        body->setVelocity(body->velocity() + direction * std::min(lacking, leaningAcceleration * Clock::delta()));
}

void Footing::onRootMotion(Vec3 displacement, float seconds) {
    if (!body || !capsule || !(seconds > 0)) return;
    if (!onGround && isSupported()) {
        hold();
        // Set after hold, which clears it.
        onGround = true;
    }
    if (onGround)
        walk(level(displacement), seconds);
    else
        steer(level(displacement), seconds);
}

void Footing::walk(Vec3 displacement, float seconds) {
    const Slide grounded = capsule->slide(displacement + axis::down * longestStepDown, limits);
    // Without ground within the step-down, the sweep is repeated on the level, so that the body is
    // not dragged down over an edge.
    const Slide slide = grounded.blocked.below ? grounded : capsule->slide(displacement, limits);
    // Measures the way really made: a displacement of 0.1 in 0.02 s that a wall stops at 0.04
    // carries on at 2, not 5.
    carriedVelocity = limitLength(level(slide.position - transform().position()), length(displacement)) / seconds;
    if (lengthSquared(slide.position - transform().position()) > 1e-10f) transform().setPosition(slide.position);
    pushBodies(slide, displacement / seconds, seconds);
    if (!slide.blocked.below) release();
}

/// Just above the ground the character already gains way, so that a run goes on through a landing.
void Footing::steer(Vec3 displacement, float seconds) {
    release();
    if (displacement == Vec3{0}) return;
    const Vec3 possible = level(capsule->slide(displacement, limits).position - transform().position());
    const Vec3 wanted = limitLength(possible, length(displacement)) / seconds;
    // Replaces the level speed only by a greater one, and keeps the vertical speed, so a jump is
    // not braked.
    if (lengthSquared(wanted) > lengthSquared(level(body->velocity())))
        body->setVelocity(wanted + axis::up * body->velocity().y);
}

void Footing::pushBodies(const Slide& slide, Vec3 wantedVelocity, float seconds) const {
    for (const Slide::Touch& touch : slide.touches) {
        RigidBody* other = touch.collider ? touch.collider->body() : nullptr;
        if (!other || other->isKinematic()) continue;
        const Vec3 away = level(-touch.normal);
        const float closingSpeed = dot(wantedVelocity - other->velocity(), away);
        // The impulse would bring the other body up to the walker's speed, but is capped. At 0.02
        // s the cap is 8: a mass of 2 closing at 2 gets its full 4, a mass of 10 gets 8 of 20.
        if (closingSpeed > 0) other->addImpulse(away * std::min(closingSpeed * other->mass, pushingForce * seconds));
    }
}

}  // namespace taltrove
