/*
 * Runs the builder's touch controls: fingers between the sticks pan and zoom the top camera or
 * move the held item, and the buttons follow the state of the player and the editor. Waking binds
 * the image handles by child name, and initControls then loads pictures, lays out the screen and
 * sets the starting pictures. A frame redoes the layout if the screen size changed, reads the fly
 * key and then the fingers. Button visibility is worked out afresh in the late frame from shared
 * state in QdEditorGUI, QdMenuManager and QdGlbOptions, so a button hidden elsewhere would
 * reappear.
 */
#include "character/QdMobileControlEdit.h"

#include "character/ControlFeel.h"
#include "character/QdCameraMainView.h"
#include "character/TouchGestures.h"
#include "character/VirtualStick.h"
#include "character/vok_zel_CharecterType.h"
#include "character/vok_zel_FirstPersonController.h"
#include "core/QdGlbOptions.h"
#include "editor/ButtonPicture.h"
#include "editor/QdEditorGUI.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Image.h"
#include "location/QdItem.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"

namespace taltrove {
namespace {

constexpr float zoomPerPinch = -10;
constexpr float zoomInterval = 0.4f;

void show(const Handle<Image>& control, bool isShown) {
    if (control) control->show(isShown);
}

void setPicture(const Handle<Image>& control, const SpritePtr& picture) {
    if (control) control->sprite = picture;
}

VirtualStick* stickOf(const Handle<Image>& knob) {
    return knob ? knob->get<VirtualStick>() : nullptr;
}

// A missing stick counts as a reach of 0, so the touch zone then runs up to where the stick's
// centre would be.
float reachOf(const Handle<Image>& knob) {
    return stickOf(knob) ? float(stickOf(knob)->MovementRange) : 0;
}

}  // namespace

void QdMobileControlEdit::onWake() {
    me1 = this;
    for (const auto& [field, childName] : controls()) {
        const Transform* child = transform().findBelow(childName);
        // Null if the child or its Image is missing; the helpers above skip null handles.
        this->*field = child ? child->object().get<Image>() : nullptr;
    }
}

std::span<const QdMobileControlEdit::Control> QdMobileControlEdit::controls() {
    using Overlay = QdMobileControlEdit;
    // Static storage keeps the returned span valid after the call. A new control needs a field and
    // a row here, and gets its binding and size from the loops over this table.
    static constexpr Control all[] = {
        {&Overlay::MblJostickMove, "MobileJoystickMove"},
        {&Overlay::MblJostickRotale, "MobileJoystickRotate"},
        {&Overlay::MblJumpButton, "MobileJumpButton"},
        {&Overlay::MblCrouchButton, "MobileCrouch"},
        {&Overlay::MblStandingButton, "MobileStanding"},
        {&Overlay::MblFly, "MobileFly"},
        {&Overlay::MblZoom, "MobileZoom"},
        {&Overlay::MblFire1, "MobileFire1"},
        {&Overlay::MblFire6, "MobileFire6"},
        {&Overlay::MblSetOnTerrain, "MobileSetOnTerrain"},
        {&Overlay::MblCancel, "MobileCancel"},
        {&Overlay::MblGraviTake, "MobileGraviTake"},
        {&Overlay::MblSetTakeModeOff, "MobileSetTakeModeOff"},
        {&Overlay::MblSetForGrid, "MobileSetForGrid"},
        {&Overlay::MblViewZoomAdd, "MobileViewZoomAdd"},
        {&Overlay::MblViewZoomSub, "MobileViewZoomSub"},
    };
    return all;
}

void QdMobileControlEdit::initControls() {
    if (std::exchange(isStart, true)) return;
    // Replaces the shared zoom before setMainCameraZoom and SetMblZoomAtr run, since the latter
    // sizes the look stick by it.
    QdGlbOptions::curZoom = QdGlbOptions::EditZoom;
    // Must come before the Set calls below, which hand these pictures to the buttons.
    loadSprites();
    calkScaleButton();
    SetButtonMblGraviTake();
    SetButtonMblSetForGrid();
    QdMenuManager::setMainCameraZoom();
    SetMblZoomAtr();
    if (QdMenuManager::me1) QdMenuManager::me1->setActiveControl(true);
    SetMblFlyAtr();
}

void QdMobileControlEdit::loadSprites() {
    MblGraviTakeImg = buttonPicture("GraviTake");
    MblGraviTakeImgSel = buttonPicture("GraviTakeSel");
    MblGraviTakeImgDel = buttonPicture("GraviTakeDel");
    MblSetForGridImg = buttonPicture("SetForGrid");
    MblSetForGridImgSel = buttonPicture("SetForGridSel");
    MblZoomImg = buttonPicture("Zoom");
    MblZoomImgSel = buttonPicture("ZoomSel");
    MblFlyImg = buttonPicture("Fly");
    MblFlyImgSel = buttonPicture("FlySel");
    MblJostickMoveSprite = buttonPicture("MobileJostic");
    MblJostickClimbSprite = buttonPicture("MobileJostic_Climb");
}

void QdMobileControlEdit::calkScaleButton() {
    QdEditorGUI::calkScaleButton();
    for (const Control& control : controls())
        if (const Handle<Image>& image = this->*control.field)
            image->setPixelSize({QdEditorGUI::WidthButtonSt, QdEditorGUI::HightButtonSt});

    // Remembered so that onFrame lays out again only when the size differs.
    laidOutFor = Screen::size();
    const Vec2 screen{laidOutFor};
    // On a 1000 by 500 screen with both reaches 50, buttons 40 high and a gap of 10, the corner is
    // (150 + 50, 100 + 50) = (200, 150) and the far corner (850 - 50, 500 - 40 - 10) = (800, 450),
    // a zone of 600 by 300.
    const Vec2 corner = Vec2{0.15f, 0.2f} * screen + reachOf(MblJostickMove);
    const Vec2 farCorner{0.85f * screen.x - reachOf(MblJostickRotale),
                         screen.y - QdEditorGUI::HightButtonSt - QdEditorGUI::InterButtonY};
    touchRect = Rect::from(corner, farCorner - corner);
}

void QdMobileControlEdit::setActiveMobileControl(bool isActive) {
    isActiveMblCntrl = isActive;
    show(MblJostickMove, isActive);
    show(MblJostickRotale, isActive);
    // Applies the new flag at once instead of waiting for the late frame.
    showButtons();
}

void QdMobileControlEdit::onFrame() {
    if (laidOutFor != Screen::size()) calkScaleButton();
    readFlyKey();
    followFingers();
}

void QdMobileControlEdit::readFlyKey() {
    // The mark outlasts the chord: if button9 is let go first, the later release of Fire3 still
    // clears the mark without toggling flight. A press of Fire3 alone leaves it unset, so its
    // release does toggle.
    if (Input::isHeld("Fire3") && Input::isHeld("button9")) isFlyKeyInChord = true;
    if (Input::wasReleased("Fire3") && !std::exchange(isFlyKeyInChord, false)) onButtonMblFly();
}

// The touch zone

bool QdMobileControlEdit::isInTouchZone(const Touch& touch) const {
    return touchRect.contains(touch.position);
}

Vec3 QdMobileControlEdit::getFromTouchRect() const {
    const std::span<const Touch> touches = Input::touches();
    const auto isInZone = [this](const Touch& touch) { return isInTouchZone(touch); };
    // Fingers outside the zone are passed over, so a thumb already on a stick does not stop
    // another finger from dragging here.
    const auto first = std::ranges::find_if(touches, isInZone);
    if (first == touches.end() || QdEditorGUI::isGUIButtonPress) return Vec3{0};
    const auto second = std::find_if(first + 1, touches.end(), isInZone);
    // One finger gives a drag with z = 0, two give a pinch with x = y = 0, so a frame never
    // carries both.
    return second == touches.end() ? Vec3{dragOf(*first), 0} : Vec3{0, 0, pinchOf(*first, *second)};
}

void QdMobileControlEdit::followFingers() const {
    const Vec3 input = getFromTouchRect();
    const Vec2 drag = Vec2{input} * frameShare();  // the fingers' speed, as the way made in this frame
    const bool isPinching = isBeyondDeadBand(input.z);
    // The top view goes before the held item: while it is in use the item stays put, even if the
    // controls are switched off.
    if (QdCameraMainView* topView = QdCameraMainView::inUse()) {
        if (!isActiveMblCntrl) return;
        // Called for a zero drag too, since pan then still measures the ground and sets the camera
        // to the matching height.
        topView->moveX(drag.x);
        topView->moveZ(drag.y);
        if (isPinching) topView->Zoom(input.z * zoomPerPinch);
    } else if (QdItem* held = QdEditorGUI::heldItem()) {
        const Vec2 move = drag * QdGlbOptions::UpObjTachStepMove;
        if (isPinching) QdEditorGUI::zoomSelectOgj(input.z * zoomPerPinch);
        if (move != Vec2{0}) held->onQdiItemSetMove(move.x, move.y);
    }
}

// What the buttons show

void QdMobileControlEdit::showButtons() {
    const QdCurPlaeyr* player = QdGlbOptions::CurPlayer.get();
    // Treated as holding nothing while isDoLabirMake is set, which hides the cancel, terrain and
    // grid buttons.
    const QdItem* held = QdEditorGUI::isDoLabirMake ? nullptr : QdEditorGUI::heldItem();
    const bool isTouch = isActiveMblCntrl;
    const bool isTopView = QdMenuManager::isMainViewCamAct;
    const bool isCrouch = vok::zel::vok_zel_FirstPersonController::isCrouch;
    const bool isTakeMode = QdEditorGUI::me1 && QdEditorGUI::me1->isTakeMode;
    const bool canPlace = held || (player && player->isDeviseOnHand);
    // No player, or one without ChType, counts as first person, so the zoom button is not withheld
    // for that.
    const bool isFirstPerson = !player || !player->ChType || player->ChType->CharecterType == vok_zel_CharType::first;

    show(MblJumpButton, isTouch && !isTopView && player && !player->isFlyMode);
    show(MblZoom, isTouch && !isTopView && QdGlbOptions::curZoom != 1 && isFirstPerson);
    show(MblCrouchButton, isTouch && !isCrouch);
    show(MblStandingButton, isTouch && isCrouch);
    show(MblFire1, isTouch && canPlace);
    show(MblFire6, isTouch && canPlace);
    show(MblCancel, isTouch && held);
    show(MblSetOnTerrain, isTouch && held && held->isLabirint);
    // This button and those below do not depend on isTouch, so they can show with the sticks
    // switched off.
    show(MblSetForGrid, held && held->isUseGrid);
    show(MblGraviTake, isTakeMode);
    show(MblSetTakeModeOff, isTakeMode);
    show(MblViewZoomAdd, isTopView);
    show(MblViewZoomSub, isTopView);

    // QdJoystick flips isJoystikDobleClick on a double tap. The exchange returns the previous
    // value and stores the new one, so the stick's picture changes only when the mode does.
    if (std::exchange(lastIsNeadClimb, QdGlbOptions::isJoystikDobleClick) != QdGlbOptions::isJoystikDobleClick)
        setPicture(MblJostickMove, lastIsNeadClimb ? MblJostickClimbSprite : MblJostickMoveSprite);
}

void QdMobileControlEdit::SetButtonMblGraviTake() {
    // Indexed by GraviTakeType, so the order must match that enum's values.
    const SpritePtr pictures[] = {MblGraviTakeImg, MblGraviTakeImgSel, MblGraviTakeImgDel};
    setPicture(MblGraviTake, pictures[int(QdMenuManager::GraviTakeType)]);
}

void QdMobileControlEdit::SetButtonMblSetForGrid() {
    setPicture(MblSetForGrid, QdMenuManager::isSetForGrid ? MblSetForGridImgSel : MblSetForGridImg);
}

void QdMobileControlEdit::SetMblFlyAtr() {
    const bool isFlying = QdGlbOptions::CurPlayer && QdGlbOptions::CurPlayer->isFlyMode;
    setPicture(MblFly, isFlying ? MblFlyImgSel : MblFlyImg);
}

bool QdMobileControlEdit::isZoomSettled() const {
    // The first tap finds no start time and passes.
    return !startZoomTime || Clock::now() - *startZoomTime >= zoomInterval;
}

void QdMobileControlEdit::SetButtonMblZoom() {
    if (!isZoomSettled()) return;
    // Only an accepted tap restarts the wait: after one at 1.0, a tap at 1.3 is dropped, and one
    // at 1.5 passes because 0.5 has gone by since 1.0.
    startZoomTime = Clock::now();
    QdMenuManager::setMainCameraZoom();
    SetMblZoomAtr();
}

void QdMobileControlEdit::SetMblZoomAtr() {
    setPicture(MblZoom, QdMenuManager::isZoom ? MblZoomImgSel : MblZoomImg);
    // Without zoom the factor is 1, which puts the look stick back to its base range.
    const float magnification = QdMenuManager::isZoom ? QdGlbOptions::curZoom : 1;
    if (VirtualStick* stick = stickOf(MblJostickRotale))
        stick->MovementRange = roundToInt(magnification * float(QdGlbOptions::JosticMovementRange));
}

}  // namespace taltrove
