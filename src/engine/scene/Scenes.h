#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

/// The scenes that can be opened by name, and searches in the one that is open.
class Scenes {
public:
    /// Creates the scene's objects. They all wake together when it returns.
    using Recipe = std::function<void()>;

    static void define(std::string name, Recipe recipe);
    static bool exists(std::string_view name);
    static std::vector<std::string> names();

    /// Replaces the scene at the end of the frame; of several requests the last holds. False for an unknown name.
    static bool load(std::string_view name);
    static bool isLoadPending();
    static const std::string& activeName();
    /// Grows with every load, also of the same scene.
    static int loadCount();
    /// Game seconds since the scene was opened.
    static float age();
    /// Calls `action` between two scenes, when the old one is gone: for services that keep per-scene settings.
    static void onEveryChange(std::function<void()> action);

    static std::vector<SceneObject*> topObjects();
    /// The first active object with that name, or with that path such as "A/B".
    static SceneObject* find(std::string_view name);
    static SceneObject* findWithTag(std::string_view tag);
    static std::vector<SceneObject*> findAllWithTag(std::string_view tag);
    template <class T>
    static T* findComponent(Search search = Search::ActiveOnly) {
        return trunk().getBelow<T>(search);
    }
    template <class T>
    static std::vector<T*> findComponents(Search search = Search::ActiveOnly) {
        return trunk().getAllBelow<T>(search);
    }
    static int objectCount();

private:
    friend class Engine;

    static const SceneObject& trunk();
    static void applyPendingLoad();
    static void unload();
};

}  // namespace taltrove
