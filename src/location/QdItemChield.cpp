/*
 * Lets a sub-part act for the placed object it belongs to: selection is passed up to the root item
 * found at start, while bounds, parent and path are worked out from the sub-part's own object. The
 * collider switch is static and walks down the tree from whatever object it is given.
 */
#include "location/QdItemChield.h"

#include "editor/QdEditorGUI.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "location/ItemParts.h"
#include "location/QdItem.h"

namespace taltrove {
namespace {

// A skinned mesh is baked, so the collider gets the pose of this moment and does not follow later
// movement.
MeshPtr presentShapeOf(const SceneObject& part) {
    if (const auto* skinned = part.get<SkinnedMeshRenderer>()) return skinned->bake();
    const auto* renderer = part.get<MeshRenderer>();
    return renderer ? renderer->mesh() : nullptr;
}

}  // namespace

void QdItemChield::onStart() {
    RootItem = QdItem::owning(object());
}

void QdItemChield::selectOrDestroyObj() {
    const bool isEditing = QdEditorGUI::me1 && QdEditorGUI::me1->isEnabled();
    if (isEditing && !QdEditorGUI::GobjForSet && RootItem) RootItem->selectOrDestroyObj();
}

void QdItemChield::setActiveMeshCollaider(bool on, SceneObject& part) {
    if (MeshCollider* exact = part.get<MeshCollider>()) {
        // Without a shape the collider keeps its earlier mesh but is still switched.
        if (MeshPtr shape = presentShapeOf(part)) exact->setMesh(std::move(shape));
        exact->setEnabled(on);
    }
    if (BoxCollider* box = part.get<BoxCollider>()) box->setEnabled(!on);
    // The walk stops at a child without this component, so nothing below such a child is switched.
    for (Transform* child : part.transform().children())
        if (child->object().get<QdItemChield>()) setActiveMeshCollaider(on, child->object());
}

std::optional<Bounds> QdItemChield::getBounds() const {
    return itemParts::boundsOf(object());
}

Transform* QdItemChield::getParentForSet() {
    return isSetObjChild ? &transform() : itemParts::acceptingParentOf(object());
}

std::string QdItemChield::getParentFullName() const {
    return itemParts::parentPathOf(object());
}

}  // namespace taltrove
