// Putting what is held into the location.

#include "core/QdGlbOptions.h"
#include "editor/QdBox.h"
#include "editor/QdEditorGUI.h"
#include "editor/QdEditorItem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/terrain/Terrain.h"
#include "location/QdItem.h"
#include "location/QdItemChield.h"
#include "location/QdItems.h"
#include "location/QdTerrainIO.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"
#include "play/QdPCSlots.h"

namespace taltrove {
namespace {

using Editor = QdEditorGUI;

constexpr float fallHeight = 300;  // clears any hill under a maze
constexpr float groundSearchDepth = 2000;
// A template that took this long to load is not taken up again by itself, which spares the builder
// a pause after each placing.
constexpr double slowestRepeatedLoad = 2;  // seconds

// Null without an active terrain; objects are then placed without a parent.
Transform* terrainTransform() {
    return Terrain::active() ? &Terrain::active()->transform() : nullptr;
}

/// What is held hangs under the builder, so this looks through both.
std::optional<RayHit> castPastBuilder(const Ray& ray, float reach = Physics::unlimited) {
    const SceneObject* builder = QdGlbOptions::CurPlayer ? &QdGlbOptions::CurPlayer->object() : nullptr;
    return Physics::castRay(ray, reach, {.ignoring = builder});
}

void letMembersFall(Transform& group) {
    // Lifts the whole group first, so that its items look for the ground from above the hills and
    // not from inside them.
    group.move(axis::up * fallHeight);
    const std::vector<Transform*> members = group.children();
    for (auto member = members.rbegin(); member != members.rend(); ++member)
        if (auto* item = (*member)->object().get<QdItem>()) item->DownOnTerrain();
}

/// Stands the group's lowest member on the point or, without one, on what lies below.
void standGroup(const QdItem& group, std::optional<Vec3> point) {
    // The ray starts this little below the lowest member, so it does not begin on the group's own
    // underside.
    constexpr float clearance = 0.0002f;
    const Vec3 origin = group.transform().position();
    const float lowest = group.getAllChildY();
    // The largest float stands for a group in which no lowest point was found; its origin then
    // serves as the bottom.
    const float bottom = lowest == std::numeric_limits<float>::max() ? origin.y : lowest;
    if (!point) {
        const auto ground = castPastBuilder({{origin.x, bottom - clearance, origin.z}, axis::down}, groundSearchDepth);
        // If nothing lies within groundSearchDepth, the group is stood at height 0.
        point = Vec3{origin.x, ground ? ground->point.y : 0, origin.z};
    }
    // The origin keeps its height above the bottom. With the origin at 10, the bottom at 7 and the
    // point at 2, the origin goes to 5 and the bottom to 2.
    group.transform().setPosition(*point + axis::up * (origin.y - bottom));
}

/// Hands the members over to the terrain, and takes a template up again if that is wanted.
void dissolveGroup(const QdItem& group) {
    // A copy of the list, because setParent takes members out of the group during the loop. They
    // must all have left before DestroyEditObj, which would otherwise destroy them with the group.
    const std::vector<Transform*> members = group.transform().children();
    for (auto member = members.rbegin(); member != members.rend(); ++member) (*member)->setParent(terrainTransform());
    Editor::DestroyEditObj();

    const bool isRepeated = !group.isLabirint && QdGlbOptions::isAutoRepeatSetTemplate && Editor::selTemplFile &&
                            QdTerrainIO::lastLoadTime < slowestRepeatedLoad;
    if (isRepeated) Editor::holdTemplate(*Editor::selTemplFile);
    // The hand now holds either the fresh copy of the template or nothing. In the latter case the
    // null handle tells mayRepeat that there is nothing to repeat.
    Editor::GobjForPrevSet = Editor::GobjForSet;
    Editor::GColForPrevSet = nullptr;
    Editor::PrevGObjScale = Vec3{0};
}

/// Empties the hand, and notes what was in it for a repeat.
void letGo(QdItem& item, Transform* parent, Vec3 scaleToRepeat) {
    const auto* collection = Editor::GColForSet ? Editor::GColForSet->get<QdItems>() : nullptr;
    item.selectItemInColection = collection ? collection->selectItem : 0;
    item.transform().setParent(parent);

    Editor::GobjForPrevSet = item.object();
    Editor::GColForPrevSet = Editor::GColForSet;
    Editor::PrevMaterial = item.getSelectMaterial();
    Editor::PrevGObjScale = scaleToRepeat;
    Editor::GobjForSet = Editor::GColForSet = nullptr;
}

void dropItem(QdItem& item, const std::optional<RayHit>& hit, bool isSetPos) {
    // Three ways in order of preference: snapped to a block in grid mode, on the point that was
    // hit, or straight down. A failed snap changes nothing, so the next way starts from the same
    // pose.
    const bool isSnapped = QdMenuManager::isSetForGrid && hit && Editor::setOnSelPlane(*hit, item.object());
    if (!isSnapped && isSetPos && hit) {
        item.setOnTerrain(hit->point + axis::up * Editor::surfaceOffset);
    } else if (!isSnapped) {
        item.DownOnTerrain();
    }
    // FPCInitPrefab gave the item this collider for the time in the hand; it goes once the item is
    // seated.
    item.setNoBoxCollider();
    letGo(item, Editor::getHitParent(hit), item.transform().localScale());
}

bool isAutoRepeatWanted(const SceneObject& placed) {
    const auto* item = placed.get<QdItem>();
    const bool isGridWork = QdMenuManager::isSetForGrid && item && item->isUseGrid;
    // Repeats either everywhere, or just for items that use the grid while grid mode is on.
    return QdGlbOptions::isAutoRepeatSet || (QdGlbOptions::isAutoRepeatSetInGrid && isGridWork);
}

/// Drops the device in the player's hand, or else what the editor holds.
void dropStraightDown(bool isFall) {
    const Handle<QdCurPlaeyr> player = QdGlbOptions::CurPlayer;
    if (!player || !player->isDeviseOnHand) {
        Editor::FPCSetPrefab(std::nullopt, false, true, isFall);
    } else if (player->m_Slots) {
        player->m_Slots->ReMoveCurSelect();
    }
}

}  // namespace

// The flag isDrop matters with a full hand only; an empty one takes what is aimed at.
void QdEditorGUI::FPCSetPrefabInAim(bool isDrop) {
    if (!QdMenuManager::me1 || !QdMenuManager::MainFPCCam) return;
    const Ray aim = QdMenuManager::MainFPCCam->screenPointToRay(Vec2{QdMenuManager::me1->GetAimPosition()});
    if (GobjForSet) {
        FPCSetPrefabByRay(aim, true, isDrop);
    } else {
        FPCGetObjectByRay(aim);
    }
}

void QdEditorGUI::FPCGetObjectByRay(const Ray& ray) {
    const auto hit = castPastBuilder(ray);
    if (QdItem* item = hit ? QdItem::owning(*hit->object()) : nullptr) item->selectOrDestroyObj();
}

void QdEditorGUI::FPCSetPrefabByRay(const Ray& ray, bool isSetPos, bool isDrop) {
    const auto hit = castPastBuilder(ray);
    // Aiming at the empty sky places nothing and keeps the object in the hand.
    if (!hit || !GobjForSet) return;
    FPCSetPrefab(hit, isSetPos, isDrop, false);
    // Asked after placing, when the use has been booked, so an entry that has just run out is not
    // repeated. mayRepeat must come first, because it makes sure that GobjForPrevSet can be
    // dereferenced.
    if (mayRepeat() && isAutoRepeatWanted(*GobjForPrevSet)) repeatPrevious();
}

void QdEditorGUI::FPCSetPrefab(const std::optional<RayHit>& hit, bool isSetPos, bool isDrop, bool isFall) {
    QdItem* item = heldItem();
    if (!item) return;
    // Must come before the object is let go, since letGo clears both handles from which the entry
    // is found.
    if (QdEditorItem* entry = catalogueEntry(*GobjForSet, GColForSet.get())) entry->subNum();
    if (me1 && me1->placeSound) me1->placeSound->play();

    if (!isDrop) {
        // The object stays in mid-air at its current pose. The zero scale makes a repeat keep the
        // scale of the copied object.
        letGo(*item, terrainTransform(), Vec3{0});
    } else if (!item->isTemplate && !item->isLabirint) {
        dropItem(*item, hit, isSetPos);
    } else {
        if (isFall) {
            letMembersFall(item->transform());
        } else {
            // Without a hit, or when the point is not wanted, standGroup looks for the ground
            // below by itself.
            standGroup(*item, isSetPos && hit ? std::optional{hit->point} : std::nullopt);
        }
        dissolveGroup(*item);
    }
}

void QdEditorGUI::OnSetOnTerrain() {
    dropStraightDown(false);
}

void QdEditorGUI::OnFallOnTerrain() {
    dropStraightDown(true);
}

// The item or part that was hit names the parent, so what is put on it can belong to it. Anything
// else, or no hit at all, leads to the terrain.
Transform* QdEditorGUI::getHitParent(const std::optional<RayHit>& hit) {
    Transform* parent = nullptr;
    if (const SceneObject* met = hit ? hit->object() : nullptr) {
        if (auto* item = met->get<QdItem>()) {
            parent = item->getParentForSet();
        } else if (auto* part = met->get<QdItemChield>()) {
            parent = part->getParentForSet();
        }
    }
    return parent ? parent : terrainTransform();
}

// Finds the facing sides and the footprint first, then turns the block twice and moves it. The
// refusals all come before the first turn, which is what leaves the held object unchanged on
// false.
bool QdEditorGUI::setOnSelPlane(const RayHit& hit, SceneObject& held) {
    const QdBox base{hit.object()};
    QdBox block{held};
    if (!base.isOk || !block.isOk || hit.object() == &held) return false;
    const int face = base.getPlanByPoint(hit.point);
    // No face at the hit point skips the search and ends in the same refusal as finding no
    // matching face on the block.
    const int blockFace = face < 0 ? -1 : base.getNearPlane(face, block);
    if (blockFace < 0) return false;

    const int corner = base.getMinDistVertex(face, hit.point);
    int blockCorner = 0;
    const Quad footprint = base.GetSelPlane(face, corner, block, blockFace, blockCorner);

    // Turns the two faces towards each other. If the footprint's inward normal is (0, -1, 0), as
    // on top of a level block, the held block's face gets (0, 1, 0), as an underside has.
    block.rotationMult(
        turnBetween(QdBox::inwardNormal(block.getPlanVertex0(blockFace)), -QdBox::inwardNormal(footprint)));
    // The second turn lines up the corners. It reads the block's face again, because the first
    // turn has moved its vertices; swapping the two would align a face that is then tilted away.
    block.rotationMult(QdBox::getRotatefor2Plane(block.getPlanVertex0(blockFace), footprint, blockCorner, corner));
    // By the centre of its box, after turning, so that a block sits flush wherever its origin lies.
    held.transform().move(QdBox::get3dCenterForPlane(footprint, block.getNormalPlaneSize(blockFace)) - block.boxCenter);
    return true;
}

}  // namespace taltrove
