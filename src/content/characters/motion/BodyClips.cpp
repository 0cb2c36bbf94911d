/*
 * Makes the clips that move the whole body, from standing and crouching to climbing, kicking and
 * dying. Looping ones hand cycle a function from phase to BodyPose, while the others list poses by
 * time, and several of those start from or return to a default BodyPose. The helpers near the top
 * build related poses from a few numbers. Hands are placed from the anchor, which turns with the
 * topple, whereas hips and feet are given their places directly.
 */
#include "content/characters/motion/BodyClips.h"

#include "character/vok_zel_CharecterDo.h"
#include "content/characters/motion/Gaits.h"

namespace taltrove::content::humanoid {
namespace {

// A fixed anchor keeps the arms from following each small shift of the hips. Where it is left
// unset, addKey works it out from the hips and spine.
const Vec3 standingAnchor{0, joint::shoulder, 0};

ArmsPose bothHands(const HandPose& right) {
    return {right.mirrored(), right};
}

const ArmsPose balancing = bothHands({{0.36f, -0.36f, 0.16f}, {45, 25, -30}, 0.4f});
const ArmsPose guarding = bothHands({{0.17f, -0.10f, 0.27f}, {-45, -20, 0}, clenched, {0.4f, -1, 0}});
const ArmsPose flung = bothHands({{0.58f, -0.10f, 0.18f}, {0, 60, -40}, 0.15f, {0, -1, -0.6f}});

BodyPose breathing(BodyPose pose, float phase) {
    // Two breaths fit into one sway of the hips, so a clip of 7 seconds has a breath every 3.5.
    // Both counts must stay whole for the loop to close.
    const float breath = wave(2 * phase);
    pose.hips += Vec3{0.008f * wave(phase), 0.002f * breath, 0};
    pose.hipAngles.z += 1.2f * wave(phase);
    pose.arms.chest.x -= breath;
    pose.armsSway.y = 0.0015f * breath;
    return pose;
}

BodyPose squatting(float depth) {
    // Depth is how far the hips drop from 0.97, and it sets the lean too: 0.14 gives hips at 0.83,
    // 0.063 back, and 9.8 degrees forward.
    const float lean = 70 * depth;
    return {.hips = {0, 0.97f - depth, -0.45f * depth}, .hipAngles = {lean, 0, 0}, .bend = lean, .arms = balancing};
}

BodyPose airborne(float leftLift, float rightLift) {
    return {.hipAngles = {4, 0, 0},
            .bend = 4,
            .leftFoot = {{-0.11f, leftLift, 0.55f * leftLift}, 25},
            .rightFoot = {{0.11f, rightLift, -0.12f - 0.6f * rightLift}, 50},
            .arms = balancing,
            .anchor = standingAnchor};
}

/// A limb on a ladder: it holds on for half the period, while the body climbs past it, and reaches for the other half.
Vec3 ladderReach(float phase, float period) {
    // With a period of 1 the limb slides from 0.25 down to -0.25 while it holds, then returns to
    // 0.25 in the second half, bowing up to 0.09 back from the rungs. The halves meet at the same
    // points, so there is no jump.
    const float travel = period / 2;
    const float share = wrap(phase, 1) * 2;
    if (share < 1) return axis::up * (travel * (0.5f - share));
    return {0, travel * (smoothProgress(1, 2, share) - 0.5f), -0.09f * wave((share - 1) / 2)};
}

// Serves as a distance in ladderReach and as seconds in climbClip. A holding limb thus covers half
// of it in half of it, and the climbing speed stays the same whatever the value.
constexpr float ladderPeriod = 1;
const HandPose onRung{{0.19f, 0.14f, 0.35f}, {-50, 0, -80}, 0.95f, {0.6f, -1, -0.2f}};

BodyPose onLadder(float phase) {
    // The left foot moves with the right hand and the right foot with the left hand, half a period
    // apart, so one hand and one foot are holding at any phase.
    const Vec3 first = ladderReach(phase, ladderPeriod), second = ladderReach(phase + 0.5f, ladderPeriod);
    return {.hips = {0.02f * wave(phase), 0.95f, -0.05f},
            .hipAngles = {6, 0, 4 * wave(phase + 0.25f)},
            .bend = 6,
            .head = {-10, 0, 0},
            .leftFoot = {Vec3{-0.12f, 0.27f, 0.22f} + first, 5, -10},
            .rightFoot = {Vec3{0.12f, 0.27f, 0.22f} + second, 5, 10},
            .arms = {onRung.mirrored().moved(second), onRung.moved(first)},
            .anchor = Vec3{0, 1.41f, 0}};
}

BodyPose kicking(Vec3 sole, float footPitch, float leanBack, float height = 0) {
    // Height lifts the hips and tucks up the other leg: 0 leaves the left foot on the ground,
    // while 0.24 raises it by 0.528 and pitches it 36 degrees.
    return {.hips = {-0.04f, 0.95f + height, 0.008f * leanBack},
            .hipAngles = {-1.6f * leanBack, -0.8f * leanBack, 0},
            .bend = -leanBack,
            .leftFoot = {{-0.08f, 2.2f * height, 0.02f}, 150 * height, -20},
            .rightFoot = {sole, footPitch},
            .arms = guarding};
}

BodyPose kneeling() {
    return {.hips = {0, 0.53f, 0.08f},
            .hipAngles = {10, 0, 0},
            .bend = 22,
            .head = {35, 0, 0},
            .leftFoot = {{-0.12f, 0, -0.36f}, 75},
            .rightFoot = {{0.12f, 0, -0.32f}, 75}};
}

}  // namespace

AnimationClip idleClip() {
    return cycle(7, [](float phase) { return breathing({.anchor = standingAnchor}, phase); });
}

AnimationClip crouchClip() {
    BodyPose pose = postureOf(crouching);
    pose.leftFoot = {{-0.15f, 0, 0.08f}, 0, -10};
    pose.rightFoot = {{0.15f, 0, -0.24f}, 35, 15};
    // Capturing by reference works because cycle samples the poses before it returns. Breathing
    // changes its own copy, so its offsets do not build up from key to key.
    return cycle(7, [&](float phase) { return breathing(pose, phase); });
}

AnimationClip turnClip(float direction) {
    return cycle(0.6f, [&](float phase) {
        BodyPose pose{.hipAngles = {0, 10 * direction, 0}, .anchor = standingAnchor};
        // The swivel goes from -22 to 22 degrees, times the direction, over the first half. The
        // left foot is in the air then and swings round with the turn, while the planted right
        // foot turns against it; in the second half they swap.
        const float swivel = 22 * direction * wave(phase - 0.25f);
        pose.leftFoot.sole.y = 0.05f * std::max(wave(phase), 0.f);
        pose.rightFoot.sole.y = 0.05f * std::max(-wave(phase), 0.f);
        pose.leftFoot.yaw += swivel;
        pose.rightFoot.yaw -= swivel;
        return pose;
    });
}

AnimationClip jumpClip() {
    return keyed<BodyPose>({{0, airborne(0.08f, 0)}, {0.35f, airborne(0.36f, 0.22f)}, {0.9f, airborne(0.08f, 0.03f)}});
}

AnimationClip fallClip() {
    return cycle(0.9f, [](float phase) {
        BodyPose pose = airborne(0.16f + 0.1f * wave(phase), 0.12f - 0.1f * wave(phase));
        const Vec3 flail{0, 0.07f * wave(phase), 0.07f * wave(phase + 0.25f)};
        pose.arms = {flung.left.moved(flail), flung.right.moved(-flail)};
        return pose;
    });
}

AnimationClip landClip() {
    return keyed<BodyPose>({{0, squatting(0.02f)}, {0.14f, squatting(0.14f)}, {0.42f, {}}});
}

AnimationClip climbClip(float direction) {
    // Going down runs the same motion backwards, and ladderReach wraps the negative phase.
    return cycle(ladderPeriod, [&](float phase) { return onLadder(direction * phase); });
}

AnimationClip climbOverClip() {
    // The keys are shares of this time and so follow it if it changes. The last one is at 1.05,
    // which leaves the body still settling when the time is up.
    constexpr float seconds = vok_zel_CharecterDo::climbOverTime;
    const HandPose onEdge{{0.24f, -0.42f, 0.30f}, {20, 0, -90}, 0.1f};
    const BodyPose pressingUp{.hips = {0, 0.92f, -0.08f},
                              .hipAngles = {25, 0, 0},
                              .bend = 35,
                              .leftFoot = {{-0.12f, 0.12f, 0}, 40},
                              .rightFoot = {{0.16f, 0.5f, 0.2f}, 10, 15},
                              .arms = bothHands(onEdge)};
    return keyed<BodyPose>(
        {{0, onLadder(0)}, {0.42f * seconds, pressingUp}, {0.75f * seconds, squatting(0.28f)}, {1.05f * seconds, {}}});
}

AnimationClip frontKickClip() {
    const BodyPose cocked = kicking({0.1f, 0.5f, 0.25f}, 35, 6);
    return keyed<BodyPose>(
        {{0, {}}, {0.16f, cocked}, {0.3f, kicking({0.06f, 1.12f, 0.98f}, -70, 18)}, {0.48f, cocked}, {0.68f, {}}});
}

AnimationClip leapingKickClip() {
    AnimationClip clip = keyed<BodyPose>({{0, {}},
                                          {0.14f, squatting(0.12f)},
                                          {0.3f, kicking({0.1f, 0.75f, 0.25f}, 35, 6, 0.2f)},
                                          {0.44f, kicking({0.06f, 1.3f, 1.02f}, -70, 22, 0.24f)},
                                          {0.68f, squatting(0.14f)},
                                          {0.85f, {}}});
    // The keys themselves keep the body near the origin. At this speed it covers 1.19 over the
    // clip's 0.85 seconds.
    clip.rootVelocity = axis::forward * 1.4f;
    return clip;
}

AnimationClip fallBackDeadClip() {
    // Topple turns the trunk, head and arms, but neither the place of the hips nor the feet. The
    // toppled poses therefore set those by hand, with the hips close to the ground once lying.
    const BodyPose staggering{.hips = {0, 0.78f, -0.28f}, .head = {-15, 0, 0}, .arms = flung, .topple = {-22, 0, 0}};
    const BodyPose lying{.hips = {0, 0.12f, -0.72f},
                         .head = {0, 35, 0},
                         .leftFoot = {{-0.2f, 0.02f, 0.2f}, -65, -25},
                         .rightFoot = {{0.18f, 0.02f, 0.1f}, -55, 25},
                         .arms = bothHands({{0.5f, -0.42f, -0.07f}, {80, 0, 35}, 0.3f, {1, 0.4f, 0}}),
                         .topple = {-89, 0, 0}};
    return keyed<BodyPose>({{0, {}}, {0.35f, staggering}, {0.85f, lying}});
}

AnimationClip fallForwardDeadClip() {
    const BodyPose lying{.hips = {0, 0.13f, 0.52f},
                         .head = {0, 70, 0},
                         .leftFoot = {{-0.16f, 0, -0.44f}, 115},
                         .rightFoot = {{0.2f, 0, -0.42f}, 115},
                         .arms = bothHands({{0.38f, 0.25f, 0.09f}, {-85, 0, -90}, 0.2f, {1, -0.5f, 0}}),
                         .topple = {89, 0, 0}};
    return keyed<BodyPose>({{0, {}}, {0.45f, kneeling()}, {0.6f, kneeling()}, {1.1f, lying}});
}

AnimationClip fallAsideDeadClip() {
    const BodyPose lying{.hips = {0.35f, 0.17f, -0.1f},
                         .bend = 15,
                         .head = {25, 0, -20},
                         .leftFoot = {{-0.35f, 0.02f, 0.12f}, 30, -60},
                         .rightFoot = {{-0.42f, 0, -0.14f}, 30, -60},
                         .arms = {{{0.1f, -0.3f, 0.36f}, {40, 40, 0}}, {{0.14f, -0.05f, 0.55f}, {0, 0, 0}}},
                         .topple = {0, 0, -86}};
    return keyed<BodyPose>({{0, {}}, {0.4f, squatting(0.42f)}, {0.95f, lying}});
}

}  // namespace taltrove::content::humanoid
