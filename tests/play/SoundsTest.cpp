#include <gtest/gtest.h>

#include <cmath>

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
    for (int index = 0; index <= static_cast<int>(Substance::Rubber); ++index)
        for (const auto make : {impactSound, burstSound, penaltySound}) clips.push_back(make(Substance{index}));
    for (const auto make : {openingSound, closingSound}) clips.push_back(make(Substance::Metal));

    for (const SoundPtr& clip : clips) {
        const std::vector<float> samples = clip->synthesize();
        const auto loudnessFrom = [&](std::size_t first) {
            double energy = 0;
            for (std::size_t i = first; i < samples.size(); ++i) energy += samples[i] * samples[i];
            return std::sqrt(energy / static_cast<double>(samples.size() - first));
        };
        EXPECT_GT(loudnessFrom(0), 0.01) << clip->name();
        EXPECT_LT(loudnessFrom(samples.size() * 97 / 100), 0.02) << clip->name();
    }
}

}  // namespace
}  // namespace taltrove::content
