#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// Eases the focus of its object's `FilmicDepthOfField` to the collider in the middle of the view.
class AutoFocus : public Component {
public:
    float farthest = 40;       // metres; also the focus on an empty view
    float settleTime = 0.25f;  // seconds

private:
    void onLateFrame() override;

    float nearness = 0;  // the inverse of the distance, which is what the blur follows evenly
    float speed = 0;
};

}  // namespace taltrove
