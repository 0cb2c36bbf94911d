#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace taltrove {

/// Plays one clip at a time, forward or backward, on its object and the objects below it.
class ClipPlayer : public Component {
public:
    /// Where a clip stands and how it runs. A clip that ends or is stopped is rewound to time 0.
    struct Playback {
        std::shared_ptr<const AnimationClip> clip;
        float time = 0;
        float speed = 1;  ///< Negative plays backward: set the time to the length first.

        float length() const { return clip->length(); }
    };

    void add(std::shared_ptr<const AnimationClip> clip);

    /// Null when no clip has that name.
    Playback* find(std::string_view clipName);

    /// Runs the clip from its present time, in place of any other. False when no clip has that name.
    bool play(std::string_view clipName);

    /// Leaves the objects as they stand.
    void stop();
    /// Stops the clip that plays and leaves the objects as its end has them: for a loop cut short.
    void finish();

    bool isPlaying() const { return playing.has_value(); }

private:
    void onAnimate() override;
    void pose(const Playback& playback);

    std::vector<Playback> playbacks;
    std::optional<size_t> playing;
};

}  // namespace taltrove
