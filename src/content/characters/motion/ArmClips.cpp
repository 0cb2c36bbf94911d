/*
 * Builds the arm poses for holding weapons or bare fists, and the gesture clips that go with them.
 * The clips list a few timed poses, and several leave a hold and come back to it, so a changed
 * hold carries through into them. Clips keyed with a HandPose move the left hand alone, while
 * ArmsPose ones drive both hands, chest and neck. The aim and flinch clips write straight into
 * tracks instead, as small turns and offsets to be added on top of other motion.
 */
#include "content/characters/motion/ArmClips.h"

namespace taltrove::content::humanoid {
namespace {

// x points outwards for either arm, since addHandKey flips it by side. These stand above the poses
// that copy them because namespace objects in one file are initialised in the order they are
// written.
const Vec3 elbowDown{0.45f, -1, -0.1f};
const Vec3 elbowOut{1, -0.7f, -0.2f};

/// The right hand on a gun whose bore starts at that place, as seen from the eye.
HandPose onGun(Vec3 boreFromEye) {
    // Fists are placed from the anchor, so the eye's offset is added and the bore's distance from
    // the fist taken off. The angles must stay zero, as that distance is not rotated here.
    return {eyeFromAnchor + boreFromEye - boreFromFist, {0, 0, 0}, 1, elbowOut};
}

const HandPose leftGuard{{-0.17f, 0.06f, 0.44f}, {-30, 18, -35}, clenched, elbowDown};
const HandPose leftReady{{-0.22f, -0.24f, 0.26f}, {5, 25, -20}, 0.5f};

ArmsPose moved(ArmsPose pose, Vec3 offset) {
    return {pose.left.moved(offset), pose.right.moved(offset), pose.chest};
}

/// The left hand lets go, pulls the magazine, fetches another from the belt, seats it and takes hold again.
AnimationClip reloadClip(const HandPose& hold, const HandPose& onMagazine) {
    const HandPose atBelt{{-0.10f, -0.40f, 0.20f}, {40, 40, 0}, 0.9f, elbowOut};
    // Used on the way out and on the way back, so the magazine leaves and enters along the same
    // line, 0.12 straight below its seat.
    const HandPose below = onMagazine.moved({0, -0.12f, 0});
    return keyed<HandPose>({{0, hold},
                            {0.16f, onMagazine},
                            {0.3f, below},
                            {0.52f, atBelt},
                            {0.74f, below},
                            {0.86f, onMagazine},
                            {1.05f, hold}});
}

}  // namespace

ArmsPose unarmedHold() {
    return {leftGuard, leftGuard.mirrored().moved({0.01f, -0.005f, -0.03f}), {3, 12, 0}};
}

ArmsPose swordHold() {
    return {leftReady, {{0.24f, 0.01f, 0.47f}, {14, -12, 6}, 1, elbowDown}, {2, -8, 0}};
}

ArmsPose bowHold() {
    return {{{0, 0.04f, 0.70f}, {0, 5, 0}, 1, elbowOut},
            {{0.09f, 0.05f, 0.42f}, {0, -20, 0}, 0.7f, {1, 0, -0.5f}},
            {0, 48, 0}};
}

ArmsPose pistolHold() {
    const HandPose right = onGun({0.11f, -0.105f, 0.42f});
    return {{right.fist + Vec3{-0.012f, -0.022f, 0.012f}, {8, 22, 8}, 0.85f, elbowDown}, right, {4, 12, 0}};
}

ArmsPose rifleHold() {
    const HandPose right = onGun({0.14f, -0.145f, 0.30f});
    // Adding boreFromFist undoes the subtraction in onGun and gives the bore again, from which the
    // fore end is measured.
    const Vec3 foreEnd = right.fist + boreFromFist + foreEndFromBore;
    return {{foreEnd + Vec3{0.008f, -0.025f, 0}, {-12, 52, 72}, 0.8f, elbowDown}, right, {4, 38, 0}};
}

AnimationClip punchClip() {
    const ArmsPose hold = unarmedHold();
    const ArmsPose struck{
        hold.left.moved({0, -0.04f, -0.1f}), {{0.05f, 0.11f, 0.70f}, {-8, -10, 80}, clenched, elbowOut}, {6, -32, 0}};
    return keyed<ArmsPose>({{0, hold}, {0.13f, struck}, {0.18f, struck}, {0.42f, hold}});
}

AnimationClip slashClip() {
    const ArmsPose raised{leftReady, {{0.34f, 0.20f, 0.28f}, {-35, 0, -30}, 1, elbowOut}, {-4, 22, 0}};
    const ArmsPose striking{leftReady, {{0.08f, 0.06f, 0.62f}, {55, -20, -25}, 1, elbowOut}, {6, -20, 0}};
    const ArmsPose through{leftReady.moved({-0.08f, -0.1f, -0.15f}),
                           {{-0.18f, -0.22f, 0.42f}, {105, -55, -25}, 1, elbowOut},
                           {12, -38, 0}};
    // The sweep is one ease from 0.15 to 0.33. The striking key sits halfway, at 0.24, and is left
    // out of the times given to eased, since listing it would bring the blade to a stop there.
    AnimationClip clip;
    addKey(clip, 0, swordHold());
    addKey(clip, 0.15f, raised);
    addKey(clip, 0.24f, striking);  // passed at full speed
    addKey(clip, 0.33f, through);
    addKey(clip, 0.62f, swordHold());
    return eased(clip, {0, 0.15f, 0.33f, 0.62f});
}

AnimationClip bowShotClip() {
    const ArmsPose hold = bowHold();
    const ArmsPose drawn{hold.left, hold.right.moved({0.03f, 0.05f, -0.3f}), {0, 58, 0}};
    ArmsPose loosed{hold.left, drawn.right.moved({0.06f, 0, -0.08f}), drawn.chest};
    loosed.right.grip = 0.1f;
    return keyed<ArmsPose>({{0, hold}, {0.35f, drawn}, {0.45f, drawn}, {0.52f, loosed}, {0.85f, hold}});
}

AnimationClip recoilClip(const ArmsPose& hold) {
    ArmsPose kicked = moved(hold, {0, 0, -0.018f});
    kicked.chest.x -= 2;
    return keyed<ArmsPose>({{0, hold}, {0.04f, kicked}, {0.16f, hold}});
}

AnimationClip jabClip() {
    const HandPose struck{{-0.05f, 0.11f, 0.68f}, {-8, 10, -80}, clenched, elbowOut};
    return keyed<HandPose>(
        {{0, leftGuard}, {0.08f, leftGuard.moved({0, 0, -0.1f})}, {0.2f, struck}, {0.26f, struck}, {0.42f, leftGuard}});
}

AnimationClip pushClip() {
    const HandPose reaching{{-0.12f, 0.05f, 0.58f}, {-55, 0, -80}, 0.1f, elbowDown};
    // No key brings the hand back, so the clip ends with the arm still stretched out.
    return keyed<HandPose>({{0, reaching.moved({0, -0.1f, -0.2f})}, {0.2f, reaching}, {0.3f, reaching}});
}

AnimationClip pickUpClip() {
    const HandPose open{{-0.08f, -0.02f, 0.62f}, {5, 10, -70}, 0.05f, elbowOut};
    HandPose closed = open.moved({0, -0.02f, -0.05f});
    closed.grip = 1;
    return keyed<HandPose>({{0, open.moved({0, 0, -0.2f})}, {0.18f, open}, {0.32f, closed}});
}

AnimationClip pistolReloadClip() {
    const ArmsPose hold = pistolHold();
    return reloadClip(hold.left, {hold.right.fist + Vec3{0, -0.06f, -0.01f}, {0, 45, 75}, 0.5f, elbowDown});
}

AnimationClip rifleReloadClip() {
    const ArmsPose hold = rifleHold();
    return reloadClip(hold.left, {hold.right.fist + Vec3{0, -0.03f, 0.14f}, {0, 25, 0}, 0.8f, elbowDown});
}

AnimationClip aimClip(bool armsToo) {
    // At the full 80 degrees the chest takes 22.4 with the arms and 9.6 without.
    const float chestShare = armsToo ? 0.28f : 0.12f;
    AnimationClip clip;
    // Time stands for the aim here: 0 is 80 degrees up, 0.25 is 40 up, 0.5 is level and 1 is 80
    // down. At 0.5 the pitch is zero, so the clip adds nothing.
    for (const float time : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        const float pitch = blend(-aimClipPitch, aimClipPitch, time);
        const auto pitchBy = [&](const std::string& target, float share) {
            clip.track(target).rotation.add(time, fromEuler(pitch * share, 0, 0));
        };
        pitchBy(control::gaze, 1);
        // Looking down, the left shoulder draws back out of the picture.
        const Quat chest =
            fromEuler(pitch * chestShare, 0, 0) * fromEuler(0, armsToo ? -0.3f * std::max(pitch, 0.f) : 0, 0);
        // The anchor has to follow the shoulders as the chest turns about its joint, so the
        // difference from their upright place is added.
        const Vec3 shoulders = axis::up * (joint::shoulder - joint::chest);
        clip.track(nameOf(Trunk::Chest)).rotation.add(time, chest);
        clip.track(control::anchor).position.add(time, chest * shoulders - shoulders);
        // Takes the chest's turn back out before giving the head its own share, 56 degrees at a
        // pitch of 80.
        clip.track(nameOf(Trunk::Head)).rotation.add(time, inverse(chest) * fromEuler(pitch * 0.7f, 0, 0));
        if (armsToo) pitchBy(control::arms, 1);
    }
    return clip;
}

AnimationClip flinchClip() {
    const std::vector<float> times{0, 0.08f, 0.34f};
    AnimationClip clip;
    for (const float time : times) {
        // The exact comparison holds because time is copied from the same vector. Only the middle
        // key has any depth, so the clip starts and ends adding nothing.
        const float depth = time == times[1] ? 1 : 0;
        clip.track(nameOf(Trunk::Spine)).rotation.add(time, fromEuler(Vec3{14, 8, 0} * depth));
        clip.track(nameOf(Trunk::Head)).rotation.add(time, fromEuler(Vec3{12, 0, 8} * depth));
        clip.track(control::anchor).position.add(time, Vec3{0, -0.03f, 0.07f} * depth);
    }
    return eased(clip, times);
}

}  // namespace taltrove::content::humanoid
