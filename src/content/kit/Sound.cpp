/*
 * Makes sounds by arithmetic on lists of samples. Each step returns a new `Sound`, so steps can be
 * chained and their input stays as it was. `generate` and `process` visit the samples strictly in
 * order, and oscillators and filters rely on this to carry their state from one sample to the
 * next. The clip makers at the end wrap a recipe in a function for `AudioClip`, which computes
 * samples only when it is called.
 */
#include "content/kit/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace taltrove::kit {
namespace {

constexpr float sampleTime = 1.0f / Sound::sampleRate;
constexpr float pi = std::numbers::pi_v<float>;
// A thousandth of the starting level, or -60 dB, counts as the end of a sound.
constexpr float inaudible = 0.001f;

size_t sampleCount(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * Sound::sampleRate));
}

/// Calls `next(time, progress)` for each sample in turn.
template <class Next>
Sound generate(float seconds, Next next) {
    std::vector<float> samples(sampleCount(seconds));
    // Progress starts at 0 and stays short of 1. A length of 0 has no samples, so nothing is
    // divided by it.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = next(i * sampleTime, i * sampleTime / seconds);
    return Sound(std::move(samples));
}

/// Calls `next(sample, time, progress)` for each sample in turn.
template <class Next>
Sound process(const Sound& input, Next next) {
    std::vector<float> samples = input.samples();
    const float step = 1.0f / std::max<size_t>(samples.size(), 1);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = next(samples[i], i * sampleTime, i * step);
    return Sound(std::move(samples));
}

/// Uniform in -1..1. Apart from the game's random source, so that hearing a sound never changes a game.
class Hiss {
public:
    explicit Hiss(unsigned seed) : engine(seed) {}
    // Keeps the upper 24 of 32 bits, which a float holds exactly, and scales them to run from -1
    // to just below 1.
    float operator()() { return static_cast<float>(engine() >> 8) / (1 << 23) - 1; }

private:
    std::mt19937 engine;
};

/// Rounds off a wave's jump at phase 0, which would otherwise alias into a whine.
float jumpCorrection(float phase, float step) {
    // Acts on the one sample on each side of the jump. At phase 0 it is -1, which lifts the saw
    // from -1 to 0, the middle of its jump. With a step of 0 neither branch is taken.
    if (phase < step) return -std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) return std::pow((phase - 1) / step + 1, 2.0f);
    return 0;
}

float waveAt(Wave wave, float phase, float step) {
    const auto saw = [step](float at) { return 2 * at - 1 - jumpCorrection(at, step); };
    switch (wave) {
        case Wave::Sine: return std::sin(2 * pi * phase);
        // Shifted by three quarters so that it starts at 0 and rises like the sine, reaching 1 at
        // phase 0.25.
        case Wave::Triangle: return 4 * std::abs(std::fmod(phase + 0.75f, 1.0f) - 0.5f) - 1;
        // Two saws half a wave apart: at phase 0.25 this is 0.5 - (-0.5) = 1. Each saw rounds off
        // its own jump, which covers both edges.
        case Wave::Square: return saw(std::fmod(phase + 0.5f, 1.0f)) - saw(phase);
        case Wave::Saw: return saw(phase);
    }
    return 0;
}

struct Bands {
    float low, middle, high;
};

/// A state-variable filter, which stays stable however fast its frequency glides.
Sound filter(const Sound& input, const Glide& frequency, float sharpness, float Bands::*output) {
    const float damping = 1 / std::max(sharpness, 0.1f);
    float bandState = 0, lowState = 0;
    return process(input, [&](float sample, float, float progress) {
        // The tangent grows without limit at half the sample rate, so the frequency stops just
        // below it.
        const float g = std::tan(pi * std::min(frequency.at(progress) * sampleTime, 0.49f));
        // Solves for the band's new value together with the low output that depends on it;
        // computing them one after the other would cost the filter its stability at high
        // frequencies.
        const float band = (bandState + g * (sample - lowState)) / (1 + g * (g + damping));
        const float low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // The three bands add up to the input. `output` chooses which of them is returned.
        return Bands{low, damping * band, sample - damping * band - low}.*output;
    });
}

/// What is left after `elapsed` seconds of something that dies away in `lifetime` seconds.
float leftAfter(float elapsed, float lifetime) {
    // At half the lifetime about 0.032 is left, at the full lifetime 0.001. The least lifetime of
    // one sample avoids a division by 0.
    return std::pow(inaudible, elapsed / std::max(lifetime, sampleTime));
}

