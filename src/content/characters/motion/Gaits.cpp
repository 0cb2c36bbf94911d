/*
 * Works out the strides of walking, running and crouching from the numbers of a Gait. For each
 * direction stridesOf samples strideAt over one period. That starts from postureOf, places the
 * feet with stepAt half a period apart, and lets hips, chest, hands and anchor follow the legs.
 * The feet's travel and the clip's root velocity both come from the gait's speed and have to
 * agree, or planted feet would slide.
 */
#include "content/characters/motion/Gaits.h"

namespace taltrove::content::humanoid {
namespace {

constexpr float trunkLength = joint::shoulder - joint::hips;
constexpr float toeOffPitch = 48, heelStrikePitch = -14;

/// The hips turn into a sideways stride, and away from one that is more backwards.
constexpr float hipYaws[] = {0, 30, 50, -30, 0, 30, -50, -30};

/// A foot's way through one period: along the direction of travel, upwards, and its pitch when that is forwards.
struct Step {
    float along, lift, pitch;
};

Step stepAt(const Gait& gait, float phase) {
    // This is the ground covered while the foot is planted. Walking gives 1.15 * 1.26 * 0.56 =
    // 0.81, from 0.36 ahead to 0.45 behind.
    const float reach = gait.speed * gait.period * gait.groundShare;
    const float front = 0.44f * reach, back = front - reach;
    if (phase < gait.groundShare) {
        const float share = phase / gait.groundShare;
        // The rise runs on to 1.1, past the end of the stance, so the heel is still lifting as the
        // foot leaves the ground. The swing takes over at 0.93 of the toe-off pitch, about what
        // has been reached by then.
        const float pitch =
            heelStrikePitch * (1 - progress(0, 0.2f, share)) + toeOffPitch * smoothProgress(0.5f, 1.1f, share);
        return {blend(front, back, share), 0, pitch};
    }
    // The swing leaves and meets the ground at part of the ground's speed, so it overshoots a little at both ends.
    const float share = progress(gait.groundShare, 1, phase);
    // Scaling by the ratio of swing to stance makes the speed at both ends 0.45 of the ground's,
    // whatever the ground share.
    const float overshoot = 0.45f * reach * (1 - gait.groundShare) / gait.groundShare;
    const float along =
        blend(back, front, smoothProgress(0, 1, share)) - overshoot * share * (1 - share) * (1 - 2 * share);
    const float lift = gait.footLift * std::sin(pi * std::pow(share, 0.8f));
    const float trailing = toeOffPitch * 0.93f + 100 * lift;
    return {along, lift, blend(trailing, heelStrikePitch, smoothProgress(0.25f, 0.95f, share))};
}

HandPose swingingHand(const Gait& gait, float swing) {
    const HandPose carried{{0.19f, -0.30f + 0.10f * swing, 0.17f}, {15 - 35 * swing, -15, 0}, 0.85f};
    const HandPose hanging{
        hangingHand.fist + axis::up * (0.012f + 0.03f * std::max(swing, 0.f) + 0.02f * swing * swing),
        hangingHand.angles - Vec3{22 * swing, 0, 0}};
    return {blend(hanging.fist, carried.fist, gait.armBend) + axis::forward * gait.armSwing * swing,
            blend(hanging.angles, carried.angles, gait.armBend), blend(hanging.grip, carried.grip, gait.armBend)};
}

BodyPose strideAt(const Gait& gait, Vec3 direction, float hipYaw, float phase) {
    const Quat hipTurn = fromEuler(0, hipYaw, 0);
    const float forwardness = dot(direction, hipTurn * axis::forward);
    BodyPose pose = postureOf(gait);
    const auto footAt = [&](Side side, float footPhase) {
        const Step step = stepAt(gait, wrap(footPhase, 1));
        const Vec3 track = hipTurn * axis::right * (signOf(side) * 0.09f) + axis::forward * (pose.hips.z / 2);
        const float lift = forwardness > 0 ? step.lift : step.lift * 0.6f;
        const float pitch = forwardness > 0 ? step.pitch : 12 - 28 * step.along;
        return FootPose{track + direction * step.along + axis::up * lift, pitch, hipYaw + signOf(side) * 4};
    };
    pose.leftFoot = footAt(Side::Left, phase);
    pose.rightFoot = footAt(Side::Right, phase + 0.5f);

    // What follows is timed from the middle of the left foot's stance, when the weight is fully on
    // the left and neither leg is ahead. The rise there is minus the bounce: running sinks by
    // 0.028, while walking, whose bounce is negative, rises by 0.018.
    const float sinceMidStance = phase - gait.groundShare / 2;
    const float rise = -wave(2 * sinceMidStance + 0.25f) * gait.bounce;
    const float leftLegAhead = -wave(sinceMidStance) * forwardness;
    const float weightOnLeft = wave(sinceMidStance + 0.25f);
    pose.hips += Vec3{-0.012f * weightOnLeft, rise, 0};
    pose.hipAngles += Vec3{0, hipYaw + 7 * leftLegAhead, -2.5f * weightOnLeft};
    pose.arms = {
        swingingHand(gait, -leftLegAhead).mirrored(), swingingHand(gait, leftLegAhead), {0, -7 * leftLegAhead, 0}};
    // The anchor can be reached through without a check because postureOf has set it.
    pose.anchor->y += 0.25f * rise;
    pose.armsSway = Vec3{0.002f * gait.speed * weightOnLeft, 0.15f * rise, 0};
    return pose;
}

}  // namespace

BodyPose postureOf(const Gait& gait) {
    BodyPose pose;
    pose.hips = {0, gait.hipHeight, -trunkLength * std::sin(radians(gait.lean))};
    // Equal tilts keep hips and spine in one line, which the setback of the hips above relies on.
    pose.hipAngles.x = pose.bend = gait.lean;
    pose.anchor = axis::up * gait.anchorHeight;
    pose.arms.right = swingingHand(gait, 0);
    pose.arms.left = pose.arms.right.mirrored();
    return pose;
}

std::vector<AnimationClip> stridesOf(const Gait& gait) {
    std::vector<AnimationClip> clips;
    for (const float hipYaw : hipYaws) {
        // The number of clips made so far serves as the index, so this must come before push_back.
        // With two made, the direction is 90 degrees.
        const Vec3 direction = fromEuler(0, 360 * float(clips.size()) / std::size(hipYaws), 0) * axis::forward;
        clips.push_back(cycle(gait.period, [&](float phase) { return strideAt(gait, direction, hipYaw, phase); }));
        clips.back().rootVelocity = direction * gait.speed;
    }
    return clips;
}

}  // namespace taltrove::content::humanoid
