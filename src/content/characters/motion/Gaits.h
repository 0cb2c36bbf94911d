#pragma once

#include <vector>

#include "content/characters/motion/Pose.h"

namespace taltrove::content::humanoid {

/// A way of getting about. Speeds and times are the clip's own: at full stick the animator plays it 1.5 times as fast.
struct Gait {
    float speed;
    float period;       ///< Of two steps.
    float groundShare;  ///< Of the period, for which a foot is planted.
    float footLift;
    float hipHeight;
    float bounce;  ///< Of the hips: positive is highest between the steps, as in a run.
    float lean;
    float anchorHeight;
    float armSwing;
    float armBend;  ///< 0 lets the arms hang, 1 carries the fists at the waist.
};

// clang-format off
inline constexpr Gait running   {3.2f,  0.93f, 0.28f, 0.30f, 0.930f,  0.028f, 10, 1.41f, 0.20f, 1};
inline constexpr Gait walking   {1.15f, 1.26f, 0.56f, 0.07f, 0.962f, -0.018f,  3, 1.43f, 0.16f, 0};
inline constexpr Gait crouching {1.15f, 1.26f, 0.56f, 0.08f, 0.590f, -0.008f, 32, 0.98f, 0.06f, 0.8f};
// clang-format on

/// One clip for each of eight directions, clockwise from straight ahead. A planted foot stays where it is.
std::vector<AnimationClip> stridesOf(const Gait& gait);

/// The body leaning and lowered as in that gait, with its shoulders over the origin.
BodyPose postureOf(const Gait& gait);

}  // namespace taltrove::content::humanoid
