#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/simulation/Body.h"

namespace taltrove::physics {

/// An awake body for the length of one step: read from its object, moved, and written back.
class Motion {
public:
    /// Takes in the forces that the game has put on the body for these seconds.
    Motion(Body& body, double seconds);
    Motion(const Motion&) = delete;
    ~Motion();

    /// Loads gravity and drag for a substep.
    void applyForces(double seconds);
    /// Moves on at the solved velocity, but not through anything.
    void advance(double seconds);
    /// Moves the object and hands the velocity back.
    void finish(float seconds);

    Vector velocityAt(const Vector& point) const;
    /// Of its fastest point.
    double speed() const;
    /// Whether one of its fixtures can bump into the other fixture.
    bool isStoppedBy(const Fixture& other, const Fixture& own) const;

    /// The motion that stands for all that are linked to this one by contacts.
    Motion& island();
    void linkTo(Motion& other) { island().link = &other.island(); }

    Body& body;
    btRigidBody state{0, nullptr, nullptr};
    /// Whether its contacts have been looked for in this substep.
    bool isSearched = false;
    bool isSupported = false;
    bool isIslandCalm = true;
    std::vector<Body::Pair> wasTouching;

private:
    struct Part {
        Fixture* fixture;
        Placement local;  // about the centre of mass
    };

    void weigh(const Bounds& extent);
    /// The share of `travel` that is free.
    double freeShare(const Vector& travel) const;

    std::vector<Part> parts;
    Vector centerOffset{0};  // from the object's origin, along its axes
    btVector3 startCenter;
    double radius = 0;
    Motion* link = this;
};

}  // namespace taltrove::physics
