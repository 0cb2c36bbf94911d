#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace taltrove::kit {

/// A frequency that is steady (`440`) or glides through evenly spaced stations (`{900, 200, 60}`) while a sound lasts.
class Glide {
public:
    Glide(float hertz) : stations{hertz} {}
    Glide(std::initializer_list<float> hertz) : stations(hertz) {}

    /// The frequency at `progress`, 0..1. Equal times cover equal musical intervals.
    float at(float progress) const;

private:
    std::vector<float> stations;
};

enum class Wave { Sine, Triangle, Square, Saw };

/// White hisses, pink rushes like rain or wind, brown rumbles.
enum class Noise { White, Pink, Brown };

/// One of the tones that a struck body rings with.
struct Resonance {
    float hertz;
    float ringTime;  ///< seconds until it has died away
    float level = 1;
};

/// A corner of a loudness envelope.
struct Level {
    float seconds;
    float level;
};

/// A mono sound in the making. Every operation returns a new sound, so a recipe reads as a chain:
///
///     soundClip("Pistol", 0.7f, [] {
///         const Sound crack = Sound::noise(0.25f).lowPass({9000, 700}).decay(0.2f);
///         const Sound thump = Sound::tone(0.2f, {170, 45}).decay(0.2f);
///         return crack.mix(thump).drive(3).reverb(0.5f, 0.2f);
///     });
///
/// The same recipe always gives the same samples; vary `seed` for siblings, such as footsteps.
class Sound {
public:
    static constexpr int sampleRate = AudioClip::sampleRate;

    Sound() = default;
    explicit Sound(std::vector<float> samples) : data(std::move(samples)) {}

    static Sound tone(float seconds, const Glide& pitch, Wave wave = Wave::Sine);
    static Sound noise(float seconds, Noise colour = Noise::White, unsigned seed = 1);
    /// Sparse clicks of random strength: gravel, debris, and through `resonate` creaks and tinkles.
    static Sound crackle(float seconds, const Glide& clicksPerSecond, unsigned seed = 1);
    /// Wood, metal or glass struck once. Lasts as long as its longest resonance.
    static Sound struck(const std::vector<Resonance>& resonances);

    Sound gain(float factor) const;
    /// Dies away exponentially, to a thousandth after `seconds`.
    Sound decay(float seconds) const;
    Sound fade(float inSeconds, float outSeconds) const;
    /// Straight lines between the corners; the first and last levels hold beyond them.
    Sound envelope(const std::vector<Level>& corners) const;
    /// Wobbles the loudness; a `depth` of 1 dips to silence.
    Sound tremolo(const Glide& rate, float depth) const;
    /// Soft clipping that adds punch; 1 is mild, 10 harsh.
    Sound drive(float amount) const;
    Sound normalize(float peak = 1) const;

    /// `sharpness` is the filter's Q: 0.7 is flat, 10 whistles.
    Sound lowPass(const Glide& cutoff, float sharpness = 0.7f) const;
    Sound highPass(const Glide& cutoff, float sharpness = 0.7f) const;
    Sound bandPass(const Glide& centre, float sharpness = 2) const;
    /// A body with these resonances, set ringing by this sound. Peaks at 1.
    Sound resonate(const std::vector<Resonance>& resonances) const;
    /// The diffuse tail of a room, `seconds` long. Lengthens the sound.
    Sound reverb(float seconds, float level) const;

    /// Adds `other`, scaled by `level`, from `start` seconds on.
    Sound mix(const Sound& other, float level = 1, float start = 0) const;
    /// Cut, or padded with silence.
    Sound lasting(float seconds) const;
    /// Blends the last `overlap` seconds into the start, so that the sound, that much shorter, repeats without a seam.
    Sound looped(float overlap) const;
    /// Played that many times faster: higher, and shorter by as much.
    Sound pitched(float factor) const;

    float seconds() const { return static_cast<float>(data.size()) / sampleRate; }
    float peak() const;
    const std::vector<float>& samples() const { return data; }

private:
    std::vector<float> data;
};

/// A clip whose recipe runs when it is first heard. The result is cut or padded to `seconds`, freed of clicks at both
/// ends, and scaled to peak at `loudness`.
std::shared_ptr<AudioClip> soundClip(std::string name, float seconds, std::function<Sound()> recipe,
                                     float loudness = 0.9f);

/// How one take of a sound differs from its siblings.
struct Take {
    int index;
    unsigned seed;  ///< For the noises of its recipe; never 0.
    float pitch;    ///< A factor near 1, for `Sound::pitched` or the recipe's own frequencies.
    float level;    ///< A factor near 1 on the clip's loudness, applied by `soundTakes`.
};

/// How far the takes of a clip spread, each way.
struct Spread {
    float pitch = 0.05f;  ///< A share of the frequency.
    float level = 2;      ///< Decibels.
};

/// The `index`th of a row of takes whose pitches and levels spread evenly over `spread`, in an order in which
/// neighbours differ.
Take takeOf(int index, Spread spread = {});

/// As `soundClip`, for a clip of `count` takes, those of `takeOf`.
std::shared_ptr<AudioClip> soundTakes(std::string name, float seconds, int count,
                                      std::function<Sound(const Take&)> recipe, float loudness = 0.9f,
                                      Spread spread = {});

/// The same for a clip that repeats. The recipe must last a quarter of a second longer than `seconds`.
std::shared_ptr<AudioClip> soundLoop(std::string name, float seconds, std::function<Sound()> recipe,
                                     float loudness = 0.9f);

}  // namespace taltrove::kit
