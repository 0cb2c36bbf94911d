#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/QdGlbOptions.h"
#include "engine/ui/Gui.h"
#include "play/QdItemUse.h"

namespace taltrove {

class QdItem;
class QdItemDevA;

/// One slot: devices of a single template, of which the first is the one that goes into the hand.
struct QdPCSlot {
    std::string PrefabName;
    std::vector<Handle<SceneObject>> GObjList;
    QdItemUse::TypeLoads TypeLoad = QdItemUse::TypeLoads::unNone;
    GuiContent SlotButtonContent;
    SpritePtr iconSprite;

    int numGameObj() const { return static_cast<int>(GObjList.size()); }
    SceneObject* getFirstObject() const { return GObjList.empty() ? nullptr : GObjList.front().get(); }
};

/// The numbered slots in which devices are carried. Their objects stay in the scene, hidden unless in the hand.
/// A slot number outside the set gives none, "" or -1 and changes nothing.
class QdSlots {
public:
    int numSlots;
    int SelectSlot = -1;
    int LastSelectSlot = -1;
    bool isUseInSelectDlg = true;  ///< Objects that it makes take their preview pose.
    std::vector<QdPCSlot> QdPCSlotList;

    /// At most `QdGlbOptions::numSlots`.
    explicit QdSlots(int count = QdGlbOptions::numSlots);

    // Putting in and taking out
    /// The slot that took the device, or -1.
    int Add(SceneObject& gObj);
    /// Refuses, with -1, what is no device or is in a slot already.
    int Add(SceneObject& gObj, int slot);
    int GetSlotForGObj(const SceneObject& gObj) const;
    /// Takes the first object out of the selected slot, which stays selected.
    SceneObject* ReMoveCurSelect();
    /// A new object of that template; none unless it is a placeable one.
    SceneObject* makeSlotObject(const std::string& prefabName) const;

    // Ammunition
    /// Adds a magazine to the first reserve of that calibre that has room.
    bool AddLoads(QdItemUse::TypeLoads calibre);
    /// The first slot of that calibre, or -1.
    int isAddLoad(QdItemUse::TypeLoads calibre) const;
    /// Leaves the guns with exactly that many rounds among them.
    void setShotsLimit(int shots);

    // Selection
    bool selectSlot(int slot);
    /// The selected slot again, or else the first.
    void selectSlot();
    /// Puts away the selected slot's device; the selection stays.
    void deSelectPrevSlot();
    void deSelectSlot();
    void restorLastSelectSlot();

    // Lookups
    SceneObject* getSelectObject() const { return getSlotObject(SelectSlot); }
    SceneObject* getSlotObject(int slot) const;
    /// None also for an empty slot.
    const GuiContent* getSlotButtonContent(int slot) const;
    SpritePtr getIconSprite(int slot) const;
    std::string InfoText() const { return InfoText(SelectSlot); }
    std::string InfoText(int slot) const;
    bool isObjectInSlot(const SceneObject& gObj) const;
    int getNumSlots() const { return numSlots; }
    int getUseNumSlots() const;
    std::vector<QdItemDevA*> getQdItemDevAList(bool onlyInactive, bool onlyWithAmmunition) const;
    /// Appends the hidden objects, which a search of the scene would miss.
    void addQdItemInList(std::vector<Handle<QdItem>>& items) const;

    // Stored forms
    std::string ToSaveString() const;
    /// The loadout, in the settings under that key prefix.
    void save(const std::string& prefix) const;
    /// Makes the stored loadout's devices; a pistol when none was ever stored.
    void load(const std::string& prefix);

private:
    bool isSlot(int slot) const { return slot >= 0 && slot < numSlots; }
    void addNewObject(const std::string& prefabName, int slot);
    int findSlot(const std::function<bool(const QdPCSlot&)>& fits) const;
};

}  // namespace taltrove
