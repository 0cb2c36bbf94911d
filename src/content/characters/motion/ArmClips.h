#pragma once

#include "content/characters/motion/Pose.h"

/// How the arms hold and use things. The clips are made for looking level, and pitched with the aim as a whole.
namespace taltrove::content::humanoid {

ArmsPose unarmedHold();
ArmsPose swordHold();
ArmsPose bowHold();
ArmsPose pistolHold();
ArmsPose rifleHold();

AnimationClip punchClip();
AnimationClip slashClip();
AnimationClip bowShotClip();
/// Slides the hands without turning them, so that the bullet still flies where the mark is.
AnimationClip recoilClip(const ArmsPose& hold);

// Gestures of the left hand, which leave the right one to its weapon.
AnimationClip jabClip();
AnimationClip pushClip();
AnimationClip pickUpClip();
AnimationClip pistolReloadClip();
AnimationClip rifleReloadClip();

// Additive clips.
inline constexpr float aimClipPitch = 80;
/// Turns the gaze, and with `armsToo` the arms, from `aimClipPitch` up to as far down.
AnimationClip aimClip(bool armsToo);
AnimationClip flinchClip();

}  // namespace taltrove::content::humanoid
