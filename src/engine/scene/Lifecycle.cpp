/*
 * Creates, copies, switches and destroys scene objects, and decides when their components wake,
 * run and get their last hook. A change of activity goes through `updateActivity`, which collects
 * the affected components before any hook runs and then passes them to `bringToLife` or `stop`.
 * `destroy` only notes what is to go. `destroyDue` later runs the last hooks of a whole round
 * before it deletes anything, so those hooks can still reach whatever goes with them.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/scene/Clock.h"
#include "engine/scene/EntityTable.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Routines.h"

namespace taltrove {
namespace {

/// Things that are to go, now or at a later time.
template <class T>
struct Doom {
    std::vector<Handle<T>> due;
    std::vector<std::pair<Handle<T>, double>> timed;

    // Measured in game time, so the delay does not run out while the speed is 0.
    void schedule(T& target, float delay) { timed.emplace_back(target, Clock::preciseNow() + delay); }

    template <class Condemn>
    void condemnThoseDue(Condemn condemn) {
        std::erase_if(timed, [&](const auto& entry) {
            const auto& [target, time] = entry;
            if (target && time > Clock::preciseNow()) return false;
            // This leads to `destroy` without a delay, which adds to `due` and leaves `timed`
            // alone while `erase_if` is walking it.
            if (target) condemn(*target);
            return true;
        });
    }
};

Doom<SceneObject> doomedObjects;
Doom<Component> doomedComponents;
std::vector<Handle<Component>> heldComponents;
int holdDepth = 0;
int objectsInScene = 0;

}  // namespace

SceneObject& Lifecycle::trunk(bool ofTemplates) {
    const auto plant = [](bool inTemplate) {
        auto* object = new SceneObject{""};
        object->inTemplate = inTemplate;
        object->active = !inTemplate;
        return object;
    };
    // The trunks have no parent and are not part of `objectsInScene`. Since the one for templates
    // is inactive, nothing created below it starts out active.
    static SceneObject *scene = plant(false), *templates = plant(true);
    return ofTemplates ? *templates : *scene;
}

SceneObject& Lifecycle::create(std::string name, SceneObject& parent) {
    auto& object = *new SceneObject{std::move(name)};
    object.place.link(parent.place);
    object.inTemplate = parent.inTemplate;
    object.active = parent.active;
    objectsInScene += !object.inTemplate;
    return object;
}

SceneObject& Lifecycle::copy(const SceneObject& original, SceneObject& parent) {
    DeepCopy deepCopy;
    // The list is complete before the first copy is linked, so copying an object to a place within
    // its own tree does not copy the copies too.
    std::vector<const SceneObject*> originals;
    for (const SceneObject* at = &original; at; at = at->nextWithin(original)) {
        originals.push_back(at);
        deepCopy.announce(*at);
        deepCopy.announce(at->place);
        for (const Component* component : at->attached) deepCopy.announce(*component);
    }

    const auto copyOf = [](const SceneObject& object) -> SceneObject& {
        return *static_cast<SceneObject*>(detail::findEntity(detail::redirect(object.id())));
    };
    deepCopy.begin();
    for (const SceneObject* source : originals) {
        auto& object = *new SceneObject{*source};
        // Relies on parents standing before their children in the list: an identity that is
        // reserved but not yet taken would give a null object here.
        object.place.link(source == &original ? parent.place : copyOf(*source->parent()).place);
        object.inTemplate = parent.inTemplate;
        objectsInScene += !object.inTemplate;
        object.attached.reserve(source->attached.size());
        for (const Component* component : source->attached)
            object.attach(*component->type->copy(*component), *component->type);
    }
    SceneObject& top = copyOf(original);
    top.name += "(Clone)";
    return top;
}

int Lifecycle::objectCount() {
    return objectsInScene;
}

void Lifecycle::updateActivity(SceneObject& top) {
    const auto shouldBeActive = [](const SceneObject& object) {
        // Reads the parent, so this must not be asked of a trunk.
        return object.activeSelf && !object.dying && object.place.links.parent->owner.active;
    };
    const bool active = shouldBeActive(top);
    if (active == top.active) return;

    Components affected;
    for (SceneObject* at = &top; at; at = at->nextWithin(top, Search::ActiveOnly)) {
        at->active = shouldBeActive(*at);
        for (Component* component : at->attached) {
            // Deactivating an object ends the routines of its disabled components too, whereas
            // disabling a component leaves its routines alone.
            if (!active) ++component->routineEpoch;
            affected.emplace_back(component);
        }
    }
    if (active) return bringToLife(std::move(affected));
    // An earlier `onDisable` may have switched the object on again, and then its components keep
    // running.
    for (const auto& component : affected)
        if (!component->owner->active) stop(*component);
}

void Lifecycle::updateActivity(Component& component) {
    if (!component.enabled) stop(component);
    // Done for a disabled component as well, since waking does not depend on `enabled`.
    if (component.owner->active) bringToLife({component});
}

void Lifecycle::holdHooks() {
    ++holdDepth;
}

void Lifecycle::releaseHooks() {
    // Holds nest, and only the outermost release lets the components through. The list is emptied
    // first because the hooks may begin a new hold.
    if (--holdDepth == 0) bringToLife(std::exchange(heldComponents, {}));
}

// Among components of one order, all wake before the first is enabled.
void Lifecycle::bringToLife(Components components) {
    if (holdDepth > 0) {
        heldComponents.insert(heldComponents.end(), components.begin(), components.end());
        return;
    }
    std::erase(components, nullptr);
    const auto orderOf = [](const Handle<Component>& component) { return component->type->order; };
    if (!std::ranges::is_sorted(components, {}, orderOf)) std::ranges::stable_sort(components, {}, orderOf);

    // Orders -100, 0, 0 and 200 make three groups. The component at -100 is awake and enabled
    // before either at 0 wakes, and both of those wake before one of them is enabled.
    for (auto first = components.begin(); first != components.end();) {
        const auto end = std::ranges::upper_bound(first, components.end(), orderOf(*first), {}, orderOf);
        for (auto at = first; at != end; ++at) {
            Component& component = **at;
            // Tested just before each hook, since an earlier one may have deactivated the object,
            // and a component may be in the list twice after a hold.
            if (component.awake || component.retired || !component.owner->active) continue;
            // Set before the hook, so that a nested `bringToLife` does not wake the component
            // again.
            component.awake = true;
            Hooks::guarded(component.type->info, [&] { component.onWake(); });
        }
        for (; first != end; ++first) {
            Component& component = **first;
            if (component.running || !component.enabled || !component.awake || !component.owner->active) continue;
            component.running = true;
            Hooks::enlist(component);
            Hooks::guarded(component.type->info, [&] { component.onEnable(); });
        }
    }
}

void Lifecycle::stop(Component& component) {
    // Clearing the flag first gives each `onEnable` at most one `onDisable`, even if the hook
    // itself leads back here.
    if (std::exchange(component.running, false)) Hooks::guarded(component.type->info, [&] { component.onDisable(); });
}

void Lifecycle::destroy(SceneObject& object, float delay) {
    if (object.inTemplate) return;
    // A timed entry does not set `doomed`, so the object can still be destroyed sooner. The entry
    // then reads as none and is discarded.
    if (delay > 0) return doomedObjects.schedule(object, delay);
    if (!std::exchange(object.doomed, true)) doomedObjects.due.emplace_back(object);
}

void Lifecycle::destroy(Component& component, float delay) {
    if (delay > 0) return doomedComponents.schedule(component, delay);
    if (!std::exchange(component.doomed, true)) doomedComponents.due.emplace_back(component);
}

void Lifecycle::destroyDue() {
    doomedObjects.condemnThoseDue([](SceneObject& object) { destroy(object, 0); });
    doomedComponents.condemnThoseDue([](Component& component) { destroy(component, 0); });

    // The hooks of what goes may doom more, so this goes on until nobody is left.
    while (!doomedObjects.due.empty() || !doomedComponents.due.empty()) {
        // The lists are taken away before any hook runs, so whatever the hooks doom collects in
        // new ones for the next round.
        auto components = std::exchange(doomedComponents.due, {});
        auto objects = std::exchange(doomedObjects.due, {});
        // A component may have been deleted with its object in an earlier round, and `retire`
        // follows every handle.
        std::erase(components, nullptr);
        std::erase(objects, nullptr);
        retire(components);
        retire(objects);
        // Retiring has raised the epochs, so the routines of these components have ended and can
        // go before the components do.
        Routines::dropEnded();

        for (const auto& component : components) {
            // Components go before objects because the owner must still exist here, and must no
            // longer list the component when it is released itself.
            std::erase(component->owner->attached, component.get());
            delete component.get();
        }
        // An object may already have gone as a descendant of another in the list.
        for (const auto& object : objects)
            if (object) release(*object);
    }
}

void Lifecycle::destroyScene() {
    const HeldHooks held;  // what a last hook creates goes without ever waking
    while (trunk().place.firstChild()) {
        for (Transform* top : trunk().place.children()) destroy(top->object(), 0);
        destroyDue();
    }
}

void Lifecycle::retire(const Components& components) {
    for (const auto& component : components) {
        component->retired = true;
        ++component->routineEpoch;
        // Cleared before the hooks, so that a `setEnabled` in one of them changes only the flag,
        // and so that the search through dying objects does not find this component again.
        const bool wasAwake = std::exchange(component->awake, false);
        stop(*component);
        if (wasAwake) Hooks::guarded(component->type->info, [&] { component->onDestroy(); });
    }
}

void Lifecycle::retire(const std::vector<Handle<SceneObject>>& tops) {
    for (const auto& top : tops) {
        // `updateActivity` reads this flag, so the tree is switched off now and the top cannot be
        // switched on again.
        top->dying = true;
        updateActivity(*top);
    }
    // Looks again after each round, since a hook may hang something else under a dying object.
    for (;;) {
        Components awake;
        for (const auto& top : tops)
            for (SceneObject* at = top.get(); at; at = at->nextWithin(*top))
                for (Component* component : at->attached)
                    if (component->awake) awake.emplace_back(component);
        if (awake.empty()) return;
        retire(awake);
    }
}

// Without recursion, since a file can chain its objects to any depth.
void Lifecycle::release(SceneObject& top) {
    // Goes down to a leaf, deletes it and carries on from its parent. A top with the children A
    // and B loses A, then B, and goes last itself.
    for (SceneObject* at = &top; at;) {
        while (const Transform* child = at->place.firstChild()) at = &child->object();
        // Read before the unlinking, which takes the parent away.
        SceneObject* const next = at == &top ? nullptr : at->parent();
        at->place.unlink();
        delete at;
        // Needs no test for templates, as `destroy` turns them away.
        --objectsInScene;
        at = next;
    }
}

}  // namespace taltrove
