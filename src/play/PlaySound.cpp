/*
 * Gathers the checks for source, clip and sound switch in one place, so callers can pass what they
 * have.
 */
#include "play/PlaySound.h"

#include "core/QdGlbOptions.h"
#include "engine/audio/AudioSource.h"

namespace taltrove {

void playSound(const SceneObject& from, const std::shared_ptr<AudioClip>& clip, float volume) {
    AudioSource* source = from.get<AudioSource>();
    if (source && clip && QdGlbOptions::isAudioPlay) source->playOnce(clip, volume);
}

}  // namespace taltrove
