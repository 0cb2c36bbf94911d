#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {
class MeshRenderer;
class ScreenSpaceReflection;
class ToneMapper;
}  // namespace taltrove

namespace taltrove::content {

/// What lies on this layer when the scene opens is smeared by its own motion.
inline constexpr Layer moverLayer = 12;

/// The plaza's camera effects, for those who drive and list them.
struct CameraEffects {
    struct Switch {
        std::string key;
        std::string caption;
        Handle<Component> effect;
    };

    Handle<ToneMapper> toneMapper;
    Handle<ScreenSpaceReflection> screenSpaceReflection;  // starts off
    Handle<SceneObject> planarReflection;                 // starts on; the floor stays when it is deactivated
    std::vector<Switch> keys;                             // of all effects but the two reflections
};

/// Puts every effect on the camera's object, with a key for each, and polishes the floor: its shiny materials mirror
/// as much as their gloss says. The floor's top must lie at its object's height.
CameraEffects addCameraEffects(SceneObject& camera, MeshRenderer& floor);

}  // namespace taltrove::content
