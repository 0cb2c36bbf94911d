/*
 * Solves a two-bone limb as a triangle whose sides are the two bones and the distance to the
 * target. The bone lengths are measured once on waking; each frame then finds the bend from them,
 * and writes rotations and joint offsets from the upper bone down to the end.
 */
#include "engine/animation/LimbReach.h"

namespace taltrove {

void LimbReach::onWake() {
    if (upperLength > 0 || !joint || !end) return;  // a copy keeps the lengths of its unstretched original
    upperLength = length(joint->localPosition());
    lowerLength = length(end->localPosition());
}

void LimbReach::onAnimate() {
    if (!joint || !end || !target || !bendHint || !bendHint->parent()) return;
    const Vec3 span = target->position() - transform().position();
    // Dividing by the scale brings the world distance into the units of the local bone lengths.
    const float reach = length(span) / transform().worldScale().y;
    const Vec3 along = normalized(span);
    const Vec3 hint = bendHint->parent()->directionToWorld(bendHint->localPosition());
    const Vec3 bend = normalized(projectOnPlane(hint, along));
    // No plane to bend in exists when the target lies on the limb's root or the hint points
    // straight along the limb.
    if (!(reach > 0) || bend == Vec3{0}) return;

    // A near target never shortens the bones. Lengths of 0.4 and 0.4 with a reach of 1 ask for
    // 1.25, which a maxStretch of 1.1 cuts to 1.1.
    const float stretch = std::clamp(reach / (upperLength + lowerLength), 1.f, maxStretch);
    const float upper = upperLength * stretch;
    const float lower = lowerLength * stretch;
    // The law of cosines at the root: sides 3 and 4 with reach 5 give 18 / 30 = 0.6. Clamping
    // straightens the limb when the target is too far.
    const float cosine = std::clamp((upper * upper + reach * reach - lower * lower) / (2 * upper * reach), -1.f, 1.f);
    const Vec3 upperDirection = along * cosine + bend * std::sqrt(1 - cosine * cosine);
    const Vec3 lowerDirection = normalized(along * reach - upperDirection * upper);
    const Vec3 hinge = cross(along, bend);

    transform().setRotation(boneRotation(upperDirection, hinge));
    joint->setLocalPosition(axis::down * upper);
    joint->setRotation(boneRotation(lowerDirection, hinge));
    end->setLocalPosition(axis::down * lower);
    end->setRotation(target->rotation());
}

Quat LimbReach::boneRotation(Vec3 direction, Vec3 hinge) const {
    const Mat3 posed{direction, hinge, cross(direction, hinge)};
    const Vec3 restHinge = cross(axis::down, restBend);
    const Mat3 rest{axis::down, restHinge, cross(axis::down, restHinge)};
    // The transpose serves as the inverse, which requires restBend to be a unit vector at right
    // angles to down.
    return glm::quat_cast(posed * glm::transpose(rest));
}

}  // namespace taltrove
