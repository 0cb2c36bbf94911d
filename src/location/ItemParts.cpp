/*
 * Answers questions about a part by looking at its own components or at those of its direct
 * parent. A parent counts only if it is a placed object or a sub-part; anything else ends the
 * search.
 */
#include "location/ItemParts.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "location/QdItem.h"
#include "location/QdItemChield.h"

namespace taltrove::itemParts {

std::optional<Bounds> boundsOf(const SceneObject& part) {
    if (const auto* box = part.get<BoxCollider>(); box && box->isEnabled()) return box->bounds();
    if (const auto* sphere = part.get<SphereCollider>(); sphere && sphere->isEnabled()) return sphere->bounds();
    if (const auto* renderer = part.get<Renderer>()) return renderer->bounds();
    return std::nullopt;
}

Transform* acceptingParentOf(const SceneObject& part) {
    const SceneObject* parent = part.parent();
    if (!parent) return nullptr;
    if (QdItem* item = parent->get<QdItem>()) return item->getParentForSet();
    // The sub-part decides through its own getParentForSet, so the search itself never climbs
    // further here.
    if (QdItemChield* subPart = parent->get<QdItemChield>()) return subPart->getParentForSet();
    return nullptr;
}

std::string parentPathOf(const SceneObject& part) {
    const SceneObject* parent = part.parent();
    if (!parent) return {};
    if (const QdItem* item = parent->get<QdItem>()) return "/" + item->makeName(item->numItemInSave);
    // Names run from the nearest outwards: a part below sub-part "Arm" of an object named "Tower"
    // gets "/Arm/Tower". The placed object ends the recursion.
    if (parent->get<QdItemChield>()) return "/" + parent->name + parentPathOf(*parent);
    return {};
}

}  // namespace taltrove::itemParts
