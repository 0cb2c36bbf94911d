/*
 * Ties bodies to their fixtures and keeps the list of those awake. Each body stores its place
 * there, so removal just blanks a slot and can happen while the list is being walked; every
 * reordering must therefore renumber the bodies.
 */
#include "engine/physics/simulation/Body.h"

#include <algorithm>

#include "engine/physics/simulation/World.h"

namespace taltrove::physics {

Body::Body(RigidBody& owner) : owner(owner) {
    wake();
}

Body::~Body() {
    if (awake) world().awakeBodies.remove(*this);
    for (Fixture* fixture : fixtures) {
        fixture->body = nullptr;
        world().space.noteRearrangement(*fixture);
    }
}

void Body::attach(Fixture& fixture) {
    fixtures.push_back(&fixture);
    fixture.body = this;
}

void Body::detach(Fixture& fixture) {
    std::erase(fixtures, &fixture);
    fixture.body = nullptr;
}

void Body::wake() {
    calmTime = 0;
    if (!std::exchange(awake, true)) world().awakeBodies.add(*this);
}

void Body::sleep() {
    owner.linear = owner.angular = Vec3{0};
    if (std::exchange(awake, false)) world().awakeBodies.remove(*this);
}

void AwakeBodies::add(Body& body) {
    body.placeInList = list.size();
    list.push_back(&body);
}

// Closes the gaps, so places taken from an earlier call no longer hold.
const std::vector<Body*>& AwakeBodies::all() {
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->placeInList = i;
    return list;
}

void AwakeBodies::bringForward(size_t place) {
    // Place 2 in A B C D gives C D A B.
    std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(place), list.end());
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]) list[i]->placeInList = i;
    }
}

}  // namespace taltrove::physics
