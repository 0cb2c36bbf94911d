#pragma once

#include "content/kit/Sound.h"
#include "engine/scene/Resources.h"

namespace taltrove::content {

/// As `kit::soundClip`, but there is only ever one clip of that name.
inline std::shared_ptr<AudioClip> sharedSound(const std::string& name, float seconds,
                                              std::function<kit::Sound()> recipe, float loudness = 0.9f) {
    return Resources::loadOrMake<AudioClip>("Sounds/" + name,
                                            [=] { return kit::soundClip(name, seconds, recipe, loudness); });
}

/// As `kit::soundTakes`, but there is only ever one clip of that name.
inline std::shared_ptr<AudioClip> sharedTakes(const std::string& name, float seconds, int count,
                                              std::function<kit::Sound(const kit::Take&)> recipe, float loudness,
                                              kit::Spread spread) {
    return Resources::loadOrMake<AudioClip>(
        "Sounds/" + name, [=] { return kit::soundTakes(name, seconds, count, recipe, loudness, spread); });
}

}  // namespace taltrove::content
