/*
 * Builds the one World on first use and gives its laws their defaults again on every scene change,
 * leaving its other members alone.
 */
#include "engine/physics/simulation/World.h"

#include "engine/scene/Scenes.h"

namespace taltrove::physics {

Laws::Laws() {
    constexpr Layer flying[] = {layers::bullets, layers::splinters, layers::fragments};
    partners.fill(layers::all);
    // Takes in each layer paired with itself, so bullets do not collide with bullets either.
    for (Layer a : flying) {
        for (Layer b : flying) setCollide(a, b, false);
    }
}

void Laws::setCollide(Layer a, Layer b, bool collide) {
    // Writes both rows, so that collide answers the same whichever layer comes first.
    for (const auto& [own, other] : {std::pair{a, b}, std::pair{b, a}}) {
        LayerMask& mask = partners[own & (layers::count - 1)];
        mask = collide ? mask | maskOf(other) : mask & ~maskOf(other);
    }
}

World& world() {
    // Never destroyed, so that colliders may outlive every other static.
    static World* const instance = [] {
        Scenes::onEveryChange([] { world().laws = {}; });
        return new World;
    }();
    return *instance;
}

}  // namespace taltrove::physics
