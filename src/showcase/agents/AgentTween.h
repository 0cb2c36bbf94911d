#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// Glides after the navigation agent that it finds below its parent.
class AgentTween : public Component {
public:
    Handle<SceneObject> target;
    float speed = 8;  ///< The share of the gap that it closes in a second.
    bool sleeping = false;

private:
    void onStart() override;
    void onFrame() override;
    void onDisable() override { transform().setLocalPosition(Vec3{0}); }
};

}  // namespace taltrove