// A resonator that feeds back its last two results. Doubles matter because at low pitches
// `feedback` comes very close to 2 and small rounding errors would shift the pitch.
Sound ring(const Sound& input, const Resonance& resonance) {
    const double angle = 2 * pi * resonance.hertz * sampleTime;
    const double radius = leftAfter(sampleTime, resonance.ringTime);
    // With this intake a single sample of 1 starts a sine that swings to about 1, whatever its
    // pitch.
    const double intake = std::sin(angle), feedback = 2 * radius * std::cos(angle);
    double last = 0, beforeLast = 0;
    return process(input, [&](float sample, float, float) {
        const double next = sample * intake + feedback * last - radius * radius * beforeLast;
        beforeLast = std::exchange(last, next);
        return static_cast<float>(next);
    });
}

/// Adds to each sample the result of `delay` seconds earlier, times `feedback`.
Sound recirculate(const Sound& input, float delay, float feedback) {
    std::vector<float> samples = input.samples();
    const size_t lag = std::max<size_t>(sampleCount(delay), 1);
    // Works forwards in place, so the earlier sample already contains its own echoes and they keep
    // repeating. The length does not grow: whoever wants to hear the tail must lengthen the input
    // first.
    for (size_t i = lag; i < samples.size(); ++i) samples[i] += samples[i - lag] * feedback;
    return Sound(std::move(samples));
}

/// An all-pass filter: smears a sound in time without colouring it.
Sound diffuse(const Sound& input, float delay) {
    constexpr float feedback = 0.6f;
    const Sound repeats = recirculate(input, delay, feedback);
    // The inverted direct sound balances the delayed repeats so that all frequencies keep their
    // level. The result is longer by `delay`.
    return repeats.gain(-feedback).mix(repeats, 1, delay);
}

}  // namespace

// Moves by equal ratios in equal times, as the ear hears pitch: from 100 to 400 it is at 200
// halfway, not 250. A single station is returned as it is, even 0.
float Glide::at(float progress) const {
    if (stations.size() < 2) return stations.empty() ? 0 : stations.front();
    // A ratio needs values above 0.
    constexpr float lowest = 0.01f;
    const float place = std::clamp(progress, 0.0f, 1.0f) * (stations.size() - 1);
    // The limit keeps `leg + 1` in range: at progress 1 the last leg is used at its full length.
    const size_t leg = std::min(static_cast<size_t>(place), stations.size() - 2);
    const float from = std::max(stations[leg], lowest), to = std::max(stations[leg + 1], lowest);
    return from * std::pow(to / from, place - leg);
}

Sound Sound::tone(float seconds, const Glide& pitch, Wave wave) {
    float phase = 0;
    return generate(seconds, [&](float, float progress) {
        const float step = pitch.at(progress) * sampleTime;
        // The phase is added up step by step, so a gliding pitch bends the wave without jumps.
        // `exchange` hands over the phase from before the step, which starts the tone at 0.
        return waveAt(wave, std::exchange(phase, std::fmod(phase + step, 1.0f)), step);
    });
}

Sound Sound::noise(float seconds, Noise colour, unsigned seed) {
    Hiss hiss(seed);
    float slow = 0, medium = 0, quick = 0;  // white noise, smoothed over three spans of time
    const auto next = [&](float, float) {
        const float white = hiss();
        slow += (white - slow) * 0.004f;
        medium += (white - medium) * 0.04f;
        quick += (white - quick) * 0.4f;
        // Smoothing makes noise fainter, so the slower parts get the larger weights.
        if (colour == Noise::Pink) return 10 * slow + 3 * medium + quick + 0.2f * white;
        return colour == Noise::Brown ? slow : white;
    };
    // The colours differ widely in strength, so they are brought to a common peak.
    return generate(seconds, next).normalize();
}

Sound Sound::crackle(float seconds, const Glide& clicksPerSecond, unsigned seed) {
    Hiss hiss(seed);
    return generate(seconds, [&](float, float progress) {
        // The size of the hiss is even over 0 to 1, so the chance of a click in one sample is the
        // rate times the sample's duration. A second draw gives the click its height.
        return std::abs(hiss()) < clicksPerSecond.at(progress) * sampleTime ? hiss() : 0;
    });
}

Sound Sound::struck(const std::vector<Resonance>& resonances) {
    // One sample of 1 is the blow; `resonate` adds the time in which it rings.
    return Sound({1.0f}).resonate(resonances);
}

Sound Sound::gain(float factor) const {
    return process(*this, [=](float sample, float, float) { return sample * factor; });
}

