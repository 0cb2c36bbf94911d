/*
 * Synthesises the clips of guns, a sword, cannons and small devices from noise and tones. The
 * private recipes build single layers, and the public functions weigh these and mix them at
 * offsets in seconds. The gun and sword functions hand their recipe straight to the kit on each
 * call, while the pickup, switch and cannon sounds go through `sharedSound`, which keeps one clip
 * per name. Recipes there must therefore give the same result whoever asks first, so they take no
 * arguments.
 */
#include "content/sounds/PlaySounds.h"

#include "content/sounds/SharedSound.h"

namespace taltrove::content {

using kit::Sound;

namespace {

/// Steel parts meeting; a lower pitch is a heavier part.
Sound clack(float pitch, unsigned seed) {
    // The burst itself is over after 0.03 s; it is lengthened to 0.12 s before the resonators so
    // that their ringing has room. A pitch of 1000 rings at 1000, 1900 and 3300 Hz, over a tone
    // that falls from 250 to 125 Hz.
    return Sound::noise(0.03f, kit::Noise::White, seed)
        .decay(0.03f)
        .lasting(0.12f)
        .resonate({{pitch, 0.05f}, {pitch * 1.9f, 0.07f, 0.7f}, {pitch * 3.3f, 0.04f, 0.5f}})
        .mix(Sound::tone(0.06f, {pitch / 4, pitch / 8}).decay(0.06f), 0.5f);
}

Sound slide(float seconds, float pitch) {
    // A third of the time goes to fading in and a third to fading out, so only the middle third is
    // at full level, whatever the length.
    return Sound::noise(seconds).bandPass({pitch, pitch * 1.8f}, 3).fade(seconds / 3, seconds / 3).normalize(0.3f);
}

// Three layers: a crack above 1800 Hz, a body that grows duller, and a thump that sinks. A thump
// of 70 Hz slides from 112 through 35 to about 23 Hz. The crack takes the next seed so that its
// noise is not the body's. Each caller normalizes the result, since the drive comes last and the
// layers added afterwards are weighed against a known level.
Sound blast(GunVoice voice, unsigned seed = 2) {
    const Sound crack = Sound::noise(0.04f, kit::Noise::White, seed + 1).highPass(1800).decay(0.04f);
    const Sound body = Sound::noise(voice.length, kit::Noise::White, seed).lowPass({voice.brightness, 900, 250});
    const Sound thump = Sound::tone(voice.length, {voice.thump * 1.6f, voice.thump / 2, voice.thump / 3});
    return crack.mix(body.decay(voice.length), 1.2f).mix(thump.decay(voice.length * 0.8f), 0.9f).drive(3.5f);
}

/// The blast as it rolls back from the hills.
Sound rumble(float seconds, unsigned seed = 3) {
    return Sound::noise(seconds, kit::Noise::Pink, seed).lowPass({1400, 200}).fade(0.04f, 0).decay(seconds).normalize();
}

}  // namespace

// No two shots in a row sound alike: each take has its own noise, its blast a little higher or lower, and its echo a
// little later or louder.
SoundPtr gunshotSound(const std::string& gun, GunVoice voice) {
    constexpr int takes = 6;
    // Four times the blast, which leaves the echo time to die away: a blast of 0.25 s gives a clip
    // of 1 s.
    const float seconds = voice.length * 4;
    return kit::soundTakes(
        "Shot " + gun, seconds, takes,
        [=](const kit::Take& take) {
            // A higher take is also a shorter one: at a pitch of 1.05, a thump of 100 Hz becomes
            // 105 Hz and a blast of 0.21 s becomes 0.2 s.
            const GunVoice varied{voice.thump * take.pitch, voice.brightness * take.pitch, voice.length / take.pitch};
            // Gives delays of 0.02, 0.032 and 0.044 s in turn, so each occurs twice among the six
            // takes.
            const float echoDelay = 0.02f + 0.012f * float(take.index % 3);
            return blast(varied, take.seed + 1)
                .normalize()
                .mix(rumble(seconds, take.seed + 2), 0.22f * take.level, echoDelay)
                .mix(clack(varied.thump * 9, take.seed + 3), 0.12f, 0.05f);
        },
        0.8f, {.pitch = 0.06f, .level = 1.5f});
}

SoundPtr automaticFireSound(const std::string& gun, GunVoice voice, float rate, int rounds) {
    // The rate divides, so it must be above zero. At 10 shots a second, 30 rounds and a blast of
    // 0.25 s, the clip lasts 3 s plus a tail of 1 s.
    const float interval = 1 / rate, tail = voice.length * 4;
    const float seconds = interval * static_cast<float>(rounds) + tail;
    return kit::soundClip(
        "Shot " + gun, seconds,
        [=] {
            // The shots are synthesised once per variant and then reused, so the number of rounds
            // adds mixing but no new blasts. The shifts are 0.96, 1 and 1.04; brightness is
            // divided by them, so the shot with the higher thump is the duller one.
            constexpr int variants = 3;
            std::vector<Sound> shots;
            for (int variant = 0; variant < variants; ++variant) {
                const float shift = 1 + 0.04f * static_cast<float>(variant - 1);
                const GunVoice varied{voice.thump * shift, voice.brightness / shift, voice.length};
                shots.push_back(
                    blast(varied).normalize().mix(clack(voice.thump * 9 * shift, 4 + variant), 0.12f, 0.05f));
            }
            Sound burst = Sound{}.lasting(seconds);
            for (int shot = 0; shot < rounds; ++shot) {
                // The level goes through 0.85, 0.925, 1, 0.8875 and 0.9625 while the variant goes
                // through 0, 2 and 1. Since 5 and 3 share no factor, the pattern repeats only
                // after 15 shots.
                const float level = 0.85f + 0.15f * static_cast<float>((shot * 7) % 5) / 4;
                burst = burst.mix(shots[static_cast<std::size_t>(shot * 2 % variants)], level,
                                  interval * static_cast<float>(shot));
            }
            // One echo lies under the whole burst instead of one for each shot.
            return burst.mix(rumble(seconds), 0.22f, 0.02f);
        },
        0.8f);
}

SoundPtr reloadSound(const std::string& gun, GunVoice voice, float seconds) {
    const float pitch = voice.thump * 9;
    return kit::soundClip(
        "Reload " + gun, seconds + 0.1f,
        [=] {
            // Apart from the first slide, the later parts are placed by fractions of `seconds` to
            // keep pace with the movement. The second slide lasts 0.1 s and starts 0.1 s before
            // the clack at 0.6, so it ends just as the magazine strikes home. For 2 s that means a
            // slide at 1.1 s, clacks at 1.2 and 1.74 s, and the bolt's slide at 1.44 s.
            return clack(pitch * 1.4f, 1)
                .gain(0.5f)
                .mix(slide(0.14f, pitch), 1, 0.05f)
                .mix(slide(0.1f, pitch), 1, seconds * 0.6f - 0.1f)
                .mix(clack(pitch * 0.7f, 2), 1, seconds * 0.6f)
                .mix(slide(0.08f, pitch * 1.5f), 1, seconds * 0.72f)
                .mix(clack(pitch, 3), 0.9f, seconds * 0.87f);
        },
        0.5f);
}

SoundPtr swordSound() {
    constexpr int takes = 4;
    return kit::soundTakes(
        "Sword", 0.6f, takes,
        [](const kit::Take& take) {
            const Sound air = Sound::noise(0.4f, kit::Noise::White, take.seed)
                                  .bandPass({350, 1900, 500}, 3)
                                  .envelope({{0, 0}, {0.2f, 1}, {0.4f, 0}});
            // The faint steel ring enters at 0.18 s, just before the swish peaks at 0.2 s.
            // Pitching comes last so that air and steel shift together.
            return air.normalize().mix(Sound::struck({{3100, 0.4f}, {4720, 0.3f}}), 0.04f, 0.18f).pitched(take.pitch);
        },
        0.55f, {.pitch = 0.08f, .level = 1.5f});
}

SoundPtr pickupSound() {
    return sharedSound(
        "Pickup", 0.35f,
        [] { return slide(0.12f, 900).mix(clack(900, 5), 0.8f, 0.1f).mix(clack(1400, 6), 0.6f, 0.19f); }, 0.5f);
}

SoundPtr switchSound() {
    return sharedSound(
        "Switch", 0.15f, [] { return clack(2300, 7).mix(clack(1500, 8), 0.6f, 0.03f); }, 0.4f);
}

SoundPtr cannonSound() {
    return sharedSound("Cannon", 1.8f, [] { return blast({70, 2500, 0.6f}).normalize().mix(rumble(1.8f), 0.4f); });
}

SoundPtr airCannonSound() {
    return sharedSound("Air cannon", 0.6f, [] {
        const Sound hiss = Sound::noise(0.6f).bandPass({3000, 900}, 1).decay(0.6f).normalize();
        return Sound::tone(0.25f, {110, 330, 150}).decay(0.3f).mix(hiss, 0.35f);
    });
}

}  // namespace taltrove::content
