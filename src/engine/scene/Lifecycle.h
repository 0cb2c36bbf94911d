#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

/// Private to the engine: how objects and components come to be, wake, sleep and go.
class Lifecycle {
public:
    /// The hidden parent of all top objects, of the scene or of the templates.
    static SceneObject& trunk(bool ofTemplates = false);
    static SceneObject& create(std::string name, SceneObject& parent);
    /// The copy is not yet active; `updateActivity` brings it to life.
    static SceneObject& copy(const SceneObject& original, SceneObject& parent);
    static int objectCount();

    /// Makes the object and all below it agree with their switches, and calls the hooks that follow from that.
    static void updateActivity(SceneObject& top);
    static void updateActivity(Component& component);
    static void holdHooks();
    static void releaseHooks();

    static void destroy(SceneObject& object, float delay);
    static void destroy(Component& component, float delay);
    /// The end of the frame: everything whose time has come goes.
    static void destroyDue();
    static void destroyScene();

private:
    using Components = std::vector<Handle<Component>>;

    static void bringToLife(Components components);
    static void stop(Component& component);
    static void retire(const Components& components);
    static void retire(const std::vector<Handle<SceneObject>>& tops);
    static void release(SceneObject& top);
};

}  // namespace taltrove
