/*
 * Keeps one recipe per path and runs it only when that path is first loaded, building the tree
 * under the hidden template trunk; later loads return the same root.
 */
#include "engine/scene/Resources.h"

#include "engine/scene/Lifecycle.h"

namespace taltrove {
namespace {

struct Entry {
    Templates::Recipe recipe;
    SceneObject* root = nullptr;
};

std::map<std::string, Entry, std::less<>> entries;
int built = 0;

}  // namespace

void Templates::define(std::string path, Recipe recipe) {
    // Defining a path again also clears `root`, so the next load builds anew.
    entries[std::move(path)] = {std::move(recipe)};
}

bool Templates::exists(std::string_view path) {
    return entries.contains(path);
}

// "a/b" names the root "b"; without a slash, `npos + 1` wraps to 0 and the whole path is the name.
SceneObject* Templates::load(std::string_view path) {
    const auto found = entries.find(path);
    if (found == entries.end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.root) {
        // Known before it is furnished, so that templates can refer to each other.
        entry.root = &Lifecycle::trunk(true).addChild(std::string{path.substr(path.rfind('/') + 1)});
        ++built;
        entry.recipe(*entry.root);
    }
    return entry.root;
}

std::vector<std::string> Templates::paths(std::string_view prefix) {
    std::vector<std::string> found;
    for (const auto& [path, entry] : entries)
        if (path.starts_with(prefix)) found.push_back(path);
    return found;
}

int Templates::builtCount() {
    return built;
}

}  // namespace taltrove
