#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace taltrove {

class Component;
struct ComponentType;
/// `component` as a `T`, or none; as `dynamic_cast`, but learnt once for each class of component.
template <class T>
T* componentAs(Component* component);

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene or template: a name, a transform and components.
/// References and pointers to objects and components hold until the end of the frame; keep a `Handle` for longer.
class SceneObject final : public Entity {
public:
    /// A new object at the top of the scene.
    static SceneObject& create(std::string name = {}, Vec3 position = Vec3{0}, Vec3 euler = Vec3{0});
    SceneObject& addChild(std::string name, Vec3 localPosition = Vec3{0}, Vec3 localEuler = Vec3{0});

    /// A deep copy at the top of the scene, named "<name>(Clone)", with this object's local pose.
    SceneObject& copy() const;
    /// As `copy`, and in place before it wakes.
    SceneObject& copy(Vec3 position, const Quat& rotation) const;
    /// As `copy`, as the last child of `parent`, which may be part of a template.
    SceneObject& copyInto(SceneObject& parent) const;
    /// Destroys it and all below at the end of the frame in which the delay has passed. Templates are never destroyed.
    void destroy(float delay = 0);
    /// Whether it, or an object above it, goes at the end of this frame.
    bool isDoomed() const;

    std::string name;
    std::string tag;

    Layer layer() const { return layerIndex; }
    void setLayer(Layer layer);

    Transform& transform() const { return place; }
    SceneObject* parent() const;

    /// Its own switch.
    bool isActiveSelf() const { return activeSelf; }
    /// Switched on, like everything above it, and in the scene.
    bool isActive() const { return active; }
    void setActive(bool value);
    bool isTemplate() const { return inTemplate; }

    /// On an active object the component wakes at once, except while a scene's recipe or a `HeldHooks` lasts.
    template <class T>
    T& add();
    /// Lets `setUp(component)` fill the fields before it wakes.
    template <class T, class SetUp>
    T& add(SetUp&& setUp);

    /// The first component that is a `T`, which may be a base class or an interface; or none.
    template <class T>
    T* get() const {
        for (Component* component : attached)
            if (T* found = componentAs<T>(component)) return found;
        return nullptr;
    }
    template <class T>
    T& getOrAdd() {
        T* found = get<T>();
        return found ? *found : add<T>();
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> all;
        collect(all);
        return all;
    }
    /// Looks on this object, then below it, depth first.
    template <class T>
    T* getBelow(Search search = Search::ActiveOnly) const {
        for (const SceneObject* at = this; at; at = at->nextWithin(*this, search))
            if (T* found = at->get<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAllBelow(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        for (const SceneObject* at = this; at; at = at->nextWithin(*this, search)) at->collect(all);
        return all;
    }
    /// Looks on this object, then above it.
    template <class T>
    T* getAbove() const {
        for (const SceneObject* at = this; at; at = at->parent())
            if (T* found = at->get<T>()) return found;
        return nullptr;
    }
    const std::vector<Component*>& components() const { return attached; }

    /// The object after this one in a depth-first walk of `top` and all below it; none at the end.
    SceneObject* nextWithin(const SceneObject& top, Search search = Search::IncludeInactive) const;

private:
    friend class Lifecycle;
    friend class Transform;

    explicit SceneObject(std::string name);
    SceneObject(const SceneObject& original);
    ~SceneObject();

    void attach(Component& component, ComponentType& type);
    void settle(Component& component);
    template <class T>
    void collect(std::vector<T*>& all) const {
        for (Component* component : attached)
            if (T* found = componentAs<T>(component)) all.push_back(found);
    }

    mutable Transform place;
    std::vector<Component*> attached;  // owned
    Layer layerIndex = layers::standard;
    bool activeSelf = true;
    bool active = false;
    bool inTemplate = false;
    bool doomed = false;  // goes at the end of this frame
    bool dying = false;   // is going now, and can't be activated again
};

/// While one exists, components that would wake or be enabled wait. They do so when the last one ends, in their
/// classes' order, so that a group of objects can be wired up before any of it runs.
class HeldHooks {
public:
    HeldHooks();
    HeldHooks(const HeldHooks&) = delete;
    ~HeldHooks();
};

}  // namespace taltrove
