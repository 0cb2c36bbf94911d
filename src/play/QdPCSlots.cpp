/*
 * Carries a character's devices in slots and keeps the selected one attached to its hands, or to
 * the player's camera when the object has no character type. The slot list decides which object is
 * selected, selectSlot switches it on and tells the character about it, and setInHand gives it its
 * parent and pose. Loading builds a fresh list, stores the saved objects switched off, and selects
 * a slot only at the end, so that the list is filled by then.
 */
#include "play/QdPCSlots.h"

#include <algorithm>

#include "character/QdMobileControl.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_CharecterType.h"
#include "core/SaveString.h"
#include "engine/host/Log.h"
#include "engine/terrain/Terrain.h"
#include "location/QdItem.h"
#include "location/QdTerrainIO.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevA.h"
#include "play/QdMenuManager.h"

namespace taltrove {

using TypeWeapon = QdItemUse::TypeWeapon;

namespace {

void putInHands(QdItemDevA& device, const vok_zel_CharecterType& hands) {
    const bool isTwoHanded = device.TypeWeapon == TypeWeapon::Sword_2H || device.TypeWeapon == TypeWeapon::Rifle;
    const bool isOneHanded = device.TypeWeapon == TypeWeapon::Sword_1H || device.TypeWeapon == TypeWeapon::Pistol;
    // Types in neither group, such as Bow and Spear, keep the parent they have.
    if ((isOneHanded || isTwoHanded) && hands.RightHandWeponPoint)
        device.transform().setParent(hands.RightHandWeponPoint.get(), Keep::LocalPose);

    if (!isTwoHanded || !device.onHand2ObjTransform || !hands.LeftHandWeponPoint) return;
    device.saveOnHand2Pos();
    device.onHand2ObjTransform->setParent(hands.LeftHandWeponPoint.get(), Keep::LocalPose);
    device.onHand2ObjTransform->setLocalPose(device.onHand2Position, fromEuler(device.onHand2Rotation));
}

/// Sets a device down, level, on whatever lies below the hand that held it, never on the carrier.
void setDown(SceneObject& device, const SceneObject& carrier, float heading) {
    Transform& place = device.transform();
    // Read before the parent changes, because keeping the local pose under a new parent can move
    // the device in the world.
    const Vec3 hand = (place.parent() ? *place.parent() : place).position();
    place.setParent(Terrain::active() ? &Terrain::active()->transform() : nullptr, Keep::LocalPose);
    place.setPose(hand, fromEuler(0, heading, 0));
    device.setActive(true);
    if (QdItem* item = device.get<QdItem>()) item->DownOnTerrain(&carrier);
}

}  // namespace

void QdPCSlots::onWake() {
    ChType = get<vok_zel_CharecterType>();
}

void QdPCSlots::onStart() {
    loadPanelImages();
    if (ChType) ChType->setZoom(false);
}

void QdPCSlots::onFrame() {
    // The request is cleared as it is read, so each one puts the selected device back in hand
    // once.
    if (std::exchange(RestorGObj, nullptr)) setInHand();
}

int QdPCSlots::Add(SceneObject& gObj) {
    const int slot = QdPCSlotList.Add(gObj);
    if (slot < 0) return slot;
    setInHand(gObj);
    // The object may have landed in the slot already selected, and the character must then learn
    // of its new weapon.
    if (slot == getSelectSlot()) selectSlot(slot);
    return slot;
}

bool QdPCSlots::AddLoads(SceneObject& pickup, QdItemUse::TypeLoads calibre) {
    if (!QdPCSlotList.AddLoads(calibre)) return false;
    pickup.destroy();
    return true;
}

void QdPCSlots::ReMoveCurSelect() {
    SceneObject* dropped = QdPCSlotList.ReMoveCurSelect();
    if (!dropped) return;
    setDown(*dropped, object(), transform().euler().y);
    // The character still has the dropped device recorded as its weapon; selecting again brings it
    // up to date.
    selectSlot();
}

void QdPCSlots::selectSlot(int slot) {
    if (!QdPCSlotList.selectSlot(slot)) return;
    // In an editor game no device counts as selected, so the character stays empty-handed.
    QdItemDevA* device = QdGlbOptions::isEditorGame() ? nullptr : getSelectDevice();
    if (device) {
        device->object().setActive(true);
        device->PlayerObj = object();
        setInHand(device->object());
    }
    if (QdCurPlaeyr* character = get<QdCurPlaeyr>()) {
        character->isDeviseOnHand = device != nullptr;
        character->isOpenSlots = false;
        if (character->ChDo) character->ChDo->setWeapon(device ? device->TypeWeapon : TypeWeapon::unNone);
        if (character->isBotMe()) QdMobileControl::setUseReLoad(device && device->isReLoad);
    }
    if (ChType) ChType->setZoom(false);
}

void QdPCSlots::restorLastSelectSlot() {
    QdPCSlotList.restorLastSelectSlot();
    selectSlot();
}

void QdPCSlots::setInHand() {
    if (SceneObject* selected = getSelectObject()) setInHand(*selected);
}

void QdPCSlots::setInHand(SceneObject& gObj) {
    QdItemDevA* device = gObj.get<QdItemDevA>();
    if (!device) return;
    if (ChType) {
        putInHands(*device, *ChType);
    } else if (QdMenuManager::CurPlayerCam) {
        gObj.transform().setParent(&QdMenuManager::CurPlayerCam->transform(), Keep::LocalPose);
    }
    // Set after the parent, since the pose is relative to the hand or camera.
    gObj.transform().setLocalPose(device->onHandPosition, fromEuler(device->onHandRotation));
}

QdItemDevA* QdPCSlots::getSelectDevice() const {
    const SceneObject* selected = getSelectObject();
    return selected ? selected->get<QdItemDevA>() : nullptr;
}

void QdPCSlots::SetFromSaveString(const std::string& saveStr) {
    SaveReader record(saveStr);
    int selected = 0;
    int slotCount = 0;
    if (!record.read(selected, slotCount)) return;
    // A count of 0 or less still gives one slot, so that the fallback to slot 0 below has a slot
    // to select.
    QdPCSlotList = QdSlots(std::max(slotCount, 1));
    QdPCSlotList.isUseInSelectDlg = false;

    readSavedSlots(record);
    selectSlot(selected >= 0 && selected < getNumSlots() ? selected : 0);
}

void QdPCSlots::readSavedSlots(SaveReader& record) {
    for (int slot = 0, count = 0; record.read(slot, count);) {
        for (int number = 0; count > 0; --count) {
            if (!record.read(number)) return;
            // Numbers for a slot out of range are read but not used, so the next group starts at
            // the right place. Slot 2, count 3 and then 11, 12, 13 offer those three objects to
            // slot 2.
            if (slot >= 0 && slot < getNumSlots()) takeSavedObject(number, slot);
        }
    }
}

void QdPCSlots::takeSavedObject(int number, int slot) {
    SceneObject* found = QdTerrainIO::findItem(number);
    if (!found) return;
    // A stored object is switched off, and selectSlot later switches on the one in hand. One that
    // does not fit is left as it was and logged.
    if (QdPCSlotList.Add(*found, slot) >= 0) return found->setActive(false);
    Log::info("Error Add in slots obgect: '{}' numItem={} iSlot={}", found->name, number, slot);
    Log::info("Число объектов с номером:{} - {}", number, QdTerrainIO::CountItem(number));
}

void QdPCSlots::LoadDefault() {
    QdPCSlotList.load(QdGlbOptions::SlotNameDft);
}

void QdPCSlots::setLayer(SceneObject& gObj, Layer layer) {
    gObj.setLayer(layer);
    // The loop visits direct children only, not their own children.
    for (const Transform* child : gObj.transform().children()) child->object().setLayer(layer);
}

}  // namespace taltrove
