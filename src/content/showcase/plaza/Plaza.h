#pragma once

#include <string>

#include "engine/math/Curve.h"
#include "showcase/Switching.h"

namespace taltrove {
class AlterRange;
class CameraJump;
class CameraStealer;
class FlashLight;
class GlobalIllumOnProps;
class LampLight;
class LightAlwaysOn;
class TimeOfDayManager;
}  // namespace taltrove

/// A courtyard by the sea. Its floor lies about the origin, the clock tower stands to the north (+z), and the west
/// side is open to the sunset.
namespace taltrove::content::plaza {

inline constexpr float halfWidth = 16;
inline constexpr float bayWidth = 4;
inline constexpr float galleryDepth = 3;
inline constexpr float fountainRadius = 3;

/// The objects that a swatch recolours.
namespace tags {
inline constexpr const char *lamp = "Lamp", *fountain = "FountainLight", *agent = "Agent";
}

/// A point on the level, at a bearing in degrees from the north.
inline Vec3 atBearing(float bearing, float radius) {
    return fromEuler(0, bearing, 0) * axis::forward * radius;
}

/// That colour from one time of day to another, and black before and after.
inline Gradient between(float from, float until, Color color = colors::white) {
    constexpr float edge = 0.004f;
    return {{from - edge, colors::black}, {from, color}, {until, color}, {until + edge, colors::black}};
}

/// The hour, from 0 to 24, at which the sun stands as it does at that time of day.
inline float hourAt(float time) {
    return wrap(12 + (time - 0.25f) * 30, 24);
}

struct Visitor {
    SceneObject& camera;
    Component& walker;
    CameraStealer& eyes;
    CameraJump& viewpoints;
    FlashLight& torch;
};

struct Heavens {
    TimeOfDayManager& clock;
    AlterRange& luminaries;
};

struct Lamps {
    LightAlwaysOn& alwaysOn;
    GlobalIllumOnProps& bounce;
    LampLight& fountain;
};

/// The agents that walk, and two rings of fixed ones that only the director shows.
struct Guardians {
    SceneObject &walking, &lit, &dark;
};

/// A key that switches components on and off, and is listed on the screen.
struct EffectKey {
    std::string button;  ///< A named input button, bound to a function key.
    std::string caption;
    ComponentList components;
};

/// What the parts of the scene know of each other.
struct Plaza {
    SceneObject& camera;
    SceneObject& floor;
    Visitor visitor;
    Heavens heavens;
    Lamps lamps;
    Guardians guardians;

    std::vector<EffectKey> effectKeys = {};
    Handle<Component> screenReflection = {};
    Handle<SceneObject> planarReflection = {};
    ComponentList blurs = {};  ///< Effects that would blur the film's title.
};

/// Its children are the tiles, all of `marble()`. They are many, as a draw takes only a few lamps.
SceneObject& addFloor();
void addBuildings();
void addGarden();
Visitor addVisitor();
/// After the buildings, whose clock it winds.
Heavens addHeavens(SceneObject& camera);
Lamps addLamps();
Guardians addGuardians();
/// Activating the returned object starts the film.
SceneObject& addDirector(const Plaza& plaza, ObjectList interface);
/// Returns the objects of the cards.
ObjectList addInterface(const Plaza& plaza);

}  // namespace taltrove::content::plaza
