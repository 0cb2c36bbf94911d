/*
 * Static access to the one shared mixer, which holds the device, voices, volume, pause and history
 * that these calls read and change. Opening twice keeps the first device, and a failed opening
 * leaves the rest working without one.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/host/Log.h"

namespace taltrove {

using audio::mixer;

void Audio::open() {
    if (mixer().device) return;
    mixer().device = audio::SoundDevice::open();
    if (!mixer().device) Log::info("There is no sound device; the game runs silent.");
}

void Audio::update() {
    mixer().update();
}

void Audio::close() {
    // Voices hold channels of the device, so they go before it. The assignment then resets volume,
    // pause and history too.
    mixer().voices.clear();
    mixer() = {};
}

float Audio::volume() {
    return mixer().volume;
}

void Audio::setVolume(float volume) {
    mixer().volume = clamp01(volume);
}

bool Audio::isPaused() {
    return mixer().isPaused;
}

void Audio::setPaused(bool isPaused) {
    mixer().isPaused = isPaused;
}

const std::deque<PlayedSound>& Audio::history() {
    return mixer().history;
}

int Audio::timesPlayed(std::string_view clip) {
    // Matches part of a name, so "step" also counts "footstep".
    const auto matches = [&](const PlayedSound& sound) { return sound.clip.find(clip) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(history(), matches));
}

void Audio::clearHistory() {
    mixer().history.clear();
}

}  // namespace taltrove
