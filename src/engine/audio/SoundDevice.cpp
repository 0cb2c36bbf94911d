/*
 * Plays clips through OpenAL on a pool of sources made when the device opens. `play` takes an idle
 * source, attaches the buffer of the wanted take and starts it; the returned channel gives the
 * source back when it is destroyed. A take is synthesized at its first use, and later plays share
 * its buffer. Channels write to the device's pool, so they must be gone before it.
 */
#include "engine/audio/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <span>

namespace taltrove::audio {
namespace {

constexpr int channelCount = 96;

/// The system's sound libraries complain on standard error about every output that they try in vain.
class MutedErrors {
public:
    MutedErrors() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    ~MutedErrors() {
        dup2(original, STDERR_FILENO);
        ::close(original);
    }

private:
    // Initialized before the constructor's body runs, so it still duplicates the real standard
    // error for the destructor to put back.
    int original = dup(STDERR_FILENO);
};

}  // namespace

struct SoundDevice::Connection {
    // OpenAL will not close a device that still has a context, so the context goes first, once it
    // is no longer current.
    ~Connection() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
};

SoundDevice::Channel::~Channel() {
    alSourceStop(source);
    // A buffer attached to a source cannot be deleted, so an idle source must hold none.
    alSourcei(source, AL_BUFFER, 0);
    device.idleSources.push_back(source);
}

void SoundDevice::Channel::adjust(const Mix& mix) {
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, mix.pitch);
    alSourcei(source, AL_LOOPING, mix.loops);
    alSource3f(source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);  // OpenAL is right-handed
}

bool SoundDevice::Channel::isSounding() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

std::unique_ptr<SoundDevice> SoundDevice::open() {
    const MutedErrors muted;
    auto connection = std::make_unique<Connection>();
    if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(connection)));
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> opened) : connection(std::move(opened)) {
    alDistanceModel(AL_NONE);
    for (int i = 0; i < channelCount; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // Where the system grants fewer sources, the pool is just smaller.
        if (alGetError() != AL_NO_ERROR) break;
        idleSources.push_back(source);
    }
}

SoundDevice::~SoundDevice() {
    alDeleteSources(static_cast<ALsizei>(idleSources.size()), idleSources.data());
    for (const auto& [clip, takes] : buffers) {
        for (const ALuint buffer : takes) {
            if (buffer != 0) alDeleteBuffers(1, &buffer);
        }
    }
}

std::unique_ptr<SoundDevice::Channel> SoundDevice::play(const std::shared_ptr<AudioClip>& clip, int take, float offset,
                                                        const Mix& mix) {
    if (idleSources.empty()) return nullptr;
    const ALuint source = idleSources.back();
    idleSources.pop_back();
    // Made before the buffer is, so that the source returns to the pool if synthesis throws.
    auto channel = std::make_unique<Channel>(*this, source);
    channel->adjust(mix);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferOf(clip, take)));
    alSourcef(source, AL_SEC_OFFSET, offset);
    alSourcePlay(source);
    return channel;
}

unsigned SoundDevice::bufferOf(const std::shared_ptr<AudioClip>& clip, int take) {
    // The clip must have at least one take. With 3 takes, 7 becomes 2 and -1 becomes 0.
    take = std::clamp(take, 0, clip->takeCount() - 1);
    if (const auto found = buffers.find(clip); found != buffers.end() && found->second[take] != 0)
        return found->second[take];
    // Swept only when a take has to be made. A count of 1 means that this map alone holds the
    // clip; the clip asked for is held by the caller too, so it stays.
    std::erase_if(buffers, [](const auto& entry) {
        const bool isForgotten = entry.first.use_count() == 1;
        if (isForgotten) {
            for (const ALuint buffer : entry.second) {
                if (buffer != 0) alDeleteBuffers(1, &buffer);
            }
        }
        return isForgotten;
    });

    std::vector<std::int16_t> samples;
    for (float sample : clip->synthesize(take)) {
        // Without the clamp, a sample of 1.5 would overflow 16 bits; with it, the result is 32767.
        samples.push_back(static_cast<std::int16_t>(truncateToInt(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 AudioClip::sampleRate);
    std::vector<unsigned>& takes = buffers[clip];
    // New places are 0, so with 3 takes a first request for take 1 leaves {0, buffer, 0}.
    takes.resize(static_cast<std::size_t>(clip->takeCount()));
    return takes[static_cast<std::size_t>(take)] = buffer;
}

}  // namespace taltrove::audio
