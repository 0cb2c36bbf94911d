// The side of QdMenuManager that draws the menu strip and carries out its buttons.

#include <cmath>

#include "character/QdMobileControl.h"
#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "editor/QdEditorGUI.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Widget.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"
#include "sky/QdCalendarGUI.h"

namespace taltrove {
namespace {

using Metrics = QdEditorGUI;
using enum IDsGUIButton;

constexpr float stripTop = 10;

SpritePtr image(const std::string& name) {
    return Resources::load<Sprite>("QdEditor/" + name);
}

GuiContent withTip(SpritePtr picture, IDsGUIButton tip) {
    return {std::move(picture), QdLocale::getGUIButtonString(tip)};
}

/// Draws the next button to the left; true when it is clicked.
bool stripButton(const GuiContent& content, float width = Metrics::WidthButtonSt) {
    // Buttons are laid out from the right edge inwards, and each call moves curXPos for the next.
    // On a screen 1920 wide, with width 60 and gap 5, the first button starts at 1855 and the
    // second at 1790.
    QdMenuManager::curXPos -= width + Metrics::InterButtonX;
    const Rect area{QdMenuManager::curXPos, stripTop, width, Metrics::HightButtonSt};
    const bool isClicked = Gui::button(area, content, QdMenuManager::GuiStCommon);
    if (isClicked) QdEditorGUI::isGUIButtonPress = true;
    return isClicked;
}

void centreTopViewOnPlayer() {
    if (!QdMenuManager::MainViewCam || !QdGlbOptions::CurPlayer) return;
    Transform& camera = QdMenuManager::MainViewCam->transform();
    const Vec3 player = QdGlbOptions::CurPlayer->transform().position();
    // Only x and z follow the player: a camera at height 200 over a player at (35, 12, -8) goes to
    // (35, 200, -8).
    camera.setPosition({player.x, camera.position().y, player.z});
}

}  // namespace

void QdMenuManager::loadImages() {
    TxtrButtonMainMenuExpand = image("Button_MainMenuExpand");
    TxtrButtonMainMenuColaps = image("Button_MainMenuColaps");
    TxtrButtonEditor = image("Button_SMainEditor");
    TxtrButtonSave = image("Button_SMainSave");
    TxtrButtonExit = image("Button_Exit");
    TxtrButtonCalendar = image("Button_SMainCalendar");
    TxtrButtonCalendarSel = image("Button_SMainCalendarSel");
    TxtrButtonView = image("Button_SMainView");
    TxtrButtonViewSel = image("Button_SMainViewSel");
    TxtrButtonSetInCenter = image("Button_Fier6");
    GuiCntButtonAudioMuteTrue = withTip(image("Btn_AudioMute_true"), AudioMuteTrue);
    GuiCntButtonAudioMuteFalse = withTip(image("Btn_AudioMute_false"), AudioMuteFalse);
    GuiCntButtonOptionControl = withTip(image("Button_Options"), OptionControl);
    GuiCntButtonAim = image("Icon_Sight");
}

void QdMenuManager::onGui() {
    // Checked here as well as in onFrame: whichever runs first after a resize rescales, so the
    // strip is not drawn with the old sizes.
    if (isChangeScreen()) calkScaleButton();
    if (!isMainMenuButton) return;

    // Restarted at the right edge in each pass; otherwise the strip would creep further left.
    curXPos = float(Screen::width());
    if (stripButton(isMainMenu ? withTip(TxtrButtonMainMenuExpand, MainMenuExpand)
                               : withTip(TxtrButtonMainMenuColaps, MainMenuColaps)))
        isMainMenu = !isMainMenu;
    if (isMainMenu) drawStripButtons();

    // A tool tip replaces the description of the aimed-at object until onFrame clears the line.
    // Tips of a single character are ignored.
    if (Gui::tooltip().size() > 1) InfoStr = Gui::tooltip();
    // A copy, so that the plate does not appear behind every label drawn with the common skin.
    GuiStyle onPlate = CommonSkin->label;
    onPlate.surface = {.color = theme::glass.withAlpha(0.5f), .radius = theme::controlRadius};
    Gui::label({Metrics::LableX, Metrics::LableY, Metrics::LableWidth, Metrics::LableHight}, InfoStr, onPlate);
}

void QdMenuManager::drawStripButtons() {
    if (QdGlbOptions::isEditorGame()) {
        if (stripButton(withTip(TxtrButtonEditor, MainMenuEditor), Metrics::WidthButton1_5)) onButtonEditMode();
        const bool isClockShown = calendar && calendar->isEnabled();
        // The button is drawn even without a calendar; testing calendar first would leave it out
        // and shift the buttons after it.
        if (stripButton(withTip(isClockShown ? TxtrButtonCalendarSel : TxtrButtonCalendar, MainMenuCalendar)) &&
            calendar)
            calendar->setEnabled(!isClockShown);
    }
    // Here the test comes first, so while the options are shown the button is not drawn and takes
    // no space.
    if (!isShowOptionControlDlg && stripButton(GuiCntButtonOptionControl))
        ShowPanel(ShowMainPanelType::OptionControl, false);
    if (MainViewCam && stripButton(isMainViewCamAct ? withTip(TxtrButtonViewSel, MainMenuViewSel)
                                                    : withTip(TxtrButtonView, MainMenuView)))
        onButtonViewAbove();
    if (isMainViewCamAct && stripButton(withTip(TxtrButtonSetInCenter, ViewSetInCenter))) centreTopViewOnPlayer();
    if (stripButton(GuiCntButtonAudioMute)) {
        QdGlbOptions::isAudioPlay = !QdGlbOptions::isAudioPlay;
        SetAudioMute();
    }
    if (stripButton(withTip(TxtrButtonSave, MainMenuSave))) ShowPanel(ShowMainPanelType::SaveDialog, false);
    if (stripButton(withTip(TxtrButtonExit, MainMenuExit))) ShowPanel(ShowMainPanelType::ExitDialog, false);
}

void QdMenuManager::onButtonEditMode() {
    if (!QdEditor) return;
    QdEditor->setEnabled(true);
    QdGlbOptions::isEditorMode = true;
    hasUnsavedEdits = true;
    isMainMenu = false;
    // Stops onGui from drawing the strip and onFrame from reading the view keys while the editor
    // is open.
    isMainMenuButton = false;
    if (calendar) calendar->setEnabled(false);
    QdEditorGUI::isGUIButtonPress = true;
}

void QdMenuManager::onButtonViewAbove() {
    if (!MainViewCam) return;
    isMainViewCamAct = !isMainViewCamAct;
    QdEditorGUI::isGUIButtonPress = true;
    MainViewCam->object().setActive(isMainViewCamAct);
    // The mini map camera goes off when the top view opens, and closing the view does not switch
    // it on again here.
    if (isMainViewCamAct && MiniMapCam) MiniMapCam->setEnabled(false);
}

void QdMenuManager::setMainCameraZoom() {
    // Worked out from the stored angle and not the current one, so repeated calls do not add up. A
    // stored 60 with zoom 4 gives 15, and 60 again once isZoom is off.
    if (MainFPCCam) MainFPCCam->fieldOfView = QdGlbOptions::MainCamfieldOfView / (isZoom ? QdGlbOptions::curZoom : 1);
}

void QdMenuManager::SetAudioMute() {
    // Copies a content that loadImages fills, so onStart has to load the images first.
    GuiCntButtonAudioMute = QdGlbOptions::isAudioPlay ? GuiCntButtonAudioMuteTrue : GuiCntButtonAudioMuteFalse;
    QdGlbOptions::applyAudioSettings();
}

bool QdMenuManager::isChangeScreen() {
    return Screen::size() != IVec2{ScreenWidth, ScreenHeight};
}

void QdMenuManager::calkScaleButton() {
    ScreenWidth = Screen::width();
    ScreenHeight = Screen::height();
    // Comes first, because the sizes below are taken from the metrics of QdEditorGUI.
    QdEditorGUI::calkScaleButton();

    GuiSkin& skin = *CommonSkin;
    // Text sizes are cut to whole numbers: a button height of 64 gives 17 for labels (from 17.92)
    // and 19 for buttons (from 19.2).
    skin.box.text.size = skin.label.text.size = std::trunc(Metrics::HightButtonSt * 0.28f);
    skin.button.text.size = std::trunc(Metrics::HightButtonSt * 0.3f);
    skin.slider.fixedHeight = Metrics::CalendarLabelHight;
    skin.sliderThumb.fixedWidth = skin.sliderThumb.fixedHeight = Metrics::CalendarLabelHight * 1.3f;
    if (auto* overlay = MobileControlCanv ? MobileControlCanv->get<QdMobileControl>() : nullptr)
        overlay->calkScaleButton();
}

}  // namespace taltrove
