#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// Puts its object at a fixed height above its parent's origin.
class PlayeHeight : public Component {
public:
    float height = 0.8f;

private:
    void onStart() override { transform().setLocalPosition({0, height, 0}); }
};

}  // namespace taltrove
