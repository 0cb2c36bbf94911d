#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// Keeps a figure with a `ThirdPersonMover` walking, on a course that follows from where it stands.
class QdiItemMove : public Component {
public:
    float RadRegionPatrol = 0;  ///< 0 keeps it still.

private:
    void onFrame() override;
};

}  // namespace taltrove
