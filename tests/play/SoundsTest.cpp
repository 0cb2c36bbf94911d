/*
 * Synthesizes the game's clips and judges them by numbers taken from their samples. One test asks
 * that each clip is loud enough as a whole and has nearly faded in its last 3 percent. The other
 * gathers the variants of a repeated sound and hands them to expectDistinct, which reduces each to
 * a Measure and compares them pair by pair. Variants are the takes of one clip, or, for footsteps,
 * separate clips.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/sounds/Footfall.h"
#include "content/sounds/PlaySounds.h"

namespace taltrove::content {
namespace {

TEST(PlaySounds, AreAudibleAndDieAwayBeforeTheirEnd) {
    constexpr GunVoice pistol{190, 7500, 0.16f};
    std::vector<SoundPtr> clips{gunshotSound("", pistol),
                                reloadSound("", pistol, 1),
                                swordSound(),
                                paneSound(),
                                switchSound(),
                                pickupSound(),
                                cannonSound(),
                                airCannonSound(),
                                freshSheetSound(),
                                victorySound(),
                                defeatSound()};
    // Runs from 0 up to and including Rubber, so a Substance with a higher value would not be
    // tried here.
    for (int index = 0; index <= static_cast<int>(Substance::Rubber); ++index)
        for (const auto make : {impactSound, burstSound, penaltySound}) clips.push_back(make(Substance{index}));
    for (const auto make : {openingSound, closingSound}) clips.push_back(make(Substance::Metal));

    for (const SoundPtr& clip : clips) {
        const std::vector<float> samples = clip->synthesize();
        // Root mean square from the sample at first to the end. A clip without samples gives 0 /
        // 0, which is not a number and fails the expectations below.
        const auto loudnessFrom = [&](std::size_t first) {
            double energy = 0;
            for (std::size_t i = first; i < samples.size(); ++i) energy += samples[i] * samples[i];
            return std::sqrt(energy / static_cast<double>(samples.size() - first));
        };
        EXPECT_GT(loudnessFrom(0), 0.01) << clip->name();
        // The product comes before the division because these are integers: 1000 samples start the
        // tail at 970, while 97 / 100 would be 0.
        EXPECT_LT(loudnessFrom(samples.size() * 97 / 100), 0.02) << clip->name();
    }
}

/// What tells one take from another by ear: how loud it is, and how high.
struct Measure {
    double peak;
    double loudness;   // root mean square
    double crossings;  // of zero, per second: higher for a higher or brighter sound
};

Measure measure(const std::vector<float>& samples) {
    double energy = 0, peak = 0;
    int crossings = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        peak = std::max(peak, double(std::abs(samples[i])));
        // Zero counts as positive, so -0.1, 0, 0.1 makes one crossing, not two.
        if (i > 0 && (samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    }
    const double seconds = double(samples.size()) / AudioClip::sampleRate;
    return {peak, std::sqrt(energy / double(samples.size())), crossings / seconds};
}

/// Each of the variants differs from every other in level or pitch, and their levels spread over a few decibels.
void expectDistinct(const std::string& what, const std::vector<std::vector<float>>& variants, int fewest) {
    SCOPED_TRACE(what);
    // Leaves the function when variants are too few, before minmax could meet an empty range, for
    // which it is undefined.
    ASSERT_GE(int(variants.size()), fewest);
    std::vector<Measure> measures;
    for (const auto& samples : variants) measures.push_back(measure(samples));
    for (std::size_t a = 0; a < measures.size(); ++a) {
        for (std::size_t b = a + 1; b < measures.size(); ++b) {
            // Relative difference with b as the base: peaks of 0.50 and 0.52 give 0.038. One
            // measure above 0.03 is enough to tell a pair apart.
            const auto gap = [&](double Measure::*of) { return std::abs(measures[a].*of / measures[b].*of - 1); };
            EXPECT_GT(std::max({gap(&Measure::peak), gap(&Measure::loudness), gap(&Measure::crossings)}), 0.03)
                << "variants " << a << " and " << b;
        }
    }
    const auto [quietest, loudest] = std::ranges::minmax(measures, {}, &Measure::loudness);
    // 1.5 decibels mean that the loudest variant has about 1.19 times the level of the quietest.
    EXPECT_GT(20 * std::log10(loudest.loudness / quietest.loudness), 1.5);
}

std::vector<std::vector<float>> takesOf(const AudioClip& clip) {
    std::vector<std::vector<float>> takes;
    for (int take = 0; take < clip.takeCount(); ++take) takes.push_back(clip.synthesize(take));
    return takes;
}

TEST(PlaySounds, WhatRepeatsWithEveryShotOrStepComesInVariantsThatSoundApart) {
    constexpr GunVoice rifle{150, 6000, 0.22f};
    expectDistinct("shot", takesOf(*gunshotSound("", rifle)), 6);
    expectDistinct("sword", takesOf(*swordSound()), 4);
    expectDistinct("impact", takesOf(*impactSound(Substance::Wood)), 4);
    expectDistinct("burst", takesOf(*burstSound(Substance::Glass)), 3);

    std::vector<std::vector<float>> steps;
    for (const SoundPtr& step : footsteps("Step", 8, 0.25f, 1, 0.3f)) steps.push_back(step->synthesize());
    expectDistinct("footsteps", steps, 8);
}

}  // namespace
}  // namespace taltrove::content
