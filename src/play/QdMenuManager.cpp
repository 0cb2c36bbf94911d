/*
 * Brings a location scene to life and decides who has the controls at each moment. Waking resets
 * state that outlives a scene; starting then finds the player and cameras, turns the controls on
 * and opens the location, and a refused file turns them off again and leaves a message. From then
 * on each frame refreshes the aimed-at object, the info line and the view keys. ShowPanel is the
 * gate for the dialogs: opening one takes the controls away, and ShowMainPanelType::None gives
 * them back.
 */
#include "play/QdMenuManager.h"

#include "character/QdMobileControl.h"
#include "character/QdMobileControlEdit.h"
#include "character/vok_zel_CharecterControllerVirtual.h"
#include "character/vok_zel_FirstPersonController.h"
#include "character/vok_zel_FirstPersonControllerFly.h"
#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "core/QdSceenRetSteck.h"
#include "editor/QdEditorGUI.h"
#include "engine/host/Host.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widget.h"
#include "location/QdFile.h"
#include "location/QdItem.h"
#include "location/QdTerrainIO.h"
#include "menus/QDOptionControlUI.h"
#include "menus/QdSaveDlg.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdGameOver.h"
#include "play/QdPCSlots.h"
#include "play/QdPlayerInfoUI.h"
#include "play/QdRule.h"
#include "play/QdTimer.h"
#include "sky/QdActiveRain.h"
#include "sky/QdCalendarGUI.h"
#include "texts/Notices.h"

