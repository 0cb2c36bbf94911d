#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace taltrove {

/// Plays clips from its object's position. Its fields may change while it plays. When it is disabled or destroyed, a
/// loop stops and any other sound rings out, also across a change of scene.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    /// The speed of playback.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Off, it is heard the same everywhere, as interface sounds and the player's own are.
    bool isPositional = true;
    /// Full volume up to here; beyond, half as loud at twice the distance.
    float nearDistance = 4;
    /// Fades to silence towards here.
    float farDistance = 300;
    /// Seconds over which a stopped sound fades out.
    float releaseTime = 0.02f;

    /// Starts `clip` from its beginning, in place of the one that `play` started before. Needs a running source.
    void play(float delay = 0);
    /// Plays a clip on top of whatever is playing. Accepts none.
    void playOnce(const std::shared_ptr<AudioClip>& sound, float volumeFactor = 1);
    /// Ends everything that it plays.
    void stop();
    /// Also true while it waits out a delay, and false at once after `stop`.
    bool isPlaying() const;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace taltrove
