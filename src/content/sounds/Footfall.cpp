#include "content/sounds/Footfall.h"

namespace taltrove::content {

using kit::Sound;

// Small loudspeakers give nothing of the heel, so the sole has to carry the step.
Sound footfall(float weight, unsigned seed) {
    const Sound heel = Sound::tone(0.12f * weight, {105 + 10 * float(seed), 55}).decay(0.1f * weight);
    const Sound sole = Sound::noise(0.2f, kit::Noise::Pink, seed).bandPass({1600, 600}, 0.8f).normalize();
    const Sound grit = Sound::crackle(0.14f, {800, 120}, seed).lowPass(4200).normalize();
    return heel.gain(0.6f).mix(sole.fade(0.01f, 0).decay(0.25f), 1.1f).mix(grit.decay(0.2f), 0.4f, 0.02f);
}

}  // namespace taltrove::content
