#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transient.h"

namespace taltrove {

struct Contact;

/// The hooks that the engine calls on many components at once.
enum class Hook { PhysicsStep, Frame, Animate, LateFrame, Gui, Focus, Moved, Rearranged, Contact };

/// Values for a class's `order`. Within one value, components run in the order in which they were enabled.
namespace stepOrder {
inline constexpr int first = -1000;
inline constexpr int sceneController = -100;
inline constexpr int standard = 0;
inline constexpr int placementEditor = 100;
inline constexpr int characterActions = 200;
inline constexpr int last = 1000;
}  // namespace stepOrder

/// What the engine knows about a class of components.
struct ComponentType {
    const std::type_info& info;
    int order;
    Component* (*copy)(const Component&);
    std::uint32_t missingHooks = 0;  // a bit for each `Hook`, learnt when the default is first reached

    bool lacks(Hook hook) const { return missingHooks >> int(hook) & 1; }

    /// Where a `T` lies within a component of this class, once asked: `dynamic_cast` compares the names of classes,
    /// and that is most of the cost of walking many objects. The place is the same for every object of one class.
    struct Cast {
        const void* target;       // names the `T`
        std::ptrdiff_t distance;  // from the `Component`, or `notA`
    };
    static constexpr std::ptrdiff_t notA = PTRDIFF_MIN;
    std::vector<Cast> casts;
};

/// A piece of behaviour on a scene object. A class overrides the hooks that it needs, and costs nothing in the others.
/// Copies are made by the copy constructor; see `Handle` and `Transient`. Nothing runs in a template.
class Component : public Entity {
public:
    /// Where the class runs among others, in every hook. A class declares its own to go earlier or later.
    static constexpr int order = stepOrder::standard;

    virtual ~Component() = default;

    /// Not yet valid in a constructor.
    SceneObject& object() const { return *owner; }
    Transform& transform() const { return owner->transform(); }
    const std::string& name() const { return owner->name; }
    /// Another component of the same object, or none.
    template <class T>
    T* get() const {
        return owner->get<T>();
    }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool value);
    /// Enabled, awake and on an active object of the scene: between `onEnable` and `onDisable`.
    bool isRunning() const { return running; }
    /// Removes this component, not its object, at the end of the frame in which the delay has passed.
    void destroyComponent(float delay = 0);

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its object deactivated.
    RoutineId start(Routine routine);
    /// Calls `action` once after the delay; ends like a routine.
    RoutineId after(float seconds, std::function<void()> action);
    void stop(RoutineId routine);
    void stopRoutines();

protected:
    Component() = default;
    Component(const Component& original) : Entity(original), type(original.type), enabled(original.enabled) {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Hooks;
    friend class Routines;
    template <class T>
    friend T* componentAs(Component* component);

    /// Once, when its object is first active in the scene, even if the component is disabled.
    virtual void onWake() {}
    virtual void onEnable() {}
    /// Once, before its first step.
    virtual void onStart() {}
    virtual void onPhysicsStep() { lack(Hook::PhysicsStep); }
    virtual void onFrame() { lack(Hook::Frame); }
    /// For animators: after frame steps and routines, before late steps.
    virtual void onAnimate() { lack(Hook::Animate); }
    virtual void onLateFrame() { lack(Hook::LateFrame); }
    virtual void onGui() { lack(Hook::Gui); }
    /// The window gained or lost the focus.
    virtual void onFocus(bool /*hasFocus*/) { lack(Hook::Focus); }
    /// Its world pose went stale. Called from inside the move, and not again until somebody has read the pose, so
    /// it should only take a note. It must not change the scene.
    virtual void onMoved() { lack(Hook::Moved); }
    /// Its object changed layer, or it or an ancestor changed parent. It must not change the scene.
    virtual void onRearranged() { lack(Hook::Rearranged); }
    virtual void onContact(const Contact&) { lack(Hook::Contact); }
    virtual void onDisable() {}
    /// Only after `onWake`. Handles to everything that is destroyed with it still work.
    virtual void onDestroy() {}

    void lack(Hook hook) { type->missingHooks |= 1u << int(hook); }

    SceneObject* owner = nullptr;
    ComponentType* type = nullptr;
    std::uint32_t listedHooks = 0;   // the step lists that hold it
    std::uint32_t routineEpoch = 0;  // routines started in an earlier epoch have ended
    bool enabled = true;
    bool running = false;
    bool awake = false;
    bool started = false;
    bool doomed = false;
    bool retired = false;  // has had its last hook
};

template <class T>
inline constexpr char castTarget = 0;

template <class T>
T* componentAs(Component* component) {
    std::vector<ComponentType::Cast>& casts = component->type->casts;
    auto known = std::ranges::find(casts, &castTarget<T>, &ComponentType::Cast::target);
    if (known == casts.end()) {
        T* found = dynamic_cast<T*>(component);
        const std::ptrdiff_t distance =
            found ? reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(component)
                  : ComponentType::notA;
        known = casts.insert(casts.end(), {&castTarget<T>, distance});
    }
    if (known->distance == ComponentType::notA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->distance);
}

template <class T>
inline ComponentType componentType{typeid(T), T::order,
                                   [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); }};

template <class T, class SetUp>
T& SceneObject::add(SetUp&& setUp) {
    T& component = *new T();
    attach(component, componentType<T>);
    setUp(component);
    settle(component);
    return component;
}

template <class T>
T& SceneObject::add() {
    return add<T>([](T&) {});
}

}  // namespace taltrove
