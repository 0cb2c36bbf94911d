#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "content/characters/Skeleton.h"
#include "engine/animation/AnimationClip.h"

/// Key poses, and the clips made from them. Angles are pitch, yaw and roll.
namespace taltrove::content::humanoid {

struct FootPose {
    Vec3 sole{0};     ///< The point under the ankle, were the foot flat.
    float pitch = 0;  ///< Positive rolls it onto the toes, negative onto the heel.
    float yaw = 0;
};

/// The grip of an empty fist.
inline constexpr float clenched = 1.4f;

struct HandPose {
    Vec3 fist{0};  ///< From the anchor.
    Vec3 angles{0};
    float grip = 0.3f;            ///< 0 is a flat hand, 1 a fist round a handle.
    Vec3 elbow{0.3f, -0.5f, -1};  ///< Where the elbow points; positive x is outwards on both sides.

    HandPose moved(Vec3 offset) const { return {fist + offset, angles, grip, elbow}; }
    HandPose mirrored() const { return {fist * Vec3{-1, 1, 1}, angles * Vec3{1, -1, -1}, grip, elbow}; }
};

/// A right hand that hangs loosely.
inline const HandPose hangingHand{{0.225f, -0.612f, 0.045f}, {80, 0, 0}};

struct ArmsPose {
    HandPose left = hangingHand.mirrored();
    HandPose right = hangingHand;
    Vec3 chest{0};  ///< The neck turns back by as much, so the face stays to the front.
};

struct BodyPose {
    Vec3 hips{0, 0.972f, 0};
    Vec3 hipAngles{0};
    float bend = 0;  ///< Forwards, of the spine against the upright; it also undoes the hips' yaw and roll.
    Vec3 head{0};    ///< Against the upright.
    FootPose leftFoot{{-0.11f, 0, 0.02f}, 0, -8};
    FootPose rightFoot{{0.11f, 0, -0.02f}, 0, 8};
    ArmsPose arms{};
    std::optional<Vec3> anchor{};  ///< Between the shoulders, unless given.
    Vec3 armsSway{0};              ///< Moves the fists against the eye, whatever they hold.
    /// Turns the trunk and the anchor as one, for a body that falls over.
    Vec3 topple{0};
};

void addKey(AnimationClip& clip, float time, const BodyPose& pose);
void addKey(AnimationClip& clip, float time, const ArmsPose& pose);
/// Of the left hand alone.
void addKey(AnimationClip& clip, float time, const HandPose& pose);

template <class Pose>
struct KeyPose {
    float time;
    Pose pose;
};

/// The same clip, slowing into and out of each of these times.
AnimationClip eased(const AnimationClip& clip, const std::vector<float>& keyTimes);

/// A clip that eases from one pose to the next.
template <class Pose>
AnimationClip keyed(const std::vector<KeyPose<Pose>>& keys) {
    AnimationClip clip;
    std::vector<float> times;
    for (const auto& [time, pose] : keys) {
        addKey(clip, time, pose);
        times.push_back(time);
    }
    return eased(clip, times);
}

template <class Pose>
AnimationClip still(const Pose& pose) {
    AnimationClip clip;
    addKey(clip, 0, pose);
    return clip;
}

/// A looping clip whose pose follows from the phase, 0 to 1.
AnimationClip cycle(float seconds, const std::function<BodyPose(float phase)>& poseAt);

/// The sine of a phase that runs from 0 to 1.
inline float wave(float phase) {
    return std::sin(2 * pi * phase);
}

}  // namespace taltrove::content::humanoid
