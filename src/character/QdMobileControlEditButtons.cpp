// What the buttons of the builder's overlay do.

#include "character/QdCameraMainView.h"
#include "character/QdMobileControlEdit.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_FirstPersonController.h"
#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevA.h"
#include "play/QdMenuManager.h"
#include "play/QdPCSlots.h"

namespace taltrove {
namespace {

/// Keeps the same tap from also acting on the world.
void claimPress() {
    // Every handler that needs the tap kept to itself runs both calls, so a new button that must
    // not reach the world has to do the same.
    QdEditorGUI::isGUIButtonPress = true;
    QdMenuManager::PlayPressButton();
}

// The flag is down only while the prefab is being placed: both callers run claimPress() straight
// afterwards, which raises it again.
void placeAtAim(bool isDrop) {
    QdEditorGUI::isGUIButtonPress = false;
    QdEditorGUI::FPCSetPrefabInAim(isDrop);
}

// Follows a pointer to member, so one check for a missing player serves the slots, the walker and
// the action layer alike. Callers must still test the result for null.
template <class Part>
Part* partOfPlayer(Handle<Part> QdCurPlaeyr::*part) {
    return QdGlbOptions::CurPlayer ? (*QdGlbOptions::CurPlayer.*part).get() : nullptr;
}

QdItemDevA* deviceInHand() {
    const QdPCSlots* slots = partOfPlayer(&QdCurPlaeyr::m_Slots);
    return slots ? slots->getSelectDevice() : nullptr;
}

}  // namespace

// In edit mode the tap places a prefab; otherwise it starts the held device, which
// onButtonMblFire1Up() stops. The claim comes last because placeAtAim() lowers the flag that
// claimPress() raises.
void QdMobileControlEdit::onButtonMblFire1() {
    if (QdGlbOptions::isEditorMode) {
        placeAtAim(true);
    } else if (QdItemDevA* device = deviceInHand()) {
        device->DoUse();
    }
    claimPress();
}

void QdMobileControlEdit::onButtonMblFire1Up() {
    if (QdItemDevA* device = deviceInHand(); device && !QdGlbOptions::isEditorMode) device->stopUse();
}

// Places like the first fire button but passes false for `isDrop`. Outside edit mode the tap is
// claimed and has no other effect.
void QdMobileControlEdit::onButtonMblFire6() {
    if (QdGlbOptions::isEditorMode) placeAtAim(false);
    claimPress();
}

void QdMobileControlEdit::onButtonMblSetOnTerrain() {
    claimPress();
    QdEditorGUI::OnFallOnTerrain();
}

void QdMobileControlEdit::onButtonMblCancel() {
    claimPress();
    QdEditorGUI::DestroyEditObj();
}

void QdMobileControlEdit::onButtonMblGraviTake() {
    using Mode = QdMenuManager::GraviTakeEnum;
    claimPress();
    Mode& mode = QdMenuManager::GraviTakeType;
    // Successive taps go from None to Take, from Take to Delete and from Delete back to None.
    // `mode` is a reference, so this writes the shared setting.
    mode = mode == Mode::None ? Mode::Take : mode == Mode::Take ? Mode::Delete : Mode::None;
    if (mode == Mode::Delete) QdEditorGUI::DestroyEditObj();
    SetButtonMblGraviTake();
}

void QdMobileControlEdit::onButtonMblSetTakeModeOff() {
    claimPress();
    // Only the flag needs the editor instance; the edited object is destroyed whether or not there
    // is one.
    if (QdEditorGUI::me1) QdEditorGUI::me1->isTakeMode = false;
    QdEditorGUI::DestroyEditObj();
}

void QdMobileControlEdit::onButtonMblSetForGrid() {
    claimPress();
    QdMenuManager::isSetForGrid = !QdMenuManager::isSetForGrid;
    SetButtonMblSetForGrid();
}

void QdMobileControlEdit::onButtonMblZoom() {
    claimPress();
    // A tap in the middle of a zoom change is claimed but otherwise dropped, so the flag cannot
    // flip again before the zoom settles.
    if (!isZoomSettled()) return;
    QdMenuManager::isZoom = !QdMenuManager::isZoom;
    SetButtonMblZoom();
}

void QdMobileControlEdit::onButtonMblFly() {
    // Both objects are tested before anything changes, so fly mode is not toggled without the
    // control refresh that follows.
    if (!QdGlbOptions::CurPlayer || !QdMenuManager::me1) return;
    QdGlbOptions::CurPlayer->isFlyMode = !QdGlbOptions::CurPlayer->isFlyMode;
    QdMenuManager::me1->setActiveControl(true);
    SetMblFlyAtr();
}

void QdMobileControlEdit::onButtonMblJumpDown() {
    if (auto* walker = partOfPlayer(&QdCurPlaeyr::ChFPC)) walker->jump();
}

void QdMobileControlEdit::onButtonCroush() {
    claimPress();
    if (auto* walker = partOfPlayer(&QdCurPlaeyr::ChFPC)) walker->Croush();
}

void QdMobileControlEdit::onButtonStanding() {
    claimPress();
    if (auto* walker = partOfPlayer(&QdCurPlaeyr::ChFPC)) walker->Standing();
}

// Leaves the walk stance that onButtonWalk() enters by selecting NoCombat. The keyboard
// controller's setWalk() switches between the same two calls.
void QdMobileControlEdit::onButtonRun() {
    claimPress();
    if (auto* actions = partOfPlayer(&QdCurPlaeyr::ChDo)) actions->ResetWeapon();
}

void QdMobileControlEdit::onButtonWalk() {
    claimPress();
    if (auto* actions = partOfPlayer(&QdCurPlaeyr::ChDo)) actions->setWeapon(vok_zel_WeaponsType::NoCombat);
}

void QdMobileControlEdit::onButtonMblViewZoomAdd() {
    QdCameraMainView::onZoomButton(-1);
}

void QdMobileControlEdit::onButtonMblViewZoomSub() {
    QdCameraMainView::onZoomButton(1);
}

}  // namespace taltrove
