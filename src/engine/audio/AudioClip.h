#pragma once

#include <functional>
#include <string>
#include <vector>

namespace taltrove {

/// A mono sound. It knows its length beforehand, so its samples are made only when somebody can hear them.
class AudioClip {
public:
    static constexpr int sampleRate = 44100;
    using Synthesis = std::function<std::vector<float>()>;

    AudioClip(std::string name, float seconds, Synthesis synthesis)
        : clipName(std::move(name)), seconds(seconds), synthesis(std::move(synthesis)) {}

    const std::string& name() const { return clipName; }
    /// In seconds.
    float length() const { return seconds; }
    /// Makes the samples, each in -1..1.
    std::vector<float> synthesize() const { return synthesis(); }

private:
    std::string clipName;
    float seconds;
    Synthesis synthesis;
};

}  // namespace taltrove
