#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// A courtyard by the sea. Its floor lies about the origin, the clock tower stands to the north (+z), and the west
/// side is open to the sunset.
namespace taltrove::content::plaza {

inline constexpr float halfWidth = 16;
inline constexpr float bayWidth = 4;
inline constexpr float galleryDepth = 3;
inline constexpr float fountainRadius = 3;

/// The objects that a swatch recolours.
namespace tags {
inline constexpr const char *lamp = "Lamp", *window = "Window", *agent = "Agent";
}

/// A key that switches components on and off, and is listed on the screen.
struct EffectKey {
    std::string button;  ///< A named input button.
    std::string caption;
    std::vector<Handle<Component>> components;
};

/// What the parts of the scene know of each other.
struct Plaza {
    SceneObject& visitor;
    SceneObject& camera;
    /// Its children are the tiles, at height 0, all of `marble()`. They are many, as a draw takes only a few lamps.
    SceneObject& floor;

    std::vector<EffectKey> effectKeys = {};
    Handle<Component> screenReflection = {};
    Handle<SceneObject> planarReflection = {};
    /// Effects that would blur the director's title.
    std::vector<Handle<Component>> blurs = {};
};

SceneObject& addFloor();
void addBuildings();
void addGarden();
void addLamps();

}  // namespace taltrove::content::plaza
