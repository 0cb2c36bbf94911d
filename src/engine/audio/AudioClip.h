#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace taltrove {

/// A mono sound. It knows its length beforehand, so its samples are made only when somebody can hear them.
///
/// It may come in several takes of that length, slightly different renderings of one sound, such as steps or shots:
/// each start plays one, never the one before, so that what repeats doesn't sound like a loop.
class AudioClip {
public:
    static constexpr int sampleRate = 44100;
    using Synthesis = std::function<std::vector<float>()>;

    AudioClip(std::string name, float seconds, Synthesis synthesis)
        : AudioClip(std::move(name), seconds, std::vector<Synthesis>{std::move(synthesis)}) {}
    /// Needs at least one take.
    AudioClip(std::string name, float seconds, std::vector<Synthesis> takes);

    const std::string& name() const { return clipName; }
    /// In seconds.
    float length() const { return seconds; }
    int takeCount() const { return static_cast<int>(takes.size()); }
    /// Makes the samples of that take, each in -1..1. A take out of range is the first.
    std::vector<float> synthesize(int take = 0) const;
    /// The take that the next start plays: a shuffle of its own, the same in every run, which leaves the game's random
    /// numbers alone.
    int nextTake();

private:
    std::string clipName;
    float seconds;
    std::vector<Synthesis> takes;
    std::uint64_t shuffle;
    int lastTake = -1;
};

}  // namespace taltrove
