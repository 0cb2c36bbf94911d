/*
 * Synthesizes the sounds of a character's body and attacks, and attaches them to it. Small recipes
 * for cloth, air and voice are mixed with footfalls into clips, which are gathered into one
 * library for the body and one for attacks. `addSounds` makes both libraries on its first call and
 * lets later characters share them.
 */
#include "content/characters/CharacterSounds.h"

#include "character/vok_zel_AudioLib.h"
#include "character/vok_zel_CharecterControllerAttribute.h"
#include "content/characters/motion/Gaits.h"
#include "content/kit/Sound.h"
#include "content/sounds/Footfall.h"
#include "engine/audio/AudioSource.h"

namespace taltrove::content::humanoid {
namespace {

using kit::Noise;
using kit::Sound;
using kit::soundClip;

Sound rustle(float seconds, unsigned seed) {
    return Sound::noise(seconds, Noise::Pink, seed).bandPass({900, 2200}, 1).fade(seconds / 3, seconds / 2).normalize();
}

// The band sweeps from a third of the pitch up to it and back to half, as from 300 to 900 to 450
// Hz, which sounds like something passing by.
Sound whoosh(float seconds, float pitch) {
    return Sound::noise(seconds, Noise::Pink)
        .bandPass({pitch / 3, pitch, pitch / 2}, 2.5f)
        .fade(seconds / 2, seconds / 2.2f);
}

Sound grunt() {
    // A falling sawtooth with some breath noise serves as the vocal cords; the two bands that
    // follow act as the resonances of a mouth.
    const Sound voice = Sound::tone(0.24f, {190, 165, 110}, kit::Wave::Saw).mix(Sound::noise(0.24f), 0.2f);
    return voice.bandPass(620, 4).mix(voice.bandPass(1150, 5), 0.6f).fade(0.015f, 0.16f).normalize();
}

/// A step is asked for again as soon as the last has ended, so it lasts exactly as long as one takes at full stick. Its
/// takes are all different pairs of feet.
std::shared_ptr<AudioClip> steps(const char* name, const Gait& gait, float weight, float loudness) {
    constexpr float halfAFrame = 0.008f;
    // A gait's period holds two steps, so half of it, divided by the top speed, is the time for
    // one.
    const float seconds = gait.period / 2 / vok_zel_CharecterControllerAttribute::maxSpeed;
    constexpr int takes = 8;
    return kit::soundTakes(
        name, 2 * seconds - halfAFrame, takes,
        [=](const kit::Take& take) {
            // Takes 0 to 7 are paired with 8 to 15, so no footfall is used twice.
            const kit::Take other = kit::takeOf(take.index + takes, stepSpread);  // the other foot
            // The second foot comes one step later. Dividing by the first foot's level makes its
            // loudness relative to that one: levels of 0.8 and 1 give 0.85 / 0.8, about 1.06.
            return footfall(weight, take).mix(footfall(weight, other), 0.85f * other.level / take.level, seconds);
        },
        loudness, stepSpread);
}

vok_zel_AudioLibData bodySounds() {
    using enum vok_zel_AudioIDs;
    constexpr int rungTakes = 4;  // a climb is a run of them
    const auto rung = [](const kit::Take& take) {
        return Sound::struck({{210, 0.1f}, {470, 0.07f, 0.6f}, {1130, 0.04f, 0.3f}})
            .mix(rustle(0.2f, take.seed + 2), 0.25f, 0.05f)
            .pitched(take.pitch);
    };
    // Running uses heavier and louder steps than walking. A landing is two feet 45 ms apart, and
    // in a hit the grunt follows the thud by 20 ms.
    return {{
        {Climb, kit::soundTakes("Climb", 0.33f, rungTakes, rung, 0.3f, stepSpread)},
        {Jump, soundClip(
                   "Jump", 0.25f, [] { return footfall(1, 3).mix(rustle(0.22f, 4), 0.5f); }, 0.35f)},
        {WalkStep, steps("WalkStep", walking, 0.8f, 0.16f)},
        {RunStep, steps("RunStep", running, 1.2f, 0.28f)},
        {Landing,
         soundClip(
             "Landing", 0.3f, [] { return footfall(2, 1).mix(footfall(1.6f, 4), 0.8f, 0.045f).drive(2); }, 0.55f)},
        {Hit1, soundClip(
                   "Hit", 0.3f, [] { return footfall(1.5f, 5).mix(grunt(), 0.9f, 0.02f); }, 0.6f)},
    }};
}

vok_zel_AudioLibWeaponType attackSounds() {
    struct Swing {
        float seconds, pitch;
    };
    constexpr Swing swings[] = {{0.26f, 1700}, {0.22f, 1400}, {0.34f, 900}, {0.45f, 700}};
    vok_zel_AudioLibWeaponType table;
    // The order of the loops sets the ids: 0 to 3 are the loud swings, 4 to 7 the same four
    // quieter. Id 5 is thus the 0.22 s swing at 0.35.
    for (const float loudness : {0.55f, 0.35f}) {  // in combat, then in the walk stance
        for (const Swing swing : swings) {
            // Read before the clip is added, so that the id equals its place in the list.
            const int index = int(table.AudioLibs.size());
            const auto recipe = [swing] { return whoosh(swing.seconds, swing.pitch); };
            table.AudioLibs.push_back({vok_zel_AudioIDsWeaponType(index),
                                       soundClip("Swing" + std::to_string(index), swing.seconds, recipe, loudness)});
        }
    }
    return table;
}

}  // namespace

void addSounds(SceneObject& character) {
    // Made once and held as shared constants, so a further character costs no new synthesis and
    // cannot alter the sounds of another.
    static const auto body = std::make_shared<const vok_zel_AudioLibData>(bodySounds());
    static const auto attacks = std::make_shared<const vok_zel_AudioLibWeaponType>(attackSounds());

    AudioSource& source = character.add<AudioSource>();
    source.releaseTime = 0.3f;  // an idle frame stops the library, and would cut a landing or a swing short
    source.farDistance = 40;
    vok_zel_AudioLib& library = character.add<vok_zel_AudioLib>();
    library.mainLibData = body;
    library.WeaponTypeLibData = attacks;
}

}  // namespace taltrove::content::humanoid
