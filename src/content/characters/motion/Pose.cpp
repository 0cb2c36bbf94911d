/*
 * Turns poses into the keys of animation tracks. The addKey overloads build on each other, from
 * one hand to both arms to the whole body, and each writes its tracks at a single time. With
 * eased, such keys are resampled so that the motion settles at chosen times, and cycle samples a
 * pose function into a loop.
 */
#include "content/characters/motion/Pose.h"

namespace taltrove::content::humanoid {
namespace {

constexpr int keysPerCycle = 32;
constexpr int keysPerEase = 6;
constexpr float toeLength = 0.16f, heelLength = 0.06f;

void place(AnimationClip& clip, float time, const std::string& target, Vec3 position, const Quat& rotation) {
    AnimationTrack& track = clip.track(target);
    track.position.add(time, position);
    track.rotation.add(time, rotation);
}

void turn(AnimationClip& clip, float time, const std::string& target, const Quat& rotation) {
    clip.track(target).rotation.add(time, rotation);
}

void addFootKey(AnimationClip& clip, float time, Side side, const FootPose& foot) {
    // The foot tips about its toes for a positive pitch and about its heel otherwise, so that
    // point stays put on the ground. At pitch 0 the pivot cancels out, so changing from one to the
    // other causes no jump.
    const Vec3 pivot = axis::forward * (foot.pitch > 0 ? toeLength : -heelLength);
    const Vec3 ankle = pivot + fromEuler(foot.pitch, 0, 0) * (axis::up * joint::ankle - pivot);
    place(clip, time, nameOf(side, control::foot), foot.sole + fromEuler(0, foot.yaw, 0) * ankle,
          fromEuler(foot.pitch, foot.yaw, 0));
}

void addHandKey(AnimationClip& clip, float time, Side side, const HandPose& hand) {
    // Fingers curl opposite ways on the two hands. A grip of 0.5 bends the knuckles by 31 degrees,
    // and the clamp below holds the thumb's turn at 36 should a grip exceed 1.
    const float inwards = -signOf(side) * hand.grip;
    place(clip, time, nameOf(side, control::fist), hand.fist, fromEuler(hand.angles));
    clip.track(nameOf(side, control::elbow)).position.add(time, hand.elbow * Vec3{signOf(side), 1, 1});
    turn(clip, time, nameOf(side, Limb::Knuckles), fromEuler(0, 0, 62 * inwards));
    turn(clip, time, nameOf(side, Limb::Fingers), fromEuler(0, 0, 78 * inwards));
    turn(clip, time, nameOf(side, Limb::FingerTips), fromEuler(0, 0, 50 * inwards));
    turn(clip, time, nameOf(side, Limb::Thumb),
         fromEuler(13 * hand.grip * hand.grip, 0, 36 * std::clamp(inwards, -1.f, 1.f)));
}

template <class Value>
KeyFrames<Value> easedKeys(const KeyFrames<Value>& keys, const std::vector<float>& times) {
    // A track without keys stays empty. Otherwise each span gets six steps and the last time is
    // added once at the end, so four times make 19 keys. The times must rise, and there must be at
    // least one.
    KeyFrames<Value> result;
    if (keys.isEmpty()) return result;
    for (size_t i = 0; i + 1 < times.size(); ++i) {
        for (int step = 0; step < keysPerEase; ++step) {
            const float share = float(step) / keysPerEase;
            result.add(blend(times[i], times[i + 1], share),
                       keys.at(blend(times[i], times[i + 1], smoothProgress(0, 1, share))));
        }
    }
    return result.add(times.back(), keys.at(times.back()));
}

}  // namespace

void addKey(AnimationClip& clip, float time, const HandPose& pose) {
    addHandKey(clip, time, Side::Left, pose);
}

void addKey(AnimationClip& clip, float time, const ArmsPose& pose) {
    addHandKey(clip, time, Side::Left, pose.left);
    addHandKey(clip, time, Side::Right, pose.right);
    turn(clip, time, nameOf(Trunk::Chest), fromEuler(pose.chest));
    // Undoes the chest's turn, so the head does not follow when a hold twists the shoulders, as
    // bowHold does by 48 degrees.
    turn(clip, time, nameOf(Trunk::Neck), inverse(fromEuler(pose.chest)));
}

void addKey(AnimationClip& clip, float time, const BodyPose& pose) {
    const Quat topple = fromEuler(pose.topple);
    const Quat hips = topple * fromEuler(pose.hipAngles);
    const Quat spine = topple * fromEuler(pose.bend, 0, 0);
    const Vec3 shoulders = pose.hips + hips * axis::up * (joint::spine - joint::hips) +
                           spine * axis::up * (joint::shoulder - joint::spine);

    place(clip, time, nameOf(Trunk::Hips), pose.hips, hips);
    // Joints turn relative to their parent, so the hips are taken out of the spine here, and the
    // spine out of the head below. With a bend of 22 and a head of 35, the head's own joint gets
    // 13.
    turn(clip, time, nameOf(Trunk::Spine), inverse(hips) * spine);
    turn(clip, time, nameOf(Trunk::Head), inverse(spine) * topple * fromEuler(pose.head));
    place(clip, time, control::anchor, pose.anchor.value_or(shoulders), topple);
    clip.track(control::arms).position.add(time, pose.armsSway);
    addFootKey(clip, time, Side::Left, pose.leftFoot);
    addFootKey(clip, time, Side::Right, pose.rightFoot);
    addKey(clip, time, pose.arms);
}

AnimationClip eased(const AnimationClip& clip, const std::vector<float>& keyTimes) {
    AnimationClip result;
    // Only the tracks are carried over, so looping and root velocity have to be set on the result.
    for (const AnimationTrack& track : clip.tracks)
        result.tracks.push_back(
            {track.target, easedKeys(track.position, keyTimes), easedKeys(track.rotation, keyTimes)});
    return result;
}

AnimationClip cycle(float seconds, const std::function<BodyPose(float)>& poseAt) {
    AnimationClip clip;
    clip.isLooping = true;
    // The last key falls at the full length but takes phase 0 again, so the loop closes on the
    // pose it began with.
    for (int key = 0; key <= keysPerCycle; ++key)
        addKey(clip, seconds * float(key) / keysPerCycle, poseAt(float(key % keysPerCycle) / keysPerCycle));
    return clip;
}

}  // namespace taltrove::content::humanoid