namespace taltrove {
namespace {

using Walker = vok::zel::vok_zel_FirstPersonController;
using Flyer = vok::zel::vok_zel_FirstPersonControllerFly;

void enableBuilder(bool isActive) {
    // Without a current player the walker is used. At most one controller is switched on: an
    // active flying builder gets the flyer on and the walker off, an inactive one gets both off.
    const bool isFlying = QdGlbOptions::CurPlayer && QdGlbOptions::CurPlayer->isFlyMode;
    if (Flyer::me1) Flyer::me1->setEnabled(isActive && isFlying);
    if (Walker::me1) Walker::me1->setEnabled(isActive && !isFlying);
}

/// Shows or hides a touch overlay, and returns its component.
template <class Overlay>
Overlay* showOverlay(const Handle<Canvas>& canvas, bool isShown) {
    if (!canvas) return nullptr;
    canvas->show(isShown);
    return canvas->get<Overlay>();
}

}  // namespace

void QdMenuManager::onWake() {
    me1 = this;
    isZoom = false;
    // These flags are static and outlive the scene. A failure left over from the last one would
    // make ShowPanel ignore its requests here.
    isLoadFailed = false;
    hasUnsavedEdits = false;
    QdGlbOptions::isGameOver = false;
    QdGlbOptions::currencySumLastAdd = 0;
    calendar = get<QdCalendarGUI>();
    ActiveRain = get<QdActiveRain>();
    QdEditor = get<QdEditorGUI>();
    // calkScaleButton dereferences the skin unchecked, so one must exist before onStart calls it.
    if (!CommonSkin) CommonSkin = std::make_shared<GuiSkin>();
}

void QdMenuManager::onStart() {
    QdGlbOptions::Init();
    isMainMenuButton = true;
    QdEditorGUI::isTeamDlgShow = false;
    QdGlbOptions::isEditorMode = QdEditor && QdEditor->isEnabled();
    CommonSkin->box.text.wraps = CommonSkin->label.text.wraps = true;
    CommonSkin->label.text.align = anchor::centre;
    lastAimPosition = Vec2(Screen::size()) / 2.f;
    loadImages();
    calkScaleButton();
    SetAudioMute();
    findCameras();

    const bool isEditing = QdGlbOptions::isEditorGame();
    const SceneObject* player = isEditing ? PlayerFPC.get() : Scenes::findWithTag("Player");
    QdGlbOptions::CurPlayer = player ? player->get<QdCurPlaeyr>() : nullptr;
    if (PlayerFPC) PlayerFPC->setActive(isEditing);
    if (PlayerInfo) PlayerInfo->object().setActive(!isEditing);
    // This comes before openLocation because refusing a file switches the controls off, and a
    // later call would switch them on again.
    setActiveMobileControl(true);
    openLocation();
    Host::guardClose([] { return me1 && me1->askBeforeClosing(); });
}

void QdMenuManager::findCameras() {
    // Inactive cameras are included, since the top view camera is switched off whenever that view
    // is hidden.
    for (Camera* camera : Scenes::findComponents<Camera>(Search::IncludeInactive)) {
        if (camera->name() == "MiniMapCamera") MiniMapCam = camera;
        if (camera->name() == "MainViewCamera") MainViewCam = camera;
        if (camera->object().tag == "MainCamera") MainFPCCam = camera;
    }
    if (MainFPCCam) CurPlayerCam = MainFPCCam->object();
    if (MiniMapCam) MiniMapCam->setEnabled(false);
    // The choice of the top view is static and carries over from the previous scene; it is dropped
    // where no such camera exists.
    if (MainViewCam)
        MainViewCam->object().setActive(isMainViewCamAct);
    else
        isMainViewCamAct = false;
}

void QdMenuManager::openLocation() {
    QdItem::CounterItem = 0;
    const QdFile* file = QdGlbOptions::curSaveFile.get();
    // A game continues only from a file of type SaveGame. A new terrain, no file at all, or a file
    // of another type starts a new one.
    QdGlbOptions::isNewGame = QdGlbOptions::isNewTerrain || !file || file->type != QdFilesType::SaveGame;
    // The identifier of the last game would keep this one's victory from being paid.
    if (QdGlbOptions::isNewGame && QdGlbOptions::CurRule) QdGlbOptions::CurRule->startID.clear();

    if (QdGlbOptions::isNewTerrain) {
        if (QdGlbOptions::CurPlayer && QdGlbOptions::CurPlayer->m_Slots) QdGlbOptions::CurPlayer->m_Slots->selectSlot();
    } else if (const FileOutcome loaded = QdTerrainIO::LoadTerrain(file); !loaded) {
        refuseLocation(loaded.refusal);
    }
}

void QdMenuManager::refuseLocation(FileRefusal why) {
    isLoadFailed = true;
    isMainMenuButton = false;
    if (PlayerInfo) PlayerInfo->object().setActive(false);
    if (PlayerFPC) PlayerFPC->setActive(true);  // its camera gives the message a backdrop
    enableBuilder(false);
    setActiveMobileControl(false);

    if (why == FileRefusal::tooNew) {
        QdMsg::msgBox(QdLocale::format(IDsInfo::ERR_FILE_VERSION, QdGlbOptions::curSaveName), QdMsg::TypeDialog::YesNO,
                      MissingVersionCallBack);
        return;
    }
    QdFile* file = QdGlbOptions::curSaveFile.get();
    QdMsg::msgBox(readFailureAbout(file ? file->getFullFileName() : QdGlbOptions::curSaveName, why),
                  QdMsg::TypeDialog::Ok, [](QdMsg::TypeButtonAnswer) { QdSceenRetSteck::LoadReturn(); });
}

void QdMenuManager::MissingVersionCallBack(QdMsg::TypeButtonAnswer answer) {
    using enum QdMsg::TypeButtonAnswer;
    if (answer == Yes) QdGlbOptions::goToOsShop();
    if (answer == Yes || answer == No) QdSceenRetSteck::LoadReturn();
}

/// Closing the window on unsaved work first offers to save it. Closing it again, over that offer, quits.
bool QdMenuManager::askBeforeClosing() {
    if (!hasUnsavedEdits || (QdSaveDlg::isSaveDlg && QdSaveDlg::isExitDlg)) return false;
    if (QdEditor && QdEditor->isEnabled()) QdEditor->onExitEditorBtn();
    ShowPanel(ShowMainPanelType::ExitDialog, false);
    return true;
}

void QdMenuManager::onFrame() {
    // Cleared before the ray is cast, so a selection lasts one frame unless describeTarget makes
    // it again.
    QdGlbOptions::GobjForSelect = nullptr;
    InfoStr.clear();
    if (isChangeScreen()) calkScaleButton();
    if (isMainMenuButton) readViewKeys();
    if (QdGlbOptions::isGameOver) ShowPanel(ShowMainPanelType::GameOver, false);
    showFootprint();
    if (!QdGlbOptions::isEditorMode) GetHitRay();
}

void QdMenuManager::readViewKeys() {
    constexpr float repeatTime = 0.2f;
    const float upDown = Input::axis("UpDown");
    const bool asksForEditor = upDown > 0 && QdGlbOptions::isEditorGame();
    // A held key repeats, but at a limited rate: after an action at 10.0 s the next can come only
    // once the clock is past 10.2 s. In play, upDown above 0 is ignored, and below 0 toggles the
    // top view.
    if ((!asksForEditor && upDown >= 0) || Clock::now() - UpDownTime <= repeatTime) return;
    UpDownTime = Clock::now();
    if (asksForEditor)
        onButtonEditMode();
    else
        onButtonViewAbove();
}

void QdMenuManager::setActiveControl(bool isActive) {
    if (QdGlbOptions::isEditorGame()) enableBuilder(isActive);
    setActiveMobileControl(isActive);
}

void QdMenuManager::setActiveMobileControl(bool isActive) {
    // At most one of building and playing is true. Switching off during an editor game makes both
    // false, which hides both overlays and pauses the timer; only active building leaves the timer
    // as it was.
    const bool isBuilding = isActive && QdGlbOptions::isEditorGame();
    const bool isPlaying = isActive && !isBuilding;
    const bool isTouching = isActive && QdGlbOptions::isUseMobileJoystick;
    areControlsOn = isActive;
    vok_zel_CharecterControllerVirtual::setSuspended(!isActive);
    if (QdTimer::me1 && !isBuilding) QdTimer::me1->Pause(!isPlaying);

    auto* playOverlay = showOverlay<QdMobileControl>(MobileControlCanv, isPlaying && isTouching);
    if (playOverlay && isPlaying && isTouching) playOverlay->initControls();
    auto* editOverlay = showOverlay<QdMobileControlEdit>(MobileControlCanvEdit, isBuilding);
    if (editOverlay && isBuilding) editOverlay->initControls();
    // Skipped only in play, where this canvas is hidden anyway. The touch controls need their own
    // switch because the edit canvas is shown while building even without touch.
    if (editOverlay && !isPlaying) editOverlay->setActiveMobileControl(isTouching);

    if (QdGlbOptions::CurPlayer && QdGlbOptions::CurPlayer->ChFPC) QdGlbOptions::CurPlayer->ChFPC->setMouseRBLock();
}

void QdMenuManager::ShowPanel(ShowMainPanelType panelType, bool isShowMainMenu) {
    using enum ShowMainPanelType;
    // After a failed load the message is the only way on, so no dialog may open and None cannot
    // give the controls back.
    if (isLoadFailed) return;
    // Read before both flags are overwritten below; the save dialog is told whether it was opened
    // over an expanded strip.
    const bool wasStripOpen = isMainMenu && isMainMenuButton;
    isShowOptionControlDlg = panelType == OptionControl;
    isMainMenu = isShowMainMenu;
    // Closing the save dialog gives the controls back, so that must come first.
    if (panelType == GameOver && SaveDlg && QdSaveDlg::isSaveDlg) SaveDlg->setDlgActive(false, false);
    isMainMenuButton = panelType == None;
    setActiveControl(panelType == None);

    if (panelType == OptionControl && QDOptionControlUI::me1) QDOptionControlUI::me1->show();
    if ((panelType == SaveDialog || panelType == ExitDialog) && SaveDlg)
        SaveDlg->setDlgActive(true, panelType == ExitDialog, wasStripOpen);
    if (panelType == GameOver && GameOverDlg) GameOverDlg->setGameOver();
}

}  // namespace taltrove
