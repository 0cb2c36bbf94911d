/*
 * Builds a footstep from a falling tone, a band of pink noise and a crackle, and renders lists of
 * such steps as separate clips. The overload that takes a `Take` does the work, and the one with a
 * plain seed calls it with neutral pitch and level. In a list, a take's pitch goes into the sound,
 * but its level goes into the clip's loudness.
 */
#include "content/sounds/Footfall.h"

#include <algorithm>

namespace taltrove::content {

using kit::Sound;

// Small loudspeakers give nothing of the heel, so the sole has to carry the step.
Sound footfall(float weight, unsigned seed) {
    return footfall(weight, kit::Take{0, seed, 1, 1});
}

Sound footfall(float weight, const kit::Take& take) {
    const unsigned seed = take.seed;
    // Runs from 0.8 to 1.2 in five steps, so seeds 0 and 5 drag alike.
    const float scuff = 0.8f + 0.4f * float(seed % 5) / 4;  // how much the sole drags
    const Sound heel =
        Sound::tone(0.12f * weight, {(105 + 10 * float(seed % 4)) * take.pitch, 55}).decay(0.1f * weight);
    const Sound sole =
        Sound::noise(0.2f, kit::Noise::Pink, seed).bandPass({1600 * take.pitch, 600 * take.pitch}, 0.8f).normalize();
    const Sound grit = Sound::crackle(0.14f, {800, 120}, seed).lowPass(4200 * take.pitch).normalize();
    // Dividing by 1.44, the square of the largest scuff, keeps the grit's weight between about
    // 0.38 and 0.55: a dragging step is both longer and grittier.
    return heel.gain(0.6f)
        .mix(sole.fade(0.01f, 0).decay(0.25f * scuff), 1.1f)
        .mix(grit.decay(0.2f), 0.25f + 0.3f * scuff * scuff / 1.44f, 0.02f);
}

std::vector<std::shared_ptr<AudioClip>> footsteps(const std::string& name, int count, float seconds, float weight,
                                                  float loudness) {
    std::vector<std::shared_ptr<AudioClip>> list;
    for (int index = 0; index < count; ++index) {
        const kit::Take take = kit::takeOf(index, stepSpread);
        // The cap keeps a loud take below full scale: 0.8 at a level of 1.3 would be 1.04 and
        // becomes 0.98.
        list.push_back(kit::soundClip(
            name, seconds, [=] { return footfall(weight, take); }, std::min(0.98f, loudness * take.level)));
    }
    return list;
}

}  // namespace taltrove::content
