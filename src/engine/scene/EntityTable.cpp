/*
 * Gives each entity a slot and a generation, by which handles find it or learn that it is gone.
 * Slots are reused, but each reservation raises the generation, so old ids stop matching. For a
 * deep copy, `announce` reserves the ids of the copies, and the copy constructor picks them up
 * through `redirect`.
 */
#include "engine/scene/EntityTable.h"

namespace taltrove {
namespace {

constinit detail::EntitySlot noEntity;

struct Table {
    std::vector<detail::EntitySlot> slots{noEntity};  // slot 0 is what an empty handle refers to
    std::vector<EntityId> copies{EntityId{}};         // by slot, during a deep copy
    std::vector<std::uint32_t> vacant;

    EntityId reserve() {
        if (vacant.empty()) {
            vacant.push_back(std::uint32_t(slots.size()));
            slots.emplace_back();
            copies.emplace_back();
            // Growth may have moved the slots, and handles look them up through this pointer.
            detail::entitySlots = slots.data();
        }
        const std::uint32_t slot = vacant.back();
        vacant.pop_back();
        return {slot, ++slots[slot].generation};
    }
};

// Never destroyed: statics hold handles, and may read them at exit.
Table& table() {
    static auto* instance = new Table;
    return *instance;
}

}  // namespace

constinit detail::EntitySlot* detail::entitySlots = &noEntity;
constinit bool detail::isCopyingEntities = false;

EntityId detail::redirect(EntityId id) {
    // A stale id may share its slot with an announced original, and must not lead to that one's
    // copy.
    if (!findEntity(id)) return id;
    const EntityId copy = table().copies[id.slot];
    return copy.slot ? copy : id;
}

void detail::throwMissingReference() {
    throw MissingReference{};
}

Entity::Entity() : identity(table().reserve()) {
    table().slots[identity.slot].entity = this;
}

Entity::Entity(const Entity& original) : identity(detail::redirect(original.identity)) {
    // Outside a deep copy nothing was set aside, so the copy needs an identity of its own.
    if (identity == original.identity) identity = table().reserve();
    table().slots[identity.slot].entity = this;
}

Entity::~Entity() {
    table().slots[identity.slot].entity = nullptr;
    table().vacant.push_back(identity.slot);
}

DeepCopy::~DeepCopy() {
    detail::isCopyingEntities = false;
    for (const EntityId original : originals) table().copies[original.slot] = {};
}

void DeepCopy::announce(const Entity& original) {
    const EntityId copy = table().reserve();
    table().copies[original.id().slot] = copy;
    originals.push_back(original.id());
}

}  // namespace taltrove
