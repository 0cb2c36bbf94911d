// Taking objects into the builder's hand, and adjusting them there.

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "editor/QdEditorCategoryItems.h"
#include "editor/QdEditorGUI.h"
#include "editor/QdEditorItem.h"
#include "engine/host/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "location/QdItem.h"
#include "location/QdItems.h"
#include "play/QdCurPlaeyr.h"

namespace taltrove {
namespace {

const Vec3 groupHoldOffset{-3, 0, 10};
// Limits of the local z coordinate in zoomSelectOgj. The lower one is slightly negative, so an
// object can be drawn just past the builder's origin.
constexpr float nearestHold = -0.5f, farthestHold = 50;
constexpr float smallestScale = 0.01f, largestScale = 100;

// Whatever was held before is destroyed first, so the hand has one object at most. The parent is
// set before the local position, because the offset is meant relative to the player. A kinematic
// body keeps gravity and collisions from moving the object while it hangs there.
void hold(SceneObject& object, Vec3 offset) {
    QdEditorGUI::DestroyEditObj();
    QdEditorGUI::GobjForSet = object;
    QdEditorGUI::frontSetObjVector = offset;
    if (QdGlbOptions::CurPlayer) object.transform().setParent(&QdGlbOptions::CurPlayer->transform());
    object.transform().setLocalPosition(offset);
    if (auto* body = object.get<RigidBody>()) body->setKinematic(true).setDetectCollisions(true);
}

}  // namespace

QdItem* QdEditorGUI::heldItem() {
    return GobjForSet ? GobjForSet->get<QdItem>() : nullptr;
}

// A collection is remembered in GColForSet and left to pick its own variant, while a single item
// is copied into the hand at once. A missing template is logged and leaves the hand as it was.
void QdEditorGUI::FPCGetPrefab(const std::shared_ptr<QdEditorItem>& editItem) {
    if (!editItem) return;
    const std::string path = QdEditorCategoryItems::GetCategoryDir(editItem->CategoryType) + editItem->PrefabName;
    SceneObject* original = Templates::load(path);
    if (!original) return Log::warning("No object template '{}'", path);

    if (auto* collection = original->get<QdItems>()) {
        GColForSet = original;
        collection->EditorItem = editItem;
        collection->PrefabName = path;
        collection->setSelectItem();
    } else if (auto* item = original->get<QdItem>()) {
        GColForSet = nullptr;
        // Set on the original before FPCInitPrefab copies it, since catalogueEntry later looks for
        // the entry on the copy.
        item->EditorItem = editItem;
        FPCInitPrefab(*original);
    }
}

void QdEditorGUI::FPCInitPrefab(const SceneObject& original, Vec3 newScale) {
    FPCInitPrefab(original, original.transform().rotation(), newScale);
}

void QdEditorGUI::FPCInitPrefab(const SceneObject& original, const Quat& rotation, Vec3 newScale) {
    if (!original.get<QdItem>()) return;
    SceneObject& copy = original.copy(original.transform().position(), rotation);
    QdItem& item = *copy.get<QdItem>();
    curObjTitle = QdLocale::getQdObjectName(item.getCommonName());
    item.resetNum();
    item.setBoxCollider();
    hold(copy, {item.EditLocalX, item.EditLocalY, item.EditLocalZ});

    // Without material repeat the copy gets its own selected material and returns here, so
    // newScale has no effect on this path.
    if (!QdGlbOptions::isAutoRepeatMaterial) {
        curMatTitle = item.setSelectMaterial();
        return;
    }
    curMatTitle = item.setMaterial(PrevMaterial);
    if (newScale != Vec3{0}) copy.transform().setLocalScale(newScale);
}

void QdEditorGUI::FPCInitTemplate(SceneObject* group) {
    if (!group) return;
    GColForSet = nullptr;
    curObjTitle = QdLocale::getQdObjectName(group->name);
    if (auto* item = group->get<QdItem>()) item->resetNum();
    hold(*group, groupHoldOffset);
}

bool QdEditorGUI::mayRepeat() {
    // The object placed last may have been destroyed since, which empties the handle.
    if (!GobjForPrevSet) return false;
    const QdEditorItem* entry = catalogueEntry(*GobjForPrevSet, GColForPrevSet.get());
    // A count of zero blocks the repeat; any other count, a negative one included, allows it.
    return entry && entry->NumItem != 0;
}

// Callers check mayRepeat first, because GobjForPrevSet is dereferenced here. The collection is
// restored so that the new copy spends the same entry's uses.
void QdEditorGUI::repeatPrevious() {
    if (GobjForSet) return;
    GColForSet = GColForPrevSet;
    FPCInitPrefab(*GobjForPrevSet, PrevGObjScale);
}

QdEditorItem* QdEditorGUI::catalogueEntry(const SceneObject& object, const SceneObject* collection) {
    // For an object from a collection this is the final answer, even if the collection has no
    // entry.
    if (const auto* variants = collection ? collection->get<QdItems>() : nullptr) return variants->EditorItem.get();
    const auto* item = object.get<QdItem>();
    return item ? item->EditorItem.get() : nullptr;
}

// GColForSet is left alone, so the panel can destroy one variant and go on to the next of the same
// collection.
void QdEditorGUI::DestroyEditObj() {
    if (GobjForSet) GobjForSet->destroy();
    GobjForSet = nullptr;
}

void QdEditorGUI::zoomSelectOgj(float zoomAxis) {
    if (!GobjForSet) return;
    Vec3 offset = GobjForSet->transform().localPosition();
    // Half a unit for each unit of the axis: from z = 49.8, an input of 1 would give 50.3 and
    // stops at 50.
    offset.z = std::clamp(offset.z + zoomSelectOgjStep * zoomAxis, nearestHold, farthestHold);
    GobjForSet->transform().setLocalPosition(offset);
}

void QdEditorGUI::GobjectScaleStep(bool isIncrease) {
    const QdItem* item = heldItem();
    if (!item || !item->isScale) return;
    const float step = isIncrease ? item->DeltaScale : -item->DeltaScale;
    const Vec3 before = item->transform().localScale();
    // With a DeltaScale of 0.1, a scale of 2 grows to 2.2 by percentage, or to 2.1 by a fixed
    // step.
    const Vec3 scale = item->isScalePercent ? before * (1 + step) : before + step;
    // Tests just the limit towards which the step goes, so an object already beyond one limit can
    // still be brought back. A step that would cross it is dropped whole, which keeps the
    // proportions.
    const bool isOutOfRange = isIncrease ? std::max({scale.x, scale.y, scale.z}) > largestScale
                                         : std::min({scale.x, scale.y, scale.z}) < smallestScale;
    if (!isOutOfRange) item->transform().setLocalScale(scale);
}

void QdEditorGUI::GobjectRotateY(float deltaY) {
    if (const QdItem* item = heldItem()) item->transform().turn(turnAbout(axis::up, item->DeltaRotate * deltaY));
}

}  // namespace taltrove
