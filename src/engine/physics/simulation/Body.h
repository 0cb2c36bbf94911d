#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/geometry/Geometry.h"

namespace taltrove::physics {

struct Fixture;
class Motion;

/// A rigid body that is neither kinematic nor disabled. Asleep, it is in no list and costs nothing.
class Body {
public:
    /// Two colliders in contact, the body's own first.
    using Pair = std::pair<EntityId, EntityId>;

    /// The push that a point of contact gave in the last substep, from which the next one starts.
    struct Support {
        Pair pair;
        Vector point;
        double impulse;
    };

    static Body* of(const RigidBody& owner) { return owner.simulated->get(); }

    explicit Body(RigidBody& owner);
    Body(const Body&) = delete;
    ~Body();

    void attach(Fixture& fixture);
    void detach(Fixture& fixture);

    bool isAwake() const { return awake; }
    void wake();
    /// Also stops it.
    void sleep();

    RigidBody& owner;
    std::vector<Fixture*> fixtures;
    /// While a step simulates it.
    Motion* motion = nullptr;
    /// Seconds for which it has hardly moved.
    float calmTime = 0;
    std::vector<Support> supports;
    std::vector<Pair> touching;

private:
    friend class AwakeBodies;

    bool awake = false;
    size_t placeInList = 0;
};

/// The bodies that are awake, in the order in which they woke.
class AwakeBodies {
public:
    void add(Body& body);
    void remove(const Body& body) { list[body.placeInList] = nullptr; }
    /// Grows when a body wakes. One that falls asleep meanwhile leaves a gap.
    const std::vector<Body*>& all();
    /// Makes the body at that place in `all` the first, and those before it the last.
    void bringForward(size_t place);

private:
    std::vector<Body*> list;  // with gaps where bodies were removed
};

}  // namespace taltrove::physics
