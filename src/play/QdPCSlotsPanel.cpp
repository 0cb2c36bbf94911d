/*
 * Draws the slot panel as a grid of buttons and answers presses in the same pass. The panel is
 * either closed, showing one button that opens it, or open, with a cell for each slot and a last
 * one that drops the device in hand; the player's isOpenSlots holds which. A press on a slot ends
 * in selectSlot and one on the last cell in ReMoveCurSelect, so nothing here changes the slots
 * directly.
 */
#include "play/QdPCSlots.h"

#include "core/QdLocale.h"
#include "editor/ButtonPicture.h"
#include "editor/QdEditorGUI.h"
#include "engine/scene/Resources.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevA.h"
#include "play/QdMenuManager.h"

namespace taltrove {

namespace {

using Metrics = QdEditorGUI;

constexpr int panelColumns = 3;

/// Cells run from the right, under the row of the menu strip.
Rect cellRect(int cell) {
    const Vec2 size{Metrics::WidthButtonSt, Metrics::HightButtonSt};
    const Vec2 pitch = size + Vec2{Metrics::InterButtonX, Metrics::InterButtonY};
    const Vec2 first{Metrics::DownRightX - size.x, Metrics::TopLeftY + pitch.y};
    // With three columns, cell 4 lies one column left (4 % 3) and one row down (4 / 3) from cell 0
    // at the top right.
    return Rect::from(first + pitch * Vec2{-(cell % panelColumns), cell / panelColumns}, size);
}

bool isCellPressed(int cell, const GuiContent& content) {
    if (!Gui::button(cellRect(cell), content, Metrics::GuiStCommon)) return false;
    Metrics::isGUIButtonPress = true;
    return true;
}

/// Pale, since most guns are dark.
void drawPlate(const Rect& cell) {
    Gui::box(cell, {}, {.surface = {.color = theme::faded(theme::mutedText, 0.9f), .radius = cell.width / 5}});
}

GuiStyle labelStyle() {
    // The skin's style comes back as a copy, so drawDeviceInfo can change it without touching
    // other labels.
    const QdMenuManager* controller = QdMenuManager::me1.get();
    return controller && controller->CommonSkin ? controller->CommonSkin->label : GuiStyle{};
}

}  // namespace

void QdPCSlots::loadPanelImages() {
    GuiCntButtonEmpty = buttonContent("Blank", IDsGUIButton::BlankSlot);
    GuiCntButtonOpenSlot = buttonContent("OpenSlots", IDsGUIButton::OpenSlots);
    GuiCntButtonDropDev = buttonContent("SetObj", IDsGUIButton::DropDevice);
    SelectImg = Resources::load<Sprite>("QdEditor/Img_Select");
}

void QdPCSlots::onGui() {
    QdCurPlaeyr* player = QdGlbOptions::CurPlayer.get();
    if (!isActive || !player || !QdMenuManager::isMainMenuButton) return;
    if (player->isOpenSlots) {
        drawSlotPanel();
    } else if (isCellPressed(0, GuiCntButtonOpenSlot)) {
        player->isOpenSlots = true;
    }
    if (!QdMenuManager::isMainMenu) drawDeviceInfo();
}

void QdPCSlots::drawSlotPanel() {
    for (int slot = 0; slot < getNumSlots(); ++slot) {
        const GuiContent* device = QdPCSlotList.getSlotButtonContent(slot);
        if (device) drawPlate(cellRect(slot));
        if (isCellPressed(slot, device ? *device : GuiCntButtonEmpty)) selectSlot(slot);
        if (slot == getSelectSlot()) Gui::label(cellRect(slot), SelectImg, Metrics::GuiStCommon);
    }
    // The drop button takes the cell after the last slot: with 6 slots, cell 6, the start of a
    // third row.
    if (isCellPressed(getNumSlots(), GuiCntButtonDropDev)) ReMoveCurSelect();
}

void QdPCSlots::drawDeviceInfo() const {
    const QdItemDevA* device = getSelectDevice();
    if (!device) return;
    const Rect button = cellRect(0);
    GuiStyle style = labelStyle();
    style.text.align = anchor::left;
    style.text.size = button.height * 0.32f;
    style.surface = {.color = theme::glass, .radius = theme::controlRadius};
    style.padding = {button.width / 6, 0};
    // Three buttons and a gap wide, the area stops one button and two gaps short of the right
    // edge.
    const Rect area(Metrics::DownRightX - 4 * button.width - 3 * Metrics::InterButtonX, Metrics::TopLeftY,
                    Metrics::InterButtonX + 3 * button.width, button.height);
    Gui::label(area, device->GetUseInfo(), style);
}

}  // namespace taltrove