Sound Sound::decay(float seconds) const {
    return process(*this, [=](float sample, float time, float) { return sample * leftAfter(time, seconds); });
}

Sound Sound::fade(float inSeconds, float outSeconds) const {
    // A span of 0 gives 1 at once, so there is no fade and no division by 0.
    const auto ramp = [](float time, float span) { return time < span ? time / span : 1; };
    return process(*this, [&](float sample, float time, float) {
        // The time left is counted to the last sample, which therefore falls to exactly the end of
        // the ramp; `max` absorbs rounding.
        return sample * ramp(time, inSeconds) * ramp(std::max(seconds() - sampleTime - time, 0.0f), outSeconds);
    });
}

Sound Sound::envelope(const std::vector<Level>& corners) const {
    if (corners.empty()) return *this;
    return process(*this, [&](float sample, float time, float) {
        // The corners must be in order of time. Before the first and after the last the level is
        // held. Because `next` is strictly later than the sample and `last` is not, the division
        // below is never by 0, and two corners at one time make a jump.
        const auto next = std::ranges::upper_bound(corners, time, {}, &Level::seconds);
        if (next == corners.begin()) return sample * next->level;
        const Level& last = next[-1];
        if (next == corners.end()) return sample * last.level;
        return sample * std::lerp(last.level, next->level, (time - last.seconds) / (next->seconds - last.seconds));
    });
}

Sound Sound::tremolo(const Glide& rate, float depth) const {
    float phase = 0;
    return process(*this, [&](float sample, float, float progress) {
        phase = std::fmod(phase + rate.at(progress) * sampleTime, 1.0f);
        // Swings between 1 and 1 - `depth`, starting near the loud end.
        return sample * (1 - depth * (1 - std::cos(2 * pi * phase)) / 2);
    });
}

Sound Sound::drive(float amount) const {
    // Quiet samples grow by about `amount`, while loud ones bend towards 1 and never pass it.
    return process(*this, [=](float sample, float, float) { return std::tanh(sample * amount); });
}

Sound Sound::normalize(float wanted) const {
    const float present = peak();
    // Silence has no peak to scale by and is returned as it is.
    return present > 0 ? gain(wanted / present) : *this;
}

Sound Sound::lowPass(const Glide& cutoff, float sharpness) const {
    return filter(*this, cutoff, sharpness, &Bands::low);
}

Sound Sound::highPass(const Glide& cutoff, float sharpness) const {
    return filter(*this, cutoff, sharpness, &Bands::high);
}

Sound Sound::bandPass(const Glide& centre, float sharpness) const {
    return filter(*this, centre, sharpness, &Bands::middle);
}

Sound Sound::resonate(const std::vector<Resonance>& resonances) const {
    Sound body;
    for (const Resonance& resonance : resonances) {
        // The resonances sound side by side, each given its own ring time, and `mix` lengthens the
        // body as needed. Because of the final normalizing only the ratios between their levels
        // matter.
        body = body.mix(ring(lasting(seconds() + resonance.ringTime), resonance), resonance.level);
    }
    return body.normalize();
}

Sound Sound::reverb(float tailSeconds, float level) const {
    constexpr float wallDelays[] = {0.0293f, 0.0347f, 0.0389f, 0.0431f, 0.0479f, 0.0541f};
    constexpr float scatterDelays[] = {0.0113f, 0.0053f, 0.0017f};
    // Room for the tail must exist before the echoes are made, as they do not lengthen a sound.
    const Sound dry = lasting(seconds() + tailSeconds);
    Sound tail;
    for (float delay : wallDelays) {
        // Each loop's feedback suits its own delay, so that all die away together: for a tail of 1
        // second, 0.0293 s gets about 0.82 and 0.0541 s about 0.69. The delays differ so that
        // their echoes rarely coincide.
        tail = tail.mix(recirculate(dry, delay, leftAfter(delay, tailSeconds)), 0.4f, delay / 2);
    }
    for (float delay : scatterDelays) tail = diffuse(tail, delay);
    // Staggering and scattering made the tail longer, so it is cut to the dry length. The falling
    // cutoff darkens it as it fades.
    return dry.mix(tail.lasting(dry.seconds()).lowPass({6000, 1500}), level);
}

Sound Sound::mix(const Sound& other, float level, float start) const {
    const size_t offset = sampleCount(start);
    std::vector<float> sum = data;
    // The result lasts until the later of the two ends. Nothing limits the sum, which may pass 1
    // until it is normalized.
    sum.resize(std::max(sum.size(), offset + other.data.size()));
    for (size_t i = 0; i < other.data.size(); ++i) sum[offset + i] += other.data[i] * level;
    return Sound(std::move(sum));
}

