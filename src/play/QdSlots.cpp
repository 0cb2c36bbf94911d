/*
 * Keeps carried devices in a row of slots, where several of one template can share a slot. Add
 * marks a device as carried and files it; ReMoveCurSelect undoes that for the first object of the
 * selected slot. Selection is held as an index, and the old device is put away before the index
 * moves. save and load keep the slots in the settings as template names, while ToSaveString writes
 * item numbers.
 */
#include "play/QdSlots.h"

#include <algorithm>

#include "core/QdLocale.h"
#include "core/SaveString.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/scene/Resources.h"
#include "location/QdItem.h"
#include "play/QdItemDevA.h"
#include "play/QdItemUsage.h"
#include "play/QdRuleReferee.h"

namespace taltrove {

namespace {

constexpr const char* firstGun = "QdiWeapons/PM";

QdItemDevA* deviceOf(const SceneObject* object) {
    return object ? object->get<QdItemDevA>() : nullptr;
}

std::string templateOf(const SceneObject& object) {
    const QdItem* item = object.get<QdItem>();
    return item ? item->PrefabName : std::string{};
}

/// A carried device can't be picked up again, and is in nothing's way.
void setCarried(QdItemDevA& device, bool isCarried) {
    device.isOnSlot = isCarried;
    if (QdItemUsage* usage = device.get<QdItemUsage>()) usage->isDoRedy = !isCarried;
    if (QdItem* item = device.get<QdItem>()) item->setActiveAllCollider(!isCarried);
}

void takeFromHand(QdItemDevA& device) {
    device.stopUse();
    device.restorOnHand2Pos();
    device.PlayerObj = nullptr;
}

std::string countKey(const std::string& prefix, int slot) {
    return fmt::format("{}QdPCSlotList_{}_GObjList_Count", prefix, slot);
}

std::string objectKey(const std::string& prefix, int slot, int index) {
    return fmt::format("{}QdPCSlotList_{}_GObjList_{}_PrefabName", prefix, slot, index);
}

}  // namespace

// The list takes its size from the clamped member, so numSlots must be declared ahead of it in the
// class.
QdSlots::QdSlots(int count) : numSlots(std::clamp(count, 0, QdGlbOptions::numSlots)), QdPCSlotList(numSlots) {}

int QdSlots::Add(SceneObject& gObj) {
    return Add(gObj, GetSlotForGObj(gObj));
}

int QdSlots::Add(SceneObject& gObj, int slot) {
    QdItemDevA* device = deviceOf(&gObj);
    // A device already in a slot is refused, so no object is filed twice. When no slot is left,
    // GetSlotForGObj passes -1, which fails isSlot.
    if (!isSlot(slot) || !device || device->isOnSlot) return -1;
    setCarried(*device, true);

    const QdItem* item = gObj.get<QdItem>();
    QdPCSlot& place = QdPCSlotList[slot];
    place.GObjList.emplace_back(gObj);
    place.PrefabName = templateOf(gObj);
    place.TypeLoad = device->TypeLoad;
    place.iconSprite = item ? Resources::load<Sprite>(item->ImageName) : nullptr;
    place.SlotButtonContent = GuiContent{place.iconSprite, QdLocale::getQdObjectName(place.PrefabName)};
    return slot;
}

int QdSlots::GetSlotForGObj(const SceneObject& gObj) const {
    const QdItemDevA* device = deviceOf(&gObj);
    if (!device) {
        Log::info("Error in GetSlotForGObj. QdItemDevA not in: {}", gObj.name);
        return -1;
    }
    // A slot of the same template with room comes first, then the first empty one. If numInSlot is
    // 3, a slot holding 2 takes the device, and one holding 3 sends it on.
    const int shared = findSlot([&, kind = templateOf(gObj)](const QdPCSlot& slot) {
        return slot.PrefabName == kind && slot.numGameObj() < device->numInSlot;
    });
    return shared >= 0 ? shared : findSlot([](const QdPCSlot& slot) { return slot.GObjList.empty(); });
}

SceneObject* QdSlots::ReMoveCurSelect() {
    if (!isSlot(SelectSlot) || QdPCSlotList[SelectSlot].GObjList.empty()) return nullptr;
    QdPCSlot& slot = QdPCSlotList[SelectSlot];
    SceneObject* removed = slot.getFirstObject();
    if (QdItemDevA* device = deviceOf(removed)) {
        takeFromHand(*device);
        setCarried(*device, false);
    }
    slot.GObjList.erase(slot.GObjList.begin());
    // An emptied slot is reset whole, or isAddLoad would still find its old calibre and
    // GetSlotForGObj its old name.
    if (slot.GObjList.empty()) slot = {};
    return removed;
}

SceneObject* QdSlots::makeSlotObject(const std::string& prefabName) const {
    const SceneObject* pattern = Templates::load(prefabName);
    const QdItem* item = pattern ? pattern->get<QdItem>() : nullptr;
    if (!item) return nullptr;
    SceneObject& made = pattern->copy();
    if (isUseInSelectDlg) {
        made.transform().setLocalPose(item->SelectDlgPositin, fromEuler(item->SelectDlgRotation));
        made.transform().setLocalScale(item->SelectDlgScale);
    }
    return &made;
}

bool QdSlots::AddLoads(QdItemUse::TypeLoads calibre) {
    const int slot = isAddLoad(calibre);
    if (slot < 0) return false;
    for (const Handle<SceneObject>& object : QdPCSlotList[slot].GObjList) {
        QdItemDevA* gun = deviceOf(object.get());
        if (!gun || gun->CurNumShell >= gun->MaxNumShell) continue;
        // With 25 of 30 spare rounds and a magazine of 8, the gun takes 5.
        const int taken = std::min(gun->NumShellInMagazine, gun->MaxNumShell - gun->CurNumShell);
        gun->CurNumShell += taken;
        // The shot budget counted the pickup as a whole magazine, so the 3 that don't fit have to
        // leave it, or the game would wait for rounds that can't be fired.
        if (QdRuleReferee::me1) QdRuleReferee::me1->discardRounds(gun->NumShellInMagazine - taken);
        return true;
    }
    return false;
}

int QdSlots::isAddLoad(QdItemUse::TypeLoads calibre) const {
    return findSlot([&](const QdPCSlot& slot) { return slot.TypeLoad == calibre; });
}

void QdSlots::setShotsLimit(int shots) {
    int left = std::clamp(shots, 0, QdItemDevA::mostRounds);
    const std::vector<QdItemDevA*> guns = getQdItemDevAList(false, true);
    for (QdItemDevA* gun : guns) {
        // Loaded rounds are served before spare ones, gun by gun. A limit of 10 leaves a gun with
        // 8 and 20 at 8 and 2, and the guns after it at 0.
        for (int* rounds : {&gun->CurNumShellInMagazine, &gun->CurNumShell}) {
            *rounds = std::min(*rounds, left);
            left -= *rounds;
        }
    }
    // If the guns held fewer rounds than the limit, the first one gets the rest as spare rounds,
    // even above MaxNumShell.
    if (!guns.empty()) guns.front()->CurNumShell += left;
}

bool QdSlots::selectSlot(int slot) {
    if (!isSlot(slot)) return false;
    // Has to precede the new index, because deSelectPrevSlot finds the device through the current
    // selection.
    deSelectPrevSlot();
    SelectSlot = slot;
    return true;
}

void QdSlots::selectSlot() {
    selectSlot(std::max(SelectSlot, 0));
}

void QdSlots::deSelectPrevSlot() {
    QdItemDevA* device = deviceOf(getSelectObject());
    if (!device) return;
    takeFromHand(*device);
    device->object().setActive(false);
}

void QdSlots::deSelectSlot() {
    // A second call returns here, so LastSelectSlot isn't overwritten with -1.
    if (!isSlot(SelectSlot)) return;
    LastSelectSlot = SelectSlot;
    deSelectPrevSlot();
    SelectSlot = -1;
}

void QdSlots::restorLastSelectSlot() {
    selectSlot(LastSelectSlot);
}

SceneObject* QdSlots::getSlotObject(int slot) const {
    return isSlot(slot) ? QdPCSlotList[slot].getFirstObject() : nullptr;
}

const GuiContent* QdSlots::getSlotButtonContent(int slot) const {
    // Points into the slot list, so use it before the slots change.
    return getSlotObject(slot) ? &QdPCSlotList[slot].SlotButtonContent : nullptr;
}

SpritePtr QdSlots::getIconSprite(int slot) const {
    return isSlot(slot) ? QdPCSlotList[slot].iconSprite : nullptr;
}

std::string QdSlots::InfoText(int slot) const {
    if (!isSlot(slot)) return {};
    const QdItemDevA* device = deviceOf(getSlotObject(slot));
    return device ? device->GetUseInfo() : std::string{QdLocale::getInfoString(IDsInfo::INF_SLOTS_BLANK)};
}

bool QdSlots::isObjectInSlot(const SceneObject& gObj) const {
    return std::ranges::any_of(getQdItemDevAList(false, false),
                               [&](const QdItemDevA* device) { return &device->object() == &gObj; });
}

int QdSlots::getUseNumSlots() const {
    // The object count serves as the test: a slot with a count other than 0 is in use.
    return static_cast<int>(std::ranges::count_if(QdPCSlotList, &QdPCSlot::numGameObj));
}

std::vector<QdItemDevA*> QdSlots::getQdItemDevAList(bool onlyInactive, bool onlyWithAmmunition) const {
    std::vector<QdItemDevA*> devices;
    for (const QdPCSlot& slot : QdPCSlotList) {
        for (const Handle<SceneObject>& object : slot.GObjList) {
            QdItemDevA* device = deviceOf(object.get());
            // Devices that are put away have inactive objects, so onlyInactive leaves out the one
            // in hand.
            if (!device || (onlyInactive && object->isActiveSelf())) continue;
            if (!onlyWithAmmunition || device->takesAmmunition()) devices.push_back(device);
        }
    }
    return devices;
}

void QdSlots::addQdItemInList(std::vector<Handle<QdItem>>& items) const {
    for (const QdItemDevA* device : getQdItemDevAList(true, false))
        if (QdItem* item = device->get<QdItem>()) items.emplace_back(item);
}

std::string QdSlots::ToSaveString() const {
    SaveWriter record;
    record.add(SelectSlot, numSlots);
    for (int slot = 0; slot < numSlots; ++slot) {
        // A slot writes its number, its count and then that many item numbers. Two slots, with
        // slot 0 selected and holding item 7, give 0, 2, 0, 1, 7, 1, 0.
        record.add(slot, QdPCSlotList[slot].numGameObj());
        for (const Handle<SceneObject>& object : QdPCSlotList[slot].GObjList) {
            const QdItem* item = object ? object->get<QdItem>() : nullptr;
            // The -1 holds the place of an object without an item, so that the count still
            // matches.
            record.add(item ? item->saveNumItem : -1);
        }
    }
    return record.joined();
}

void QdSlots::save(const std::string& prefix) const {
    Settings::setInt(prefix + "SelectSlot", SelectSlot);
    Settings::setInt(prefix + "numSlots", numSlots);
    for (int slot = 0; slot < numSlots; ++slot) {
        // Only live objects are numbered, which keeps the indexes without gaps. Names left over
        // from a fuller save lie beyond the count and aren't read.
        int count = 0;
        for (const Handle<SceneObject>& object : QdPCSlotList[slot].GObjList)
            if (object) Settings::setString(objectKey(prefix, slot, count++), templateOf(*object));
        Settings::setInt(countKey(prefix, slot), count);
    }
    Settings::save();
}

void QdSlots::load(const std::string& prefix) {
    numSlots = QdGlbOptions::numSlots;
    QdPCSlotList.resize(numSlots);
    SelectSlot = Settings::getInt(prefix + "SelectSlot", -1);
    if (!isSlot(SelectSlot)) SelectSlot = -1;

    for (int slot = 0; slot < numSlots; ++slot) {
        const int count = std::min(Settings::getInt(countKey(prefix, slot)), numSlots);
        for (int index = 0; index < count; ++index)
            addNewObject(Settings::getString(objectKey(prefix, slot, index)), slot);
    }
    // The first gun is given only when no selection was saved under this prefix and the slots are
    // empty; an inventory saved empty stays empty.
    if (Settings::has(prefix + "SelectSlot") || getUseNumSlots() > 0) return;
    Log::info("Add PM");
    addNewObject(firstGun, 0);
    SelectSlot = 0;
}

void QdSlots::addNewObject(const std::string& prefabName, int slot) {
    SceneObject* made = makeSlotObject(prefabName);
    if (!made) return;
    made->setActive(false);
    // A copy that no slot takes would be left over in the scene, so it is destroyed.
    if (Add(*made, slot) < 0) made->destroy();
}

int QdSlots::findSlot(const std::function<bool(const QdPCSlot&)>& fits) const {
    const auto found = std::ranges::find_if(QdPCSlotList, fits);
    return found == QdPCSlotList.end() ? -1 : static_cast<int>(found - QdPCSlotList.begin());
}

}  // namespace taltrove
