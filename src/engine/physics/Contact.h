#pragma once

#include "engine/physics/Collider.h"

namespace taltrove {

/// What `onContact` is told. It goes to the objects of both colliders, and to those of their bodies.
struct Contact {
    enum class Kind {
        Collision,  ///< a body began to touch a collider
        Trigger,    ///< a collider entered a trigger; one of the two belongs to a body or is a mover
        Mover,      ///< a `CapsuleMover` ran into a collider: sent by every such move, to the mover's object only
    };

    Kind kind = Kind::Collision;
    Handle<Collider> own;
    Handle<Collider> other;
    Vec3 point{0};
    /// Out of the other collider's surface. Zero for a trigger.
    Vec3 normal{0};
    /// The own velocity as seen from the other, before the impact. Zero for a trigger.
    Vec3 velocity{0};
};

}  // namespace taltrove
