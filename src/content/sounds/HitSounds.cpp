/*
 * Makes the sounds of things being hit, broken, opened and closed, and the tunes that end a game.
 * A table gives each substance its resonances, and `knock`, `shatter` and `creak` turn a row of it
 * into sound, which the public functions combine. Their clips are shared by name, so the name has
 * to hold both the event and the substance.
 */
#include "content/sounds/PlaySounds.h"

#include <vector>

#include "content/sounds/SharedSound.h"

namespace taltrove::content {

using kit::Sound;

namespace {

// `shatter` reads the second resonance, so `ring` needs at least two entries.
struct Timbre {
    const char* name;
    std::vector<kit::Resonance> ring;
    float thud;    // hertz
    float debris;  // seconds for which its pieces rattle
};

// The enum's value is the index, so the rows must stay in the order of `Substance`. The table is
// static, which keeps the returned reference valid for recipes that hold on to it.
const Timbre& timbreOf(Substance substance) {
    // clang-format off
    static const Timbre timbres[] = {
        {"stone",     {{1100, 0.03f}, {2300, 0.03f}, {3900, 0.02f}},                     160, 0.6f},
        {"earth",     {{180, 0.04f}, {420, 0.03f}, {900, 0.02f, 0.4f}},                   90, 0.4f},
        {"wood",      {{310, 0.09f}, {680, 0.07f}, {1450, 0.04f, 0.6f}},                 140, 0.6f},
        {"metal",     {{820, 0.35f}, {1370, 0.3f}, {2590, 0.25f}, {4100, 0.15f, 0.6f}},  190, 0.5f},
        {"glass",     {{2900, 0.2f}, {4300, 0.25f}, {6100, 0.18f}, {8200, 0.1f}},        420, 0.8f},
        {"ceramic",   {{1500, 0.1f}, {2700, 0.09f}, {4400, 0.06f}},                      260, 0.7f},
        {"fruit",     {{260, 0.03f}, {620, 0.02f}, {1300, 0.015f}},                      120, 0.35f},
        {"cardboard", {{420, 0.03f}, {1000, 0.02f}, {2600, 0.012f}},                     170, 0.3f},
        {"rubber",    {{150, 0.14f}, {340, 0.08f}},                                      230, 0.15f},
    };
    // clang-format on
    return timbres[static_cast<int>(substance)];
}

// The tick of 0.02 s is lengthened to 0.4 s so that the resonators can ring on, which metal needs
// with its 0.35 s. It is mixed in once more without resonance, for the contact itself. The thud of
// stone falls from 240 to 80 Hz.
Sound knock(const Timbre& timbre) {
    const Sound tick = Sound::noise(0.02f).decay(0.02f);
    const Sound thud = Sound::tone(0.12f, {timbre.thud * 1.5f, timbre.thud / 2}).decay(0.12f);
    return tick.lasting(0.4f).resonate(timbre.ring).mix(thud, 0.5f).mix(tick, 0.4f);
}

// The crash is centred at one and a half times the second resonance: 6450 Hz for glass, 3450 Hz
// for stone. The crackle thins out from 260 to 8 while the pieces settle, and it goes through the
// same resonances as the knock, so both sound of one substance.
Sound shatter(const Timbre& timbre, float seconds) {
    const Sound crash =
        Sound::noise(0.2f, kit::Noise::White, 2).bandPass(timbre.ring[1].hertz * 1.5f, 0.7f).decay(0.2f);
    const Sound pieces = Sound::crackle(seconds, {260, 40, 8}).decay(seconds * 2).resonate(timbre.ring);
    return knock(timbre).mix(crash.normalize(), 0.9f).mix(pieces, 0.7f, 0.02f).drive(1.5f);
}

std::string nameOf(const char* event, Substance substance) {
    return std::string{event} + " " + timbreOf(substance).name;
}

Sound creak(const Timbre& timbre) {
    return Sound::crackle(0.55f, {60, 170, 90}, 3).resonate(timbre.ring).fade(0.1f, 0.25f);
}

Sound note(float hertz, float seconds) {
    return Sound::tone(seconds, hertz, kit::Wave::Triangle)
        .mix(Sound::tone(seconds, hertz * 2), 0.3f)
        .fade(0.005f, 0)
        .decay(seconds);
}

/// Notes one after another, each ringing on.
Sound chime(std::initializer_list<float> pitches, float beat) {
    // Notes last 1.3 s but start only a beat apart, so they overlap into a chord. The last of five
    // notes at a beat of 0.11 starts at 0.44 s and ends at 1.74 s, within the 2 s of the victory
    // clip.
    Sound tune;
    float time = 0;
    for (const float hertz : pitches) {
        tune = tune.mix(note(hertz, 1.3f), 1, time);
        time += beat;
    }
    return tune.reverb(0.5f, 0.15f);
}

}  // namespace

// A hit or a burst follows each shot, so these too come in takes, a little higher or lower.
SoundPtr impactSound(Substance substance) {
    constexpr int takes = 4;
    return sharedTakes(nameOf("Impact", substance), 0.4f, takes,
                       [=](const kit::Take& take) { return knock(timbreOf(substance)).pitched(take.pitch); }, 0.6f,
                       {.pitch = 0.07f, .level = 1.5f});
}

SoundPtr burstSound(Substance substance) {
    constexpr int takes = 3;
    const Timbre& timbre = timbreOf(substance);
    // The 0.3 s on top leave room for the knock, which lasts 0.4 s and so outlasts the 0.15 s
    // rattle of rubber.
    return sharedTakes(nameOf("Burst", substance), timbre.debris + 0.3f, takes,
                       [&timbre](const kit::Take& take) { return shatter(timbre, timbre.debris).pitched(take.pitch); },
                       0.9f, {.pitch = 0.05f, .level = 1.5f});
}

SoundPtr penaltySound(Substance substance) {
    const Timbre& timbre = timbreOf(substance);
    return sharedSound(nameOf("Penalty", substance), 1, [&] {
        // The buzzer runs from 0.15 to 0.6 s, so it is heard while the pieces are still falling
        // and ends well within the clip.
        const Sound buzzer = Sound::tone(0.45f, {160, 120}, kit::Wave::Saw).lowPass(1200).fade(0.01f, 0.1f);
        return shatter(timbre, timbre.debris).mix(buzzer, 0.5f, 0.15f);
    });
}

SoundPtr paneSound() {
    // A whole pane rattles for 1.4 s instead of the 0.8 s that the table gives glass.
    return sharedSound("Pane", 1.6f, [] { return shatter(timbreOf(Substance::Glass), 1.4f); });
}

SoundPtr openingSound(Substance substance) {
    const Timbre& timbre = timbreOf(substance);
    return sharedSound(
        nameOf("Open", substance), 0.75f,
        [&] { return knock(timbreOf(Substance::Ceramic)).gain(0.5f).mix(creak(timbre), 0.6f, 0.1f); }, 0.45f);
}

SoundPtr closingSound(Substance substance) {
    const Timbre& timbre = timbreOf(substance);
    return sharedSound(
        nameOf("Close", substance), swingTime + 0.4f,
        [&] { return creak(timbre).gain(0.3f).mix(knock(timbre).lowPass(1800), 1, swingTime - 0.02f); }, 0.6f);
}

SoundPtr freshSheetSound() {
    return sharedSound(
        "Fresh sheet", 0.35f,
        [] {
            return Sound::noise(0.35f).bandPass({1500, 4200}, 1).tremolo({40, 22}, 0.7f).fade(0.08f, 0.15f);
        },
        0.4f);
}

SoundPtr victorySound() {
    return sharedSound(
        "Victory", 2,
        [] {
            // A C major chord climbing from G to the C above; the defeat below falls through A
            // minor instead, at less than half the pace.
            return chime({392, 523.3f, 659.3f, 784, 1046.5f}, 0.11f);
        },
        0.5f);
}

SoundPtr defeatSound() {
    return sharedSound(
        "Defeat", 2,
        [] {
            return chime({329.6f, 261.6f, 220}, 0.24f);
        },
        0.45f);
}

}  // namespace taltrove::content
