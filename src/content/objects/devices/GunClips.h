#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace taltrove::content {

/// The objects below a gun that its clips move.
inline constexpr const char* gunBody = "Body";
inline constexpr const char* gunAction = "Action";
inline constexpr const char* gunMagazine = "Magazine";

/// Throws the gun back by `kick` metres and its muzzle up, and works the action. The true muzzle stays on the mark.
std::shared_ptr<AnimationClip> fireClip(float kick, float seconds);
std::shared_ptr<AnimationClip> reloadClip(float seconds);

}  // namespace taltrove::content
