#include "engine/audio/Mixer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"

namespace taltrove::audio {
namespace {

constexpr size_t historyLength = 500;
constexpr float lowestPitch = 0.05f, highestPitch = 8;
/// Every sound is placed this far further ahead, so that one right by the listener's head is heard with both ears.
constexpr float centring = 0.7f;

}  // namespace

void Voice::followSource() {
    if (!source) return;
    volume = source->volume;
    pitch = std::min(highestPitch, std::max(lowestPitch, source->pitch));
    loops = isMain && source->loop;
    isPositional = source->isPositional;
    nearDistance = source->nearDistance;
    farDistance = source->farDistance;
    position = source->transform().position();
}

void Voice::advance() {
    const float elapsed = static_cast<float>(Clock::realNow() - std::exchange(clockTime, Clock::realNow()));
    fade -= fadeRate * elapsed;
    playhead += std::max(elapsed - delay, 0.0f) * pitch;
    delay = std::max(delay - elapsed, 0.0f);
    if (loops) playhead = wrap(playhead, clip->length());
}

void Voice::release(float seconds) {
    advance();
    source = nullptr;
    if (seconds > 0 && hasBegun) {
        fadeRate = 1 / seconds;
    } else {
        fade = 0;
    }
}

void Mixer::start(Voice voice) {
    if (!voice.clip || voice.clip->length() <= 0) return;
    followListener();
    voice.take = voice.clip->nextTake();
    voice.clockTime = Clock::realNow();
    voice.followSource();
    sound(voices.emplace_back(std::move(voice)));
}

void Mixer::update() {
    followListener();
    for (Voice& voice : voices) {
        voice.advance();
        voice.followSource();
        sound(voice);
    }
    // The device may lag behind the clock, and is left to finish.
    std::erase_if(voices, [](const Voice& voice) {
        return voice.fade <= 0 || (voice.isOver() && !(voice.channel && voice.channel->isSounding()));
    });
}

void Mixer::followListener() {
    if (const Camera* camera = Camera::main()) {
        listenerPosition = camera->transform().position();
        listenerRotation = camera->transform().rotation();
    }
}

void Mixer::sound(Voice& voice) {
    if (voice.delay > 0 || voice.fade <= 0) return;
    const bool begins = !std::exchange(voice.hasBegun, true);
    if (begins && !isPaused) {
        history.push_back({voice.clip->name(), voice.volume * voice.volumeFactor, voice.position, voice.take});
        if (history.size() > historyLength) history.pop_front();
    }
    if (!device) return;

    // A sound that nobody can hear takes no channel; a loop gets one as soon as it can be heard.
    const Mix mix = mixOf(voice);
    if (voice.loops && mix.gain <= 0) {
        voice.channel.reset();
    } else if (voice.channel) {
        voice.channel->adjust(mix);
    } else if (mix.gain > 0 && !voice.isOver()) {
        voice.channel = device->play(voice.clip, voice.take, begins ? 0 : voice.playhead, mix);
    }
}

Mix Mixer::mixOf(const Voice& voice) const {
    Mix mix{isPaused ? 0 : volume * clamp01(voice.volume * voice.volumeFactor) * voice.fade, voice.pitch, voice.loops};
    if (!voice.isPositional) return mix;
    const Vec3 offset = glm::conjugate(listenerRotation) * (voice.position - listenerPosition);
    const float range = length(offset);
    if (range > voice.nearDistance) mix.gain *= voice.nearDistance / range;
    mix.gain *= 1 - smoothProgress(voice.farDistance / 2, voice.farDistance, range);
    mix.direction = offset + axis::forward * centring;
    return mix;
}

Mixer& mixer() {
    static Mixer* const instance = new Mixer;  // never destroyed, so that sources may outlive every other static
    return *instance;
}

}  // namespace taltrove::audio
