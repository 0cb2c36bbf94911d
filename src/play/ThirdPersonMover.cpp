/*
 * Turns the object towards the level part of the wanted direction, then moves its capsule along
 * the heading reached so far, with gravity added.
 */
#include "play/ThirdPersonMover.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"

namespace taltrove {

void ThirdPersonMover::move(Vec3 direction) {
    CapsuleMover* capsule = get<CapsuleMover>();
    if (!capsule) return;
    const float seconds = Clock::delta();
    const Vec3 wish = limitLength(projectOnPlane(direction, axis::up), 1);
    if (wish != Vec3{0})
        transform().setRotation(turnTowards(transform().rotation(), facing(wish), turnSpeed * seconds));

    // On the ground the speed restarts from one frame's gravity instead of piling up.
    fallSpeed = (capsule->isGrounded() ? 0 : fallSpeed) + length(Physics::gravity()) * seconds;
    const Vec3 forward = transform().forward();
    // Facing 60 degrees away from the wish halves the pace, 1.5 to 0.75; at 90 or more it turns on
    // the spot.
    capsule->move((forward * clamp01(dot(forward, wish)) * walkSpeed + axis::down * fallSpeed) * seconds);
}

}  // namespace taltrove
