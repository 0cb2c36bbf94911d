#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace taltrove::audio {

/// How a sound reaches the listener.
struct Mix {
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    /// In the listener's own space.
    Vec3 direction{0, 0, 1};
};

/// The loudspeakers.
class SoundDevice {
public:
    /// Sounds one clip for as long as it exists. It must not outlive the device.
    class Channel {
    public:
        Channel(SoundDevice& device, unsigned source) : device(device), source(source) {}
        Channel(const Channel&) = delete;
        ~Channel();

        void adjust(const Mix& mix);
        bool isSounding() const;

    private:
        SoundDevice& device;
        unsigned source;
    };

    /// None if the machine has no sound.
    static std::unique_ptr<SoundDevice> open();

    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    /// From `offset` seconds into that take of the clip. None while all channels are busy.
    std::unique_ptr<Channel> play(const std::shared_ptr<AudioClip>& clip, int take, float offset, const Mix& mix);

private:
    struct Connection;

    explicit SoundDevice(std::unique_ptr<Connection> opened);
    unsigned bufferOf(const std::shared_ptr<AudioClip>& clip, int take);

    std::unique_ptr<Connection> connection;
    std::vector<unsigned> idleSources;
    /// Of each take made so far; 0 for one that is not.
    std::unordered_map<std::shared_ptr<AudioClip>, std::vector<unsigned>> buffers;
};

}  // namespace taltrove::audio
