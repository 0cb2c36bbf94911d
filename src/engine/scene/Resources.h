#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace taltrove {

/// Objects outside any scene, built on first use and kept by resource path. They can be changed and copied, but
/// nothing in them runs, and rays, cameras and searches don't see them.
class Templates {
public:
    /// Furnishes the root, which is named after the path's last part.
    using Recipe = std::function<void(SceneObject& root)>;

    static void define(std::string path, Recipe recipe);
    static bool exists(std::string_view path);
    /// None for an unknown path.
    static SceneObject* load(std::string_view path);
    /// Sorted.
    static std::vector<std::string> paths(std::string_view prefix = {});
    static int builtCount();
};

/// Textures, materials, meshes, sounds and other shared assets, made on first use and kept by type and path.
class Resources {
public:
    template <class T>
    using Recipe = std::function<std::shared_ptr<T>()>;

    template <class T>
    static void define(std::string path, Recipe<T> recipe) {
        shelf<T>()[std::move(path)] = {std::move(recipe), nullptr};
    }
    /// None for an unknown path.
    template <class T>
    static std::shared_ptr<T> load(std::string_view path) {
        const auto found = shelf<T>().find(path);
        if (found == shelf<T>().end()) return nullptr;
        Entry<T>& entry = found->second;
        if (!entry.asset) entry.asset = entry.recipe();
        return entry.asset;
    }
    /// Defines the asset unless it is known, and loads it.
    template <class T>
    static std::shared_ptr<T> loadOrMake(std::string_view path, Recipe<T> recipe) {
        if (!shelf<T>().contains(path)) define<T>(std::string{path}, std::move(recipe));
        return load<T>(path);
    }
    /// Sorted.
    template <class T>
    static std::vector<std::string> paths(std::string_view prefix = {}) {
        std::vector<std::string> found;
        for (const auto& [path, entry] : shelf<T>())
            if (path.starts_with(prefix)) found.push_back(path);
        return found;
    }

private:
    template <class T>
    struct Entry {
        Recipe<T> recipe;
        std::shared_ptr<T> asset;
    };

    /// Never destroyed, so that no asset outlives a library's own statics at exit.
    template <class T>
    static auto& shelf() {
        static auto* entries = new std::map<std::string, Entry<T>, std::less<>>;
        return *entries;
    }
};

}  // namespace taltrove
