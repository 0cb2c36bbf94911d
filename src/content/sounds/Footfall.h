#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/kit/Sound.h"

namespace taltrove::content {

/// A heel on soft ground, then the rustle of the sole. An ordinary step weighs 1; small seeds give its siblings.
kit::Sound footfall(float weight, unsigned seed);
/// The same step as one take: its seed, and a heel and sole a little higher or lower.
kit::Sound footfall(float weight, const kit::Take& take);

/// How far the pitch and level of footsteps spread: enough to tell them apart, too little to tell two walkers.
inline constexpr kit::Spread stepSpread{.pitch = 0.08f, .level = 2.5f};

/// A list of that many single steps, for a body that picks one at random: each of its own pitch and level.
std::vector<std::shared_ptr<AudioClip>> footsteps(const std::string& name, int count, float seconds, float weight,
                                                  float loudness);

}  // namespace taltrove::content
