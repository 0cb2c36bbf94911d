/*
 * Calls the hooks of components and catches standard exceptions around each call, so that one
 * failure does not stop the others. `enlist` puts a new component among those waiting;
 * `startWaiting` starts it and enters it in the list of each step that its class is not known to
 * lack. `run` walks these lists by order and drops whoever no longer belongs. Focus, contacts,
 * moves and rearrangements use no lists and go straight to the components.
 */
#include "engine/scene/Hooks.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "engine/host/Log.h"
#include "engine/host/Screen.h"
#include "engine/scene/Lifecycle.h"

namespace taltrove {
namespace {

using Components = std::vector<Handle<Component>>;

// The hooks with lists must come first in `Hook`, because their values serve as indices here.
constexpr int stepCount = int(Hook::Gui) + 1;

/// For each step, by order. Whoever has stopped, is gone or lacks the hook is dropped when the step next reaches it.
std::array<std::map<int, Components>, stepCount> stepLists;
Components waitingToStart;
int skipped = 0;

}  // namespace

void Hooks::run(Hook step) {
    startWaiting();
    if (step == Hook::Focus) {
        for (Component* component : Lifecycle::trunk().getAllBelow<Component>())
            if (component->running) call(*component, step);
        return;
    }
    for (auto& [order, list] : stepLists.at(int(step))) {
        const std::size_t count = list.size();  // hooks may append; those wait for the next round
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            Component* component = list[i].get();
            if (!component) continue;
            if (!component->running || component->type->lacks(step)) {
                // Without this, `enlist` would still take the component for listed when it is
                // enabled again, and it would get no more steps.
                component->listedHooks &= ~(1u << int(step));
                continue;
            }
            list[kept++] = component;
            call(*component, step);
        }
        // If the second and fourth of five entries drop out, the rest now fill places 0 to 2 and
        // this removes 3 and 4. Entries that hooks appended move up behind them.
        list.erase(list.begin() + kept, list.begin() + count);
    }
}

void Hooks::sendContact(SceneObject& object, const Contact& contact) {
    for (std::size_t i = 0; i < object.components().size(); ++i) {  // a hook may add components
        Component& component = *object.components()[i];
        if (component.running && !component.type->lacks(Hook::Contact))
            guarded(component.type->info, [&] { component.onContact(contact); });
    }
}

int Hooks::skippedSteps() {
    return skipped;
}

void Hooks::enlist(Component& component) {
    // It comes back here from `startWaiting`, with `started` set, to enter the step lists.
    if (!component.started) return waitingToStart.push_back(component);
    for (int step = 0; step < stepCount; ++step) {
        if (component.type->lacks(Hook(step)) || component.listedHooks >> step & 1) continue;
        component.listedHooks |= 1u << step;
        stepLists[step][component.type->order].emplace_back(component);
    }
}

void Hooks::startWaiting() {
    // An `onStart` may bring in more components. They form the next batch and still start before
    // the coming step.
    while (!waitingToStart.empty()) {
        Components batch = std::exchange(waitingToStart, {});
        // Must come before the sort, which follows each handle and would throw on a destroyed
        // component.
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](const Handle<Component>& component) { return component->type->order; });
        for (const auto& component : batch) {
            // Switching a component off and on before its start lists it twice, and `started` lets
            // only the first entry through. One that is off now is dropped, and enlisted anew when
            // it is enabled.
            if (!component->running || std::exchange(component->started, true)) continue;
            enlist(*component);
            guarded(component->type->info, [&] { component->onStart(); });
        }
    }
}

void Hooks::call(Component& component, Hook step) {
    guarded(component.type->info, [&] {
        switch (step) {
            case Hook::PhysicsStep: return component.onPhysicsStep();
            case Hook::Frame: return component.onFrame();
            case Hook::Animate: return component.onAnimate();
            case Hook::LateFrame: return component.onLateFrame();
            case Hook::Gui: return component.onGui();
            case Hook::Focus: return component.onFocus(Screen::hasFocus());
            case Hook::Moved: return component.onMoved();
            case Hook::Rearranged: return component.onRearranged();
            case Hook::Contact: return;  // needs its contact; see sendContact
        }
    });
}

void Hooks::sendMoved(const SceneObject& object) {
    // Walking the list directly relies on the rule that this hook must not change the scene.
    for (Component* component : object.components())
        if (component->running && !component->type->lacks(Hook::Moved)) call(*component, Hook::Moved);
}

void Hooks::sendRearranged(const SceneObject& object) {
    for (Component* component : object.components())
        if (component->running && !component->type->lacks(Hook::Rearranged)) call(*component, Hook::Rearranged);
}

void Hooks::reportSkipped(const std::type_info& who, const std::exception& error) {
    ++skipped;
    // The demangled name is allocated with `malloc`, hence `free`. On failure it is null, and the
    // raw name is logged.
    const std::unique_ptr<char, decltype(&std::free)> name{abi::__cxa_demangle(who.name(), nullptr, nullptr, nullptr),
                                                           std::free};
    Log::warning("Skipped a step of {}: {}", name ? name.get() : who.name(), error.what());
}

}  // namespace taltrove
