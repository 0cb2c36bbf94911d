/*
 * Measures synthesised sounds by their numbers: how strong a frequency is, how loud the rest of a
 * sound is, how long it lasts and how its ends meet. `strengthAt` and `peakAfter` do the
 * measuring, and the tests compare their results with what filters, struck bodies and clips
 * promise.
 */
#include <gtest/gtest.h>

#include <complex>

#include "content/kit/Sound.h"
#include "engine/math/Math.h"

namespace taltrove::kit {
namespace {

/// The amplitude of one frequency in a sound.
double strengthAt(const Sound& sound, double hertz) {
    // Correlates the sound with a turning unit vector. A real wave splits its amplitude between
    // the positive and the negative frequency, hence the doubling at the end.
    std::complex<double> sum;
    for (size_t i = 0; i < sound.samples().size(); ++i) {
        sum += std::polar(1.0, 2.0 * pi * hertz * i / Sound::sampleRate) * double{sound.samples()[i]};
    }
    return 2 * std::abs(sum) / sound.samples().size();
}

// `seconds` must lie within the sound, or the range would start behind its end.
float peakAfter(const Sound& sound, float seconds) {
    return Sound({sound.samples().begin() + int(seconds * Sound::sampleRate), sound.samples().end()}).peak();
}

TEST(Synthesis, FiltersKeepTheirBandAndDampTheRest) {
    const Sound chord = Sound::tone(0.5f, 100).mix(Sound::tone(0.5f, 1000)).mix(Sound::tone(0.5f, 10'000));
    const std::pair<Sound, double> cases[] = {
        {chord.lowPass(300), 100}, {chord.bandPass(1000, 4), 1000}, {chord.highPass(3500), 10'000}};
    for (const auto& [filtered, kept] : cases) {
        // The comparison serves as the expected amplitude: 1 for the tone that the filter keeps, 0
        // for the other two.
        for (double hertz : {100, 1000, 10'000}) EXPECT_NEAR(strengthAt(filtered, hertz), hertz == kept, 0.1) << kept;
    }
}

TEST(Synthesis, AStruckBodyRingsAtItsPitchAndEveryTailDiesAway) {
    const Sound bell = Sound::struck({{880, 0.4f}, {2000, 0.1f, 0.5f}});
    EXPECT_GT(strengthAt(bell, 880), 10 * strengthAt(bell, 1300));
    for (const Sound& sound : {bell, bell.reverb(1, 0.3f)}) {
        EXPECT_GT(peakAfter(sound, sound.seconds() / 4), 0.01f);
        EXPECT_LT(peakAfter(sound, sound.seconds() - 0.02f), 0.003f);
    }
}

TEST(Synthesis, ClipsHaveTheirStatedLengthAndNoClicks) {
    // Twice as long and far louder than the clip may be. In one second 61.3 Hz stops in the middle
    // of a wave, so an untreated cut would click.
    const auto hum = [] { return Sound::tone(2, 61.3f).gain(5); };
    const Sound once(soundClip("Hum", 1, hum, 0.5f)->synthesize());
    EXPECT_EQ(once.seconds(), 1);
    EXPECT_NEAR(once.peak(), 0.5f, 1e-5f);
    EXPECT_NEAR(once.samples().back(), 0, 1e-3f);

    const Sound loop(soundLoop("Hum", 1, hum)->synthesize());
    EXPECT_EQ(loop.seconds(), 1);
    EXPECT_NEAR(loop.samples().back(), loop.samples().front(), 0.01f);
}

}  // namespace
}  // namespace taltrove::kit
