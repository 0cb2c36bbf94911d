#pragma once

#include <vector>

#include "menus/LoadoutScreen.h"
#include "play/QdSlots.h"

namespace taltrove {

/// The screen on which the player fills the slots that a new character starts with.
class QdWeaponsSelectUI : public LoadoutScreen {
public:
    static inline Handle<QdWeaponsSelectUI> me1;

    Handle<Text> TXT_SlotsTitle, TXT_SlotComment;
    Handle<Button> Btn_Clear;
    Handle<Image> Img_selectSlot;  ///< Moves onto the button of the selected slot.
    SpritePtr DftSlotSprite;       ///< Of an empty slot.
    std::vector<Handle<Button>> Btn_Slot;

    Handle<SceneObject> curDevObj;  ///< The preview.
    QdSlots curSlots;

    using LoadoutScreen::onSelectPrefab;
    void onSelectPrefab(const std::string& path) override;

    void OnSelectSlot(int SlotNum) { selectSlotUI(SlotNum); }
    void selectSlotUI(int SlotNum);
    void deselectSlot();
    void drawSlotUI(int SlotNum);
    void ClearCurDevObj();

    void onButtomOk();
    void onButtonClearSlot();
    void onButtomExit() override;

private:
    void onWake() override { me1 = this; }
    void onStart() override;
    void onFrame() override;
    Handle<SceneObject> preview() const override { return curDevObj; }

    Button* slotButton(int SlotNum) const;
    std::string previewComment() const;

    bool isCurDevObjInSlot = false;  ///< Otherwise the preview is a free one, made from the list.
};

}  // namespace taltrove
