/*
 * Runs the placement editor from frame to frame and decides which panel covers the scene. Button
 * handlers mostly record a wish in a flag or in shared static state; onFrame then carries out
 * cancel, template and maze requests, lets keys adjust the held object or a tap take one, and ends
 * with setShowPanel. There wantedView derives a single view from the flags, and showView switches
 * panels and player controls when it differs from shownView. Holding and placing work on the same
 * static GobjForSet, so filling or emptying the hand also changes the view.
 */
#include "editor/QdEditorGUI.h"

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "core/QdMsg.h"
#include "editor/ButtonPicture.h"
#include "editor/QDAddItemDlgUI.h"
#include "editor/QdEditorItemsListAdapter.h"
#include "editor/QdLabirintGen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Button.h"
#include "location/QdFileLabirOptions.h"
#include "location/QdItem.h"
#include "location/QdTerrainIO.h"
#include "menus/Captions.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"
#include "texts/Notices.h"

namespace taltrove {
namespace {

// Seconds after an accepted cancel in which further ones are ignored, so that one press reported
// by two callers takes a single step back.
constexpr float cancelInterval = 0.4f;
constexpr float longestTap = 12;  // pixels
const Vec3 mazeHoldOffset{-1, 0, 15};

void setControls(bool isActive) {
    if (QdMenuManager::me1) QdMenuManager::me1->setActiveControl(isActive);
}

void refuseFile(const QdFile& file, FileRefusal why) {
    QdMsg::msgBox(readFailureAbout(file.FileName, why));
    QdEditorItemsListAdapter::isNeadReSelect = true;
}

void takeAtScreenPoint(Vec2 point) {
    const bool isTopView = QdMenuManager::isMainViewCamAct && QdMenuManager::MainViewCam;
    const Handle<Camera> camera = isTopView ? QdMenuManager::MainViewCam : QdMenuManager::MainFPCCam;
    if (camera) QdEditorGUI::FPCGetObjectByRay(camera->screenPointToRay(point));
}

}  // namespace

// The static members outlive the component. A maze request left over from an earlier scene would
// make onLoadLabirBtn turn down new ones.
void QdEditorGUI::onWake() {
    me1 = this;
    isDoLoadLabir = isDoLabirMake = isEndLabirMake = false;
    frontSetObjVector = {0, 0, 3};
    GColForSet = GobjForPrevSet = GColForPrevSet = nullptr;
    PrevGObjScale = Vec3{0};
}

// Forgetting the view makes the next setShowPanel switch the panels even if the same view is
// wanted as before.
void QdEditorGUI::onEnable() {
    shownView.reset();
}

void QdEditorGUI::onStart() {
    GuiCntButtonNextObj = buttonContent("Next", IDsGUIButton::Next);
    GuiCntButtonPrevObj = buttonContent("Prev", IDsGUIButton::Previos);
}

void QdEditorGUI::onFrame() {
    isGUIButtonPress = false;
    // Before the panels switch, so that the press acts on what the player saw, whoever else has answered it already.
    if (Input::wasPressed(Key::Escape) || Input::wasPressed("Cancel")) onCancelBtn();
    // Cancelling from the palette has just closed the editor. Going on would let setShowPanel open
    // the palette again, because that is what wantedView returns once the flags are cleared.
    if (!isEnabled()) return;

    if (isDoLoadTemplate) loadRequestedTemplate();
    // A maze passes here twice: first to start the generator, then, when that has finished, to
    // bring the result in front of the builder.
    if (isDoLoadLabir && !isDoLabirMake) advanceMazeRequest();
    if (GobjForSet) {
        adjustByKeys();
    } else if (isTakeMode && !isGobjPrev) {
        takeByTap();
    }
    // Noted after the input was handled, so that in the frame after the hand empties, the click
    // that put an object down does not take it up again.
    isGobjPrev = bool(GobjForSet);
    setShowPanel();
}

void QdEditorGUI::onGui() {
    if (heldItem()) drawObjectEditor();
}

void QdEditorGUI::adjustByKeys() {
    // Just the sign of this axis counts, one scale step a frame, whereas the turn below grows with
    // the axis value.
    if (const float scaling = Input::axis("UpDown"); scaling != 0) GobjectScaleStep(scaling > 0);
    if (const float turn = Input::axis("LeftRight"); turn != 0 && !Input::isHeld("MouseLB")) GobjectRotateY(turn);
}

void QdEditorGUI::takeByTap() {
    if (Input::wasReleased(Key::MouseLeft)) {
        takeAtScreenPoint(Input::mousePosition());
    } else if (Input::wasReleased("Fire1")) {
        FPCSetPrefabInAim(true);
    }
    for (const Touch& touch : Input::touches()) {
        // Sums the path, not the distance from the start: 7 pixels out and 7 back make 14, which
        // is more than longestTap and therefore a drag.
        tapTravel = touch.phase == Touch::Phase::Began ? 0 : tapTravel + length(touch.delta);
        if (touch.phase == Touch::Phase::Ended && tapTravel <= longestTap) takeAtScreenPoint(touch.position);
    }
}

// Panels

QdEditorGUI::View QdEditorGUI::wantedView() const {
    // The order is the priority: a full hand or take mode hides every dialog, whatever the flags
    // say. A dialog that the scene lacks is passed over, so its flag cannot leave the player
    // without a panel.
    if (GobjForSet || isTakeMode) return View::World;
    if (isTeamDlgShow && teamDialog) return View::Teams;
    if (isShowRulesDlg && EditorRulesDlg) return View::Rules;
    return isShowAddDlg ? View::AddUses : View::Palette;
}

void QdEditorGUI::setShowPanel() {
    // Refreshed before the early return, because the uses left can change while the view stays the
    // same.
    if (RepeatBtn) RepeatBtn->show(mayRepeat());
    const View view = wantedView();
    if (view == shownView) return;
    // An object taken from a panel, or take mode, sends the builder into the world, with the pointer in the controls.
    if (view == View::World) Input::returnPointer();
    showView(view);
}

void QdEditorGUI::showView(View view) {
    shownView = view;
    setControls(view == View::World);
    setShown(EditorItemsDlg, view == View::Palette);
    setShown(EditorAddItemsDlg, view == View::AddUses);
    setShown(EditorRulesDlg, view == View::Rules);
    setShown(teamDialog, view == View::Teams);
}

void QdEditorGUI::onCancelBtn() {
    // The time is stored for accepted cancels alone. After one at 10.0 s, another at 10.3 s is
    // ignored and does not prolong the wait, so one at 10.5 s counts.
    if (!shownView || (onCancelBtnTime && Clock::now() - *onCancelBtnTime < cancelInterval)) return;
    onCancelBtnTime = Clock::now();
    switch (*shownView) {
        case View::World:
            isTakeMode = false;
            DestroyEditObj();
            break;
        case View::Palette: onExitEditorBtn(); break;
        case View::AddUses:
            if (QDAddItemDlgUI::me1) QDAddItemDlgUI::me1->onBtnCancel();
            break;
        case View::Teams: setTeams(false); break;
        case View::Rules: break;  // the form stores the rule and closes itself
    }
}

void QdEditorGUI::setTeams(bool isActive) {
    isTeamDlgShow = isActive;
}

void QdEditorGUI::onTakeModeBtnOn() {
    isTakeMode = true;
    isShowRulesDlg = false;
    QdMenuManager::isMainMenu = QdMenuManager::isMainMenuButton = false;
}

void QdEditorGUI::onRulesBtn() {
    isTakeMode = isShowAddDlg = false;
    isShowRulesDlg = true;
    QdMenuManager::isMainMenu = QdMenuManager::isMainMenuButton = false;
}

void QdEditorGUI::onRulesBtnExit() {
    isShowRulesDlg = false;
}

void QdEditorGUI::onExitEditorBtn() {
    QdMenuManager::isMainMenu = QdMenuManager::isMainMenuButton = true;
    QdGlbOptions::isEditorMode = false;
    // Only closing the window gets here with a full hand. What was taken out of the location goes back into it.
    if (std::exchange(isTakeMode, false)) FPCSetPrefab(std::nullopt, false, true, false);
    // The hand can still be full here: with something chosen from the palette outside take mode,
    // or with a template that dissolveGroup has just taken up again.
    DestroyEditObj();
    isShowAddDlg = isShowRulesDlg = isTeamDlgShow = false;
    // Called directly, since setShowPanel would choose the palette now that the flags are cleared.
    // It must hide the panels and return the controls before the component is disabled and its
    // frames stop.
    showView(View::World);
    setEnabled(false);
}

// What the palette asks for

void QdEditorGUI::onSelectPrefab(const std::shared_ptr<QdEditorItem>& editItem) {
    isGUIButtonPress = true;
    FPCGetPrefab(editItem);
}

void QdEditorGUI::onRepeatBtn() {
    isGUIButtonPress = true;
    if (mayRepeat()) repeatPrevious();
}

void QdEditorGUI::onLoadTemplateBtn(int, std::shared_ptr<QdFile> curFile) {
    isGUIButtonPress = true;
    selTemplFile = std::move(curFile);
    isDoLoadTemplate = selTemplFile != nullptr;
}

void QdEditorGUI::loadRequestedTemplate() {
    // Cleared before loading, so that a file that is refused is not tried again in every frame.
    isDoLoadTemplate = false;
    QdEditorItemsListAdapter::isNeadReSelect = true;
    holdTemplate(*selTemplFile);
}

void QdEditorGUI::holdTemplate(QdFile& file) {
    if (const Opened<SceneObject*> group = QdTerrainIO::LoadTemplate(file))
        FPCInitTemplate(group.made);
    else
        refuseFile(file, group.outcome.refusal);
}

void QdEditorGUI::onLoadLabirBtn(int, const std::shared_ptr<QdFile>& curFile) {
    if (isDoLoadLabir) return;
    isGUIButtonPress = true;
    if (curFile) {
        auto setup = QdFileLabirOptions::load(*curFile);
        // Returns before selLiabFile is replaced, so a refused file leaves the setup chosen
        // earlier ready to be built again.
        if (!setup) return refuseFile(*curFile, setup.outcome.refusal);
        selLiabFile = std::move(setup.made);
        curObjTitle = curFile->getListName();
    }
    isDoLoadLabir = selLiabFile && QdLabirintGen::me1;
}

void QdEditorGUI::advanceMazeRequest() {
    if (!isEndLabirMake) {
        DestroyEditObj();
        GColForSet = nullptr;
        // The still empty group goes into the hand before the generator starts, which also
        // switches the view to the world while the maze is being built.
        GobjForSet = SceneObject::create(selLiabFile->name);
        GobjForSet->add<QdItem>([](QdItem& group) { group.isTemplate = group.isLabirint = true; });
        start(QdLabirintGen::me1->make(selLiabFile, GobjForSet));
        return;
    }
    // The request ends even if the builder has cancelled meanwhile. The check below then finds the
    // hand empty, or holding something that is no maze, and leaves it alone.
    isDoLoadLabir = isEndLabirMake = false;
    QdEditorItemsListAdapter::isNeadReSelect = true;
    if (QdItem* maze = heldItem(); maze && maze->isLabirint && QdGlbOptions::CurPlayer) {
        frontSetObjVector = mazeHoldOffset;
        maze->transform().setParent(&QdGlbOptions::CurPlayer->transform());
        maze->transform().setLocalPose(frontSetObjVector, noRotation);
    }
}

}  // namespace taltrove