Sound Sound::lasting(float seconds) const {
    Sound result = *this;
    // Cuts off what is too long and fills what is too short with silence.
    result.data.resize(sampleCount(seconds));
    return result;
}

Sound Sound::looped(float overlap) const {
    // At most half, so that the tail being folded in is no longer than what remains.
    const size_t shared = std::min(sampleCount(overlap), data.size() / 2);
    std::vector<float> loop(data.begin(), data.end() - shared);
    for (size_t i = 0; i < shared; ++i) {
        const float angle = pi / 2 * i / shared;
        // The start swells in while the cut-off tail fades out, with squares that add up to 1 to
        // hold the loudness steady. Sample 0 is purely the one that followed the loop's last
        // sample, so the wrap is seamless.
        loop[i] = data[i] * std::sin(angle) + data[loop.size() + i] * std::cos(angle);
    }
    return Sound(std::move(loop));
}

Sound Sound::pitched(float factor) const {
    if (factor <= 0 || data.empty()) return *this;
    // Factor 2 plays every second sample: half as long and an octave higher.
    const auto count = static_cast<size_t>(static_cast<float>(data.size()) / factor);
    std::vector<float> played(count);
    for (size_t i = 0; i < count; ++i) {
        const float place = static_cast<float>(i) * factor;
        const auto before = std::min(static_cast<size_t>(place), data.size() - 1);
        const size_t after = std::min(before + 1, data.size() - 1);
        const float share = place - static_cast<float>(before);
        played[i] = data[before] * (1 - share) + data[after] * share;
    }
    return Sound(std::move(played));
}

float Sound::peak() const {
    float highest = 0;
    for (float sample : data) highest = std::max(highest, std::abs(sample));
    return highest;
}

std::shared_ptr<AudioClip> soundClip(std::string name, float seconds, std::function<Sound()> recipe, float loudness) {
    constexpr float fadeIn = 0.0003f, longestFadeOut = 0.02f;
    return std::make_shared<AudioClip>(std::move(name), seconds, [=] {
        const float fadeOut = std::min(longestFadeOut, seconds / 4);
        // The order matters: the cut may leave a jump, which the fade then removes, and
        // normalizing comes last so that neither changes the final peak.
        return recipe().lasting(seconds).fade(fadeIn, fadeOut).normalize(loudness).samples();
    });
}

Take takeOf(int index, Spread spread) {
    constexpr float goldenShare = 0.618034f;  // steps round the range, each far from the last
    const float place = std::fmod(goldenShare * static_cast<float>(index), 1.0f) * 2 - 1;
    // Half a range away from `place`, so pitch and loudness do not rise together: take 1 has about
    // 0.24 for pitch and -0.76 for loudness.
    const float loudPlace = std::fmod(goldenShare * static_cast<float>(index) + 0.5f, 1.0f) * 2 - 1;
    // The seeds are 1, 8, 15 and so on. `spread.level` is in decibels, hence the division by 20.
    return {index, 1 + 7 * static_cast<unsigned>(index), 1 + spread.pitch * place,
            std::pow(10.0f, spread.level * loudPlace / 20)};
}

std::shared_ptr<AudioClip> soundTakes(std::string name, float seconds, int count,
                                      std::function<Sound(const Take&)> recipe, float loudness, Spread spread) {
    std::vector<AudioClip::Synthesis> takes;
    for (int index = 0; index < count; ++index) {
        const Take take = takeOf(index, spread);
        // Each take is a clip of its own, which the function below keeps alive. The limit of 0.98
        // stops a louder take from passing full scale.
        const auto one = soundClip(
            name, seconds, [=] { return recipe(take); }, std::min(0.98f, loudness * take.level));
        takes.emplace_back([one] { return one->synthesize(); });
    }
    return std::make_shared<AudioClip>(std::move(name), seconds, std::move(takes));
}

std::shared_ptr<AudioClip> soundLoop(std::string name, float seconds, std::function<Sound()> recipe, float loudness) {
    constexpr float overlap = 0.25f;
    return std::make_shared<AudioClip>(std::move(name), seconds, [=] {
        // Makes more than is wanted because folding uses up the overlap: 4 seconds are cut from
        // 4.25. There is no fade, as it would be heard at each turn of the loop.
        return recipe().lasting(seconds + overlap).looped(overlap).normalize(loudness).samples();
    });
}

}  // namespace taltrove::kit
