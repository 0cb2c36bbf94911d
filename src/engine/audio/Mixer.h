#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"

namespace taltrove::audio {

/// One playing of a clip. It runs by the clock, whether or not a device sounds it.
struct Voice {
    /// None once the source has let go of it.
    Handle<const AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    int take = 0;
    /// Started by `play`, not by `playOnce`.
    bool isMain = false;
    float volumeFactor = 1;
    float delay = 0;

    // The source's settings, as last seen.
    float volume = 1, pitch = 1, nearDistance = 1, farDistance = 1;
    bool loops = false, isPositional = false;
    Vec3 position{0};

    bool hasBegun = false;
    double clockTime = 0;  // up to which it has been advanced
    float playhead = 0;    // seconds into the clip
    float fade = 1;
    float fadeRate = 0;  // per second, once it is stopped
    std::unique_ptr<SoundDevice::Channel> channel;

    void followSource();
    void advance();
    /// Lets it fade out over that many seconds.
    void release(float seconds);
    bool isOver() const { return fade <= 0 || (!loops && playhead >= clip->length()); }
};

/// All the state behind `Audio`.
class Mixer {
public:
    void start(Voice voice);
    void update();

    std::unique_ptr<SoundDevice> device;
    std::vector<Voice> voices;
    float volume = 1;
    bool isPaused = false;
    std::deque<PlayedSound> history;

private:
    void followListener();
    void sound(Voice& voice);
    Mix mixOf(const Voice& voice) const;

    Vec3 listenerPosition{0};
    Quat listenerRotation = noRotation;
};

Mixer& mixer();

}  // namespace taltrove::audio
