/*
 * Lets the player preview items and put them into weapon slots. curDevObj is the one object on
 * show, either a free preview made from the catalogue or the content of a slot, and
 * isCurDevObjInSlot tells which. That flag decides which buttons appear and whether the object may
 * be destroyed, so it must be right before ClearCurDevObj runs. The slots are loaded at the start
 * and saved on leaving.
 */
#include "menus/QdWeaponsSelectUI.h"

#include "core/QdSceenRetSteck.h"
#include "editor/QdEditorItemsListAdapter.h"
#include "engine/host/Log.h"
#include "location/QdItem.h"
#include "play/QdItemDevA.h"

namespace taltrove {

void QdWeaponsSelectUI::onStart() {
    if (ListAdaptor) ListAdaptor->typeUse = QdEditorItemsListAdapter::TypeUse::inWeaponSelect;
    setUp(IDsInfo::INF_SELECT_WEAPONS);
    setCaption(TXT_SlotsTitle, IDsInfo::INF_SLOTS_TITLE);

    curSlots.load(QdGlbOptions::SlotNameDft);
    for (int slot = 0; slot < int(Btn_Slot.size()); ++slot) {
        setShown(Btn_Slot[slot], slot < QdGlbOptions::numSlots);
        drawSlotUI(slot);
    }
    if (curSlots.SelectSlot < 0)
        deselectSlot();
    else
        selectSlotUI(curSlots.SelectSlot);
    showCanvas(canvasType::selectFileDlg);
}

void QdWeaponsSelectUI::onFrame() {
    followBackKey();
    const bool isFreePreview = curDevObj && !isCurDevObjInSlot;
    // A free preview can be taken only while a slot is empty: with 3 of 4 in use the button shows,
    // with 4 of 4 it doesn't.
    setShown(Btn_Ok, isFreePreview && !isNeadBuy && curSlots.getUseNumSlots() < curSlots.getNumSlots());
    setShown(Btn_Buy, isFreePreview && isNeadBuy);
    setShown(Btn_Clear, curDevObj && isCurDevObjInSlot);
    setCaption(TXT_SlotComment, previewComment());
}

std::string QdWeaponsSelectUI::previewComment() const {
    if (!curDevObj) return curSlots.SelectSlot < 0 ? "" : QdLocale::getInfoString(IDsInfo::INF_SLOTS_BLANK);
    const auto* item = curDevObj->get<QdItem>();
    const auto* device = curDevObj->get<QdItemDevA>();
    return (item ? item->getTitle() : "") + (device ? "\n" + device->GetUseInfo() : "");
}

void QdWeaponsSelectUI::onSelectPrefab(const std::string& path) {
    if (path.empty()) return;
    // Must run before the flag below changes, since it still has to know whether the old object
    // belongs to a slot.
    ClearCurDevObj();
    deselectSlot();
    isCurDevObjInSlot = false;
    curDevObj = curSlots.makeSlotObject(path);
    setShown(curDevObj, true);
    findCatalogueEntry(path);
}

void QdWeaponsSelectUI::selectSlotUI(int SlotNum) {
    Button* button = slotButton(SlotNum);
    if (!button) return;
    ClearCurDevObj();
    if (ListAdaptor) ListAdaptor->deselectAll();
    if (SlotNum < curSlots.getNumSlots()) {
        curSlots.deSelectPrevSlot();
        curSlots.SelectSlot = SlotNum;
    }
    setShown(Img_selectSlot, true);
    if (Img_selectSlot) Img_selectSlot->transform().setParent(&button->transform());

    curDevObj = curSlots.getSlotObject(SlotNum);
    isCurDevObjInSlot = bool(curDevObj);
    setShown(curDevObj, true);
    drawSlotUI(SlotNum);
}

void QdWeaponsSelectUI::deselectSlot() {
    if (curSlots.SelectSlot >= 0) {
        curSlots.LastSelectSlot = curSlots.SelectSlot;
        curSlots.deSelectPrevSlot();
        // -1 means that no slot is selected; the previous number is kept in LastSelectSlot.
        curSlots.SelectSlot = -1;
    }
    setShown(Img_selectSlot, false);
}

void QdWeaponsSelectUI::drawSlotUI(int SlotNum) {
    const SpritePtr icon = curSlots.getSlotObject(SlotNum) ? curSlots.getIconSprite(SlotNum) : nullptr;
    // An empty slot, or one without an icon, gets the default picture.
    if (Button* button = slotButton(SlotNum)) button->sprite = icon ? icon : DftSlotSprite;
}

void QdWeaponsSelectUI::ClearCurDevObj() {
    if (!curDevObj) return;
    curDevObj->setActive(false);
    // A free preview belongs to this screen and is destroyed; an object in a slot is only hidden,
    // as the slot still uses it.
    if (!isCurDevObjInSlot) curDevObj->destroy();
    curDevObj = nullptr;
    curPrefabName.clear();
}

Button* QdWeaponsSelectUI::slotButton(int SlotNum) const {
    return SlotNum >= 0 && SlotNum < int(Btn_Slot.size()) ? Btn_Slot[SlotNum].get() : nullptr;
}

void QdWeaponsSelectUI::onButtomOk() {
    PlayButton(true);
    const int slot = curDevObj ? curSlots.Add(*curDevObj) : -1;
    // A negative result means that there was no preview or that it wasn't added; the preview then
    // stays as it is.
    if (slot < 0) return;
    // Needed before selectSlotUI, whose ClearCurDevObj would otherwise destroy the object just
    // added.
    isCurDevObjInSlot = true;
    selectSlotUI(slot);
}

void QdWeaponsSelectUI::onButtonClearSlot() {
    PlayButton(true);
    curSlots.ReMoveCurSelect();
    // The object has left its slot, so ClearCurDevObj must destroy it and not merely hide it.
    isCurDevObjInSlot = false;
    ClearCurDevObj();
    Log::info("curSlots.SelectSlot={}", curSlots.SelectSlot);
    drawSlotUI(curSlots.SelectSlot);
}

void QdWeaponsSelectUI::onButtomExit() {
    PlayButton(true);
    curSlots.save(QdGlbOptions::SlotNameDft);
    QdSceenRetSteck::LoadReturn();
}

}  // namespace taltrove
