/*
 * Holds the recipes for a sound's takes, runs one on request, and picks which take comes next.
 */
#include "engine/audio/AudioClip.h"

namespace taltrove {

AudioClip::AudioClip(std::string name, float seconds, std::vector<Synthesis> takes)
    : clipName(std::move(name)),
      seconds(seconds),
      takes(std::move(takes)),
      shuffle(std::hash<std::string>{}(clipName)) {
    // The parameter was moved from, so the member is tested. An empty list gets one take without
    // samples, which keeps index 0 valid.
    if (this->takes.empty()) this->takes.emplace_back([] { return std::vector<float>{}; });
}

std::vector<float> AudioClip::synthesize(int take) const {
    const bool isKnown = take >= 0 && take < takeCount();
    return takes[isKnown ? take : 0]();
}

int AudioClip::nextTake() {
    if (takeCount() < 2) return 0;
    shuffle = shuffle * 6364136223846793005u + 1442695040888963407u;  // a linear congruential step
    const int others = takeCount() - (lastTake < 0 ? 0 : 1);
    // The high bits are used because the low ones of such a generator repeat quickly.
    const int pick = static_cast<int>((shuffle >> 33) % static_cast<std::uint64_t>(others));
    // Skips over the last take: of three takes with 1 played last, picks 0 and 1 become takes 0
    // and 2.
    lastTake = lastTake < 0 || pick < lastTake ? pick : pick + 1;
    return lastTake;
}

}  // namespace taltrove
