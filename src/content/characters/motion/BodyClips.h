#pragma once

#include "engine/animation/AnimationClip.h"

/// The clips of the whole body, other than its gaits.
namespace taltrove::content::humanoid {

AnimationClip idleClip();
AnimationClip crouchClip();
/// Shuffling round on the spot; the direction is 1 or -1.
AnimationClip turnClip(float direction);

AnimationClip jumpClip();
AnimationClip fallClip();
AnimationClip landClip();

/// Up a ladder for 1, down for -1, at a metre a second.
AnimationClip climbClip(float direction);
AnimationClip climbOverClip();

AnimationClip frontKickClip();
/// Carries the body forwards.
AnimationClip leapingKickClip();

AnimationClip fallBackDeadClip();
AnimationClip fallForwardDeadClip();
AnimationClip fallAsideDeadClip();

}  // namespace taltrove::content::humanoid
