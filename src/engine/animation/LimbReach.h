#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// Bends a limb of two bones so that its end lies on a target, after the animators have moved that target.
/// Sits on the upper bone. At rest the limb hangs along -y, and its joint bends towards `restBend`.
class LimbReach : public Component {
public:
    static constexpr int order = stepOrder::last;

    Handle<Transform> joint;  ///< The knee or elbow: a child of this object.
    Handle<Transform> end;    ///< The foot or hand: a child of the joint. It also takes the target's rotation.
    Handle<Transform> target;
    Handle<Transform> bendHint;  ///< The joint points along this object's local position, read as a direction.
    Vec3 restBend = axis::forward;
    float maxStretch = 1;  ///< How much longer than at rest the limb may grow to reach a far target.

private:
    void onWake() override;
    void onAnimate() override;
    Quat boneRotation(Vec3 direction, Vec3 hinge) const;

    float upperLength = 0;
    float lowerLength = 0;
};

}  // namespace taltrove
