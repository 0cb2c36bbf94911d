/*
 * Starts and ends voices in the shared mixer on behalf of a component. The source keeps no list of
 * its own; its voices are those that point back to it, and a released voice no longer does, so it
 * fades out unowned.
 */
#include "engine/audio/AudioSource.h"

#include <ranges>

#include "engine/audio/Mixer.h"

namespace taltrove {

using audio::mixer;
using audio::Voice;

namespace {

auto voicesOf(const AudioSource& source) {
    return mixer().voices | std::views::filter([&](const Voice& voice) { return voice.source.get() == &source; });
}

}  // namespace

void AudioSource::play(float delay) {
    if (!isRunning()) return;
    // Only the voice from an earlier play gives way; sounds from playOnce continue.
    for (Voice& voice : voicesOf(*this)) {
        if (voice.isMain) voice.release(releaseTime);
    }
    mixer().start({.source = this, .clip = clip, .isMain = true, .delay = std::max(0.0f, delay)});
}

void AudioSource::playOnce(const std::shared_ptr<AudioClip>& sound, float volumeFactor) {
    if (isRunning()) mixer().start({.source = this, .clip = sound, .volumeFactor = volumeFactor});
}

void AudioSource::stop() {
    for (Voice& voice : voicesOf(*this)) voice.release(releaseTime);
}

bool AudioSource::isPlaying() const {
    // With no voices left this is false, since all_of holds for an empty range.
    return !std::ranges::all_of(voicesOf(*this), &Voice::isOver);
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    for (Voice& voice : voicesOf(*this)) {
        if (voice.loops || !voice.hasBegun) voice.release(releaseTime);
        // A voice without a source keeps the settings it last took over, so it can ring out after
        // the component is gone.
        voice.source = nullptr;
    }
}

}  // namespace taltrove
