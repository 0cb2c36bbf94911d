/*
 * Moves a capsule by code: the slide is worked out first, then its outcome is stored, the object
 * placed, and the contacts reported last.
 */
#include "engine/physics/CapsuleMover.h"

#include "engine/physics/Contact.h"
#include "engine/physics/simulation/World.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Hooks.h"

namespace taltrove {

BlockedSides CapsuleMover::move(Vec3 displacement) {
    if (!isRunning()) return {};
    const Slide result = slide(displacement, limits);
    blocked = result.blocked;
    // Must be taken before setPosition, as it needs the old position.
    lastVelocity = Clock::delta() > 0 ? (result.position - transform().position()) / Clock::delta() : Vec3{0};
    physics::world().smoothing.follow(transform());
    if (result.position != transform().position()) transform().setPosition(result.position);

    for (const Slide::Touch& touch : result.touches) {
        // A handler called for an earlier touch may have destroyed this collider.
        if (!touch.collider) continue;
        Hooks::sendContact(object(),
                           {Contact::Kind::Mover, this, touch.collider, touch.point, touch.normal, lastVelocity});
    }
    return result.blocked;
}

}  // namespace taltrove
