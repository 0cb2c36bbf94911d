/*
 * Gathers the state of the simulation in one World, reached through world(), with the scene's
 * rules apart in Laws so that they can be replaced alone.
 */
#pragma once

#include <array>

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Smoothing.h"
#include "engine/physics/simulation/Space.h"
#include "engine/physics/simulation/Triggers.h"

namespace taltrove::physics {

/// What a scene may set.
struct Laws {
    Laws();

    bool collide(Layer a, Layer b) const { return partners[a & (layers::count - 1)] & maskOf(b); }
    void setCollide(Layer a, Layer b, bool collide);

    Vec3 gravity{0, -9.81f, 0};
    // Entry a holds the mask bits of the layers that a collides with.
    std::array<LayerMask, layers::count> partners;
};

/// All the state behind `Physics`.
struct World {
    Laws laws;
    Space space;
    AwakeBodies awakeBodies;
    Triggers triggers;
    Smoothing smoothing;
};

World& world();

}  // namespace taltrove::physics
