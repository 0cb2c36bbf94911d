/*
 * Keeps scene recipes by name and changes scenes in two steps: `load` only notes a name, and
 * `applyPendingLoad` later tears down the old scene and runs the new recipe. This way the code
 * that asks for a load doesn't lose its objects at once. Searches walk the active objects under
 * the hidden trunk, depth first.
 */
#include "engine/scene/Scenes.h"

#include <map>
#include <optional>

#include "engine/host/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Lifecycle.h"

namespace taltrove {
namespace {

// `std::less<>` allows lookups by `string_view` without building a string.
std::map<std::string, Scenes::Recipe, std::less<>> recipes;
std::optional<std::string> pendingName;
std::string currentName;
double openedAt = 0;
int loads = 0;

std::vector<std::function<void()>>& changeActions() {
    static std::vector<std::function<void()>> actions;  // a local, since services may sign up before main
    return actions;
}

}  // namespace

void Scenes::define(std::string name, Recipe recipe) {
    recipes[std::move(name)] = std::move(recipe);
}

bool Scenes::exists(std::string_view name) {
    return recipes.contains(name);
}

std::vector<std::string> Scenes::names() {
    std::vector<std::string> all;
    for (const auto& [name, recipe] : recipes) all.push_back(name);
    return all;
}

bool Scenes::load(std::string_view name) {
    if (!exists(name)) {
        Log::warning("There is no scene \"{}\"", name);
        return false;
    }
    // Overwrites an earlier request that is still waiting.
    pendingName = name;
    return true;
}

bool Scenes::isLoadPending() {
    return pendingName.has_value();
}

const std::string& Scenes::activeName() {
    return currentName;
}

int Scenes::loadCount() {
    return loads;
}

float Scenes::age() {
    // Subtracted as doubles and only then narrowed, so precision doesn't suffer when the clock has
    // run for long.
    return float(Clock::preciseNow() - openedAt);
}

void Scenes::onEveryChange(std::function<void()> action) {
    changeActions().push_back(std::move(action));
}

std::vector<SceneObject*> Scenes::topObjects() {
    std::vector<SceneObject*> all;
    for (Transform* top : trunk().transform().children()) all.push_back(&top->object());
    return all;
}

SceneObject* Scenes::find(std::string_view name) {
    // For "A/B", each active A at any depth is a possible start, and the walk goes on if B isn't
    // below it. Without a slash, `substr(0, npos)` is the whole name.
    const std::size_t slash = name.find('/');
    for (SceneObject* at = trunk().nextWithin(trunk(), Search::ActiveOnly); at;
         at = at->nextWithin(trunk(), Search::ActiveOnly)) {
        if (at->name != name.substr(0, slash)) continue;
        if (slash == name.npos) return at;
        const Transform* below = at->transform().find(name.substr(slash + 1));
        // `Transform::find` ignores the switches, so the result is tested here.
        if (below && below->object().isActive()) return &below->object();
    }
    return nullptr;
}

SceneObject* Scenes::findWithTag(std::string_view tag) {
    const std::vector<SceneObject*> all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> Scenes::findAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> all;
    for (SceneObject* at = trunk().nextWithin(trunk(), Search::ActiveOnly); at;
         at = at->nextWithin(trunk(), Search::ActiveOnly))
        if (at->tag == tag) all.push_back(at);
    return all;
}

int Scenes::objectCount() {
    return Lifecycle::objectCount();
}

const SceneObject& Scenes::trunk() {
    return Lifecycle::trunk();
}

void Scenes::applyPendingLoad() {
    if (!pendingName) return;
    // A copy, because `unload` resets `pendingName`. That happens before the recipe runs, so a
    // load requested by the recipe or by waking objects stays pending for the next call.
    const std::string name = *pendingName;
    unload();
    Log::info("Opening the scene \"{}\"", name);
    currentName = name;
    openedAt = Clock::preciseNow();
    ++loads;
    // Ends with this function, after the recipe, so the objects wake when name, opening time and
    // count are already those of the new scene.
    const HeldHooks held;
    Hooks::guarded(typeid(Scenes), recipes.at(name));
}

void Scenes::unload() {
    Lifecycle::destroyScene();
    // Comes after the destruction, so a load requested while the old objects go is dropped.
    pendingName.reset();
    currentName.clear();
    for (std::size_t i = 0; i < changeActions().size(); ++i) changeActions()[i]();
}

}  // namespace taltrove
