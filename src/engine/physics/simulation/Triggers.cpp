/*
 * Tracks which guests overlap which triggers and reports a pair when it begins. findEntries first
 * drops the visits that no longer hold, then tests the colliders that the space lists as changed
 * against their neighbours, in both roles. The same test, isInside, decides on leaving and
 * entering, so a pair that lasts stays in the list and brings no second contact.
 */
#include "engine/physics/simulation/Triggers.h"

#include "engine/physics/geometry/Separation.h"
#include "engine/physics/simulation/World.h"

namespace taltrove::physics {
namespace {

bool isInside(const Fixture* guest, const Fixture* trigger) {
    // One agile side is enough, but two fixtures that are both not agile never make a visit.
    if (!guest || !trigger || !trigger->isTrigger || !(trigger->isAgile || guest->isAgile)) return false;
    if (guest->shelf == Fixture::Shelf::None || trigger->shelf == Fixture::Shelf::None) return false;
    if (&guest->collider->object() == &trigger->collider->object()) return false;
    if (!world().laws.collide(guest->layer, trigger->layer)) return false;
    const std::optional<Piece> zone = trigger->geometry.convexPiece();
    if (!zone) return false;
    std::vector<Piece> pieces;
    guest->collectPieces(trigger->bounds, pieces);
    return std::ranges::any_of(pieces, [&](const Piece& piece) { return overlaps(*zone, piece); });
}

const Fixture* fixtureOf(const Handle<Collider>& collider) {
    return collider ? Fixture::of(*collider) : nullptr;
}

}  // namespace

void Triggers::findEntries(std::vector<Contact>& contacts) {
    // An empty handle gives a null fixture, which isInside rejects, so such visits go here too.
    std::erase_if(visits,
                  [](const Visit& visit) { return !isInside(fixtureOf(visit.guest), fixtureOf(visit.trigger)); });

    const auto admit = [&](const Fixture& guest, const Fixture& trigger) {
        const auto isKnown = [&](const Visit& visit) {
            const Collider *first = visit.trigger.get(), *second = visit.guest.get();
            // Matches either order, so two triggers that overlap share one visit. The moved one is
            // tried as the trigger first and is reported as such.
            return (first == trigger.collider && second == guest.collider) ||
                   (first == guest.collider && second == trigger.collider);
        };
        if (!trigger.isTrigger || std::ranges::any_of(visits, isKnown) || !isInside(&guest, &trigger)) return;
        visits.push_back({trigger.collider, guest.collider});
        contacts.push_back({Contact::Kind::Trigger, trigger.collider, guest.collider, trigger.bounds.center()});
    };
    for (const Handle<Collider>& collider : world().space.takeChanged()) {
        const Fixture* moved = fixtureOf(collider);
        if (!moved) continue;
        const auto visit = [&](const Fixture& other) {
            admit(other, *moved);
            admit(*moved, other);
        };
        world().space.searchIn(moved->bounds, visit, mostMet);
    }
}

}  // namespace taltrove::physics
