#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace taltrove {

class AudioClip;

/// Sounds a burst in place of the object, which is gone by then.
class QdExploderSoundScr : public Component {
public:
    std::shared_ptr<AudioClip> breakingSound;

private:
    void onStart() override;
};

}  // namespace taltrove
