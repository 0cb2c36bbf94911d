#pragma once

#include "play/QdSlots.h"

namespace taltrove {

class SaveReader;
class vok_zel_CharecterType;

/// A character's slots: puts the selected device into the hand, drops it, and draws the slot panel.
class QdPCSlots : public Component {
public:
    bool isActive = false;  ///< The player controls this character, so its panel is drawn.
    QdSlots QdPCSlotList;
    Handle<SceneObject> RestorGObj;  ///< When set, the next frame puts the selected device into the hand again.

    QdPCSlots() { QdPCSlotList.isUseInSelectDlg = false; }

    /// Takes a device along. The slot that took it, or -1 with the device left as it was.
    int Add(SceneObject& gObj);
    int Add(SceneObject& gObj, int slot) { return QdPCSlotList.Add(gObj, slot); }
    /// Uses the pickup up, if a device has room for its ammunition.
    bool AddLoads(SceneObject& pickup, QdItemUse::TypeLoads calibre);
    int isAddLoad(QdItemUse::TypeLoads calibre) const { return QdPCSlotList.isAddLoad(calibre); }
    /// Drops the device in hand onto whatever lies below.
    void ReMoveCurSelect();

    /// Selects the slot and arms the character with its device.
    void selectSlot(int slot);
    void selectSlot() { selectSlot(QdPCSlotList.SelectSlot); }
    void deSelectSlot() { QdPCSlotList.deSelectSlot(); }
    void restorLastSelectSlot();
    void setInHand();
    void setInHand(SceneObject& gObj);

    SceneObject* getSelectObject() const { return QdPCSlotList.getSelectObject(); }
    QdItemDevA* getSelectDevice() const;
    int getNumSlots() const { return QdPCSlotList.numSlots; }
    int getSelectSlot() const { return QdPCSlotList.SelectSlot; }
    void setShotsLimit(int shots) { QdPCSlotList.setShotsLimit(shots); }
    std::vector<QdItemDevA*> getQdItemDevAList(bool onlyInactive, bool onlyWithAmmunition) const {
        return QdPCSlotList.getQdItemDevAList(onlyInactive, onlyWithAmmunition);
    }
    void addQdItemInList(std::vector<Handle<QdItem>>& items) const { QdPCSlotList.addQdItemInList(items); }

    std::string ToSaveString() const { return QdPCSlotList.ToSaveString(); }
    /// Fills new slots with the objects of the file that is being loaded.
    void SetFromSaveString(const std::string& saveStr);
    void LoadDefault();

    /// Sets the layer of the object and of its direct children.
    static void setLayer(SceneObject& gObj, Layer layer);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;
    void onGui() override;

    void readSavedSlots(SaveReader& record);
    void takeSavedObject(int number, int slot);
    void loadPanelImages();
    void drawSlotPanel();
    void drawDeviceInfo() const;

    Handle<vok_zel_CharecterType> ChType;
    GuiContent GuiCntButtonEmpty;
    GuiContent GuiCntButtonOpenSlot;
    GuiContent GuiCntButtonDropDev;
    SpritePtr SelectImg;
};

}  // namespace taltrove
