#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace taltrove {

/// The start of a sound, as tests and tools see it.
struct PlayedSound {
    std::string clip;
    float volume = 1;
    Vec3 position{0};
    int take = 0;  ///< Of those of its clip.
};

/// The sound device and the listener, who is wherever the main camera is. Sources behave the same without a device.
class Audio {
public:
    /// Without a sound device the game stays silent.
    static void open();
    /// Once a frame, with or without a device.
    static void update();
    static void close();

    /// Of everything heard, 0..1. Lasts across scenes, as does the pause.
    static float volume();
    static void setVolume(float volume);
    /// While the listener is paused, nothing is heard; what was started meanwhile does not pile up for later.
    static bool isPaused();
    static void setPaused(bool isPaused);

    /// The last few hundred sounds that started while the listener was not paused, oldest first.
    static const std::deque<PlayedSound>& history();
    /// How many of them have this text in their clip's name.
    static int timesPlayed(std::string_view clip);
    static void clearHistory();
};

}  // namespace taltrove
