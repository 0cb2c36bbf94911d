#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace taltrove {

/// A place in the table of entities, and which of that place's successive occupants is meant.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const EntityId&) const = default;
};

/// What a handle can refer to: a scene object, a transform or a component.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;

    EntityId id() const { return identity; }

protected:
    Entity();
    Entity(const Entity& original);
    ~Entity();

private:
    EntityId identity;
};

/// Thrown on following a handle that reads as none. The engine catches it around every hook and routine, logs it
/// and goes on with the next, so a forgotten test costs one step. Tests fail on it: it is a net, not a way to branch.
struct MissingReference : std::logic_error {
    MissingReference() : std::logic_error("a missing or destroyed object was used") {}
};

namespace detail {

struct EntitySlot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

extern EntitySlot* entitySlots;
extern bool isCopyingEntities;

inline Entity* findEntity(EntityId id) {
    const EntitySlot& slot = entitySlots[id.slot];
    return slot.generation == id.generation ? slot.entity : nullptr;
}
/// The counterpart of `id` in the deep copy that is being made, or `id` itself if it lies outside.
EntityId redirect(EntityId id);
[[noreturn]] void throwMissingReference();

}  // namespace detail

/// A weak reference that reads as none once its target is destroyed or its scene is gone.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target) : target(target ? target->id() : EntityId{}) {}
    template <class U>
    requires std::derived_from<U, Entity> && std::convertible_to<U*, T*> Handle(U& target) : target(target.id()) {}
    template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Handle(const Handle<U>& other) : target(other.id()) {}
    Handle(const Handle& other) noexcept
        : target(detail::isCopyingEntities ? detail::redirect(other.target) : other.target) {}
    Handle& operator=(const Handle&) = default;

    T* get() const { return static_cast<T*>(detail::findEntity(target)); }
    explicit operator bool() const { return detail::findEntity(target) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* found = get();
        if (!found) detail::throwMissingReference();
        return *found;
    }

    EntityId id() const { return target; }

    /// Handles that read as none are all equal.
    friend bool operator==(const Handle& a, const Handle& b) {
        return detail::findEntity(a.target) == detail::findEntity(b.target);
    }

private:
    EntityId target;
};

template <class T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Entity> T>
Handle(T&) -> Handle<T>;

}  // namespace taltrove

template <>
struct std::hash<taltrove::EntityId> {
    std::size_t operator()(taltrove::EntityId id) const { return std::size_t(id.generation) << 32 | id.slot; }
};
