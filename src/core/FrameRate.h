#pragma once

#include "engine/host/Host.h"
#include "engine/scene/Component.h"

namespace taltrove {

/// Limits the frame rate from the start of its scene on.
class FrameRate : public Component {
public:
    int frameRate = 60;

private:
    void onStart() override { Host::setFrameRateLimit(frameRate); }
};

/// Marks the object that carries a scene's quality settings.
class Quality : public Component {};

}  // namespace taltrove
