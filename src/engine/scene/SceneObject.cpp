/*
 * Implements the object node: it owns its components, while its place in the tree lives in its
 * transform's links. Creation, copying, destruction and activity go through `Lifecycle`, which
 * alone decides when hooks run. Changes made here therefore come first and `updateActivity` last.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Hooks.h"
#include "engine/scene/Lifecycle.h"

namespace taltrove {

SceneObject::SceneObject(std::string name) : name(std::move(name)), place(*this) {}

// Takes over neither components nor children, and `active`, `inTemplate`, `doomed` and `dying`
// start out false.
SceneObject::SceneObject(const SceneObject& original)
    : Entity(original),
      name(original.name),
      tag(original.tag),
      place(*this, original.place),
      layerIndex(original.layerIndex),
      activeSelf(original.activeSelf) {}

SceneObject::~SceneObject() {
    // The last attached goes first, and leaves the list before it is deleted, so the list never
    // holds a dangling pointer.
    while (!attached.empty()) {
        const Component* last = attached.back();
        attached.pop_back();
        delete last;
    }
}

SceneObject& SceneObject::create(std::string name, Vec3 position, Vec3 euler) {
    return Lifecycle::trunk().addChild(std::move(name), position, euler);
}

SceneObject& SceneObject::addChild(std::string childName, Vec3 localPosition, Vec3 localEuler) {
    SceneObject& child = Lifecycle::create(std::move(childName), *this);
    child.place.setLocalPose(localPosition, localEuler == Vec3{0} ? noRotation : fromEuler(localEuler));
    return child;
}

SceneObject& SceneObject::copy() const {
    return copyInto(Lifecycle::trunk());
}

SceneObject& SceneObject::copy(Vec3 position, const Quat& rotation) const {
    SceneObject& result = Lifecycle::copy(*this, Lifecycle::trunk());
    // Set before the activity update, so that waking components already see the final pose.
    result.place.setLocalPose(position, rotation);
    Lifecycle::updateActivity(result);
    return result;
}

SceneObject& SceneObject::copyInto(SceneObject& newParent) const {
    SceneObject& result = Lifecycle::copy(*this, newParent);
    Lifecycle::updateActivity(result);
    return result;
}

void SceneObject::destroy(float delay) {
    Lifecycle::destroy(*this, delay);
}

bool SceneObject::isDoomed() const {
    for (const SceneObject* at = this; at; at = at->parent())
        if (at->doomed) return true;
    return false;
}

void SceneObject::setLayer(Layer layer) {
    // An unchanged or out-of-range layer is ignored and sends no hook.
    if (layer == layerIndex || layer < 0 || layer >= layers::count) return;
    layerIndex = layer;
    Hooks::sendRearranged(*this);
}

SceneObject* SceneObject::parent() const {
    const Transform* above = place.parent();
    return above ? &above->object() : nullptr;
}

void SceneObject::setActive(bool value) {
    activeSelf = value;
    Lifecycle::updateActivity(*this);
}

// Goes down first, then to the next sibling, then climbs until one is found. If `top` holds A and
// B, and A holds C, the walk is top, A, C, B, none. It stops climbing at `top`, whose own siblings
// are never visited. An active-only search skips a switched-off object with all below it, but
// doesn't test the object it starts from.
SceneObject* SceneObject::nextWithin(const SceneObject& top, Search search) const {
    const auto firstWanted = [search](const Transform* sibling) {
        while (sibling && search == Search::ActiveOnly && !sibling->owner.activeSelf) sibling = sibling->links.next;
        return sibling;
    };
    if (const Transform* child = firstWanted(place.links.firstChild)) return &child->owner;
    for (const Transform* at = &place; at && at != &top.place; at = at->links.parent)
        if (const Transform* sibling = firstWanted(at->links.next)) return &sibling->owner;
    return nullptr;
}

// Only registers the component; `settle` is what may wake it.
void SceneObject::attach(Component& component, ComponentType& type) {
    component.owner = this;
    component.type = &type;
    attached.push_back(&component);
}

void SceneObject::settle(Component& component) {
    Lifecycle::updateActivity(component);
}

HeldHooks::HeldHooks() {
    Lifecycle::holdHooks();
}

HeldHooks::~HeldHooks() {
    Lifecycle::releaseHooks();
}

}  // namespace taltrove
