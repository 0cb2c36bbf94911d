#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// Walks the `CapsuleMover` of its object: turns towards where it is sent, goes ahead, and falls.
class ThirdPersonMover : public Component {
public:
    float walkSpeed = 1.5f;
    float turnSpeed = 360;  ///< Degrees a second.

    /// One frame's walk. The direction is the world's; at a length of 1 or more it goes at full speed.
    void move(Vec3 direction);

private:
    float fallSpeed = 0;
};

}  // namespace taltrove
