/*
 * Plays sounds through an audio source, at once or after the delay kept in their record. Play()
 * finds clip and delay by index in one of two tables; a delayed sound waits in `offset` and
 * `startTime` until onFrame() starts it. Stop() cancels a waiting sound too.
 */
#include "character/vok_zel_AudioLib.h"

#include "character/ControlFeel.h"
#include "engine/audio/AudioSource.h"

namespace taltrove {
namespace {

struct Cue {
    std::shared_ptr<AudioClip> clip;
    float offset = 0;
};

template <class Id>
Cue cueOf(const std::shared_ptr<const SoundTable<Id>>& table, int clipNum) {
    // A missing table or an index outside it gives an empty cue, which Play() treats as nothing to
    // play.
    if (!table || clipNum < 0 || clipNum >= std::ssize(table->AudioLibs)) return {};
    return {table->AudioLibs[clipNum].clip, table->AudioLibs[clipNum].offset};
}

Cue cueOf(const vok_zel_AudioLib& library, int clipNum, vok_zel_AudioLibType libType) {
    switch (libType) {
        case vok_zel_AudioLibType::Main: return cueOf(library.mainLibData, clipNum);
        case vok_zel_AudioLibType::WeaponType: return cueOf(library.WeaponTypeLibData, clipNum);
    }
    return {};
}

}  // namespace

void vok_zel_AudioLib::onStart() {
    if (!LibAudioSource) LibAudioSource = get<AudioSource>();
}

void vok_zel_AudioLib::onFrame() {
    if (offset == 0 || secondsSince(startTime) <= offset) return;
    // Cleared before playing, so the sound starts once: a delay of 0.5 begun at 10 ends in the
    // first frame after 10.5.
    offset = 0;
    if (LibAudioSource) LibAudioSource->play();
}

void vok_zel_AudioLib::Play(int clipNum, vok_zel_AudioLibType libType) {
    // A sound still waiting for its delay is not playing yet, so a new request can replace it.
    if (!LibAudioSource || LibAudioSource->isPlaying()) return;
    if (mainLibData) LibAudioSource->clip = getAudioClip(clipNum, libType);
    if (!LibAudioSource->clip) {
        startTime = offset = 0;
        return;
    }
    LibAudioSource->loop = false;
    if (mainLibData) offset = getOffset(clipNum, libType);
    startTime = Clock::now();
    if (offset == 0) LibAudioSource->play();
}

void vok_zel_AudioLib::Stop() {
    startTime = offset = 0;
    if (LibAudioSource && LibAudioSource->isPlaying()) LibAudioSource->stop();
}

std::shared_ptr<AudioClip> vok_zel_AudioLib::getAudioClip(int clipNum, vok_zel_AudioLibType libType) const {
    return cueOf(*this, clipNum, libType).clip;
}

float vok_zel_AudioLib::getOffset(int clipNum, vok_zel_AudioLibType libType) const {
    return cueOf(*this, clipNum, libType).offset;
}

}  // namespace taltrove
