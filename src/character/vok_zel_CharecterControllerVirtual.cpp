/*
 * Reads keyboard, mouse and gamepad once a frame and drives a humanoid through its action layer.
 * After waiting out any suspension, a frame clears the per-frame flags with UpdateStartKey(), lets
 * the poll methods set them again, and closes with UpdateEndKey(), which ends what no input
 * renewed. The pressed-button flags act as modifiers in several polls, so they are refreshed
 * before the others run. A dead character keeps the camera controls but gets none of the later
 * polls.
 */
#include "character/vok_zel_CharecterControllerVirtual.h"

#include "character/ControlFeel.h"
#include "character/QdCameraMainView.h"
#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_CharecterType.h"
#include "core/QdGlbOptions.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "play/QdMenuManager.h"

namespace taltrove {
namespace {

constexpr int slotKeyCount = 9;
constexpr float lookStepsPerMouseUnit = 0.25f;  // a sixth of a degree for a pixel, at the default settings

/// The load of the scene in which the controls are suspended.
std::optional<int> suspendedScene;

// Follows presses and releases instead of the held state, so after reset() a button that is still
// down stays forgotten until it is pressed again.
void followButton(std::string_view button, bool& isPressed) {
    if (Input::wasPressed(button)) isPressed = true;
    if (Input::wasReleased(button)) isPressed = false;
}

/// Through a sight, the same move of the mouse crosses the same share of the picture.
float sightMagnification() {
    // The floor of 1 keeps a small zoom value from speeding the mouse up; a zoom of 4 makes each
    // look step a quarter as large.
    return QdMenuManager::isZoom ? std::max(QdGlbOptions::curZoom, 1.f) : 1;
}

}  // namespace

void vok_zel_CharecterControllerVirtual::setSuspended(bool isOn) {
    // Stores the load count instead of a plain flag, so the suspension lapses by itself once the
    // count moves on.
    suspendedScene = isOn ? std::optional(Scenes::loadCount()) : std::nullopt;
}

bool vok_zel_CharecterControllerVirtual::isSuspended() {
    // An empty `suspendedScene` equals no count, so without a suspension only a shown message
    // blocks the controls.
    return suspendedScene == Scenes::loadCount() || QdMsg::isShowMsg;
}

void vok_zel_CharecterControllerVirtual::reset() {
    isPressMouseLB = isPressMouseRB = isPressButton9 = isPressButton8 = false;
}

void vok_zel_CharecterControllerVirtual::setWalk() {
    // The key is polled while held, so this time-out keeps the stance from flipping in every
    // frame.
    if (!acceptAfter(minTimeOut, timeWalk)) return;
    if (ChAtr->isWalk)
        ChDo->ResetWeapon();
    else
        ChDo->setWeapon(vok_zel_WeaponsType::NoCombat);
}

void vok_zel_CharecterControllerVirtual::setUse() {
    if (acceptAfter(minTimeOut, timeUse)) ChDo->use();
}

void vok_zel_CharecterControllerVirtual::onFrame() {
    if (waitOutSuspension()) return;
    Input::wantPointer();

    // Must come before the polls, since it would wipe the flags they set.
    ChDo->UpdateStartKey();
    pollPressFlags();
    pollCamera();
    if (ChAtr->isDeath) return;

    pollPosture();
    pollLook();
    pollMovement();
    pollSlots();
    pollActions();
    if (isEnabled())
        ChDo->UpdateEndKey();
    else
        ChDo->standStill();  // it has just handed the controls to another character
}

bool vok_zel_CharecterControllerVirtual::waitOutSuspension() {
    // exchange() stores the new state and returns the old one, so equality means that nothing
    // changed and the stored state is the answer.
    if (std::exchange(wasSuspended, isSuspended()) == isSuspended()) return wasSuspended;
    if (wasSuspended) {
        ChDo->standStill();
    } else {
        // Presses and releases went unread during the suspension, so the flags are taken from what
        // is held now. Otherwise a button let go meanwhile would still count as pressed.
        isPressMouseRB = Input::isHeld("MouseRB");
        isPressMouseLB = Input::isHeld("MouseLB");
        isPressButton9 = Input::isHeld("button9");
        isPressButton8 = Input::isHeld("button8");
    }
    return wasSuspended;
}

void vok_zel_CharecterControllerVirtual::pollPressFlags() {
    followButton("MouseRB", isPressMouseRB);
    followButton("MouseLB", isPressMouseLB);
    followButton("button9", isPressButton9);
    followButton("button8", isPressButton8);
}

void vok_zel_CharecterControllerVirtual::pollCamera() {
    if (Input::isHeld("ChgCaracter")) ChType->SetNextType();
    pollViewKeys();

    const float zoom = Input::axis("LeftRight");
    if (!isBeyondDeadBand(zoom)) return;
    if (QdCameraMainView* topView = QdCameraMainView::inUse())
        topView->Zoom(zoom);
    else
        ChType->cameraZoom(zoom);
}

void vok_zel_CharecterControllerVirtual::pollPosture() {
    const auto isHeldWithModifier = [&](std::string_view button) { return isPressButton9 && Input::isHeld(button); };
    if (ChAtr->isCrouch && (isHeldWithModifier("Fire3") || Input::isHeld("OnCrouch"))) ChDo->CrouchToStanding(false);
    if (isHeldWithModifier("Fire2") || Input::isHeld("StandUp")) ChDo->StandingToCrouch();
    if (Input::isHeld("Walk")) setWalk();
}

void vok_zel_CharecterControllerVirtual::pollLook() {
    // While a finger is on the screen the mouse counts as still, so a touch does not turn the view
    // here as well.
    const Vec2 mouse = Input::touches().empty() ? Vec2{Input::axis("Mouse X"), Input::axis("Mouse Y")} : Vec2{0};
    // A mouse move of 10 gives 2.5 steps, or 1.25 through a sight that magnifies twice.
    const Vec2 look = mouse * lookStepsPerMouseUnit / sightMagnification();
    const bool isLooking = isPressMouseRB || QdGlbOptions::isPressButtonOnRotate;

    // Turning sideways works without a button unless button9 is down; looking up or down needs a
    // look button and button9 released.
    if (look.x != 0 && (isLooking || !isPressButton9)) ChDo->rotateByMouse(look.x);
    ChDo->stopUnrenewedTurns();
    if (look.y != 0 && isLooking && !isPressButton9) lookUp(look.y);
    pollLookKeys(Key::Keypad8, Key::Keypad2, Key::Keypad4, Key::Keypad6);
    if (QdCameraMainView* topView = QdCameraMainView::inUse()) panTopView(*topView, mouse);
}

// The left button turns the camera and the right one shifts it, while button9 does both at once.
// The mouse values come in unscaled by the sight.
void vok_zel_CharecterControllerVirtual::panTopView(QdCameraMainView& topView, Vec2 mouse) {
    if ((isPressMouseLB || isPressButton9) && isBeyondDeadBand(mouse.x)) ChType->setGorizontCameraStep(mouse.x);
    if (!isPressMouseRB && !isPressButton9) return;
    if (isBeyondDeadBand(mouse.x)) topView.moveX(mouse.x);
    if (isBeyondDeadBand(mouse.y)) topView.moveZ(mouse.y);
}

void vok_zel_CharecterControllerVirtual::pollMovement() {
    const float vertical = Input::axis("Vertical");
    // With button8 down this is skipped, so `isMove` stays false from UpdateStartKey() and the
    // stick's vertical axis is free for climbing.
    if (!isPressButton8) ChAtr->getMoveDirect(Input::axis("Horizontal"), vertical);
    if (Input::isHeld("Jump") && !ChAtr->isCrouch) ChDo->Jump();

    const float climb = isPressButton8 ? vertical : Input::axis("Climb");
    if (isBeyondDeadBand(climb)) {
        ChDo->stopWalking();
        // The downward factor carries the sign: -0.5 with the default -1 passes 0.5 * -1 = -0.5,
        // while a full 1 upwards passes 1.5.
        if (climb > 0)
            ChDo->ClimbUp(climb * ChAtr->climbSpeedUp);
        else
            ChDo->ClimbDown(-climb * ChAtr->climbSpeedDown);
    } else if (ChAtr->isMove) {
        ChDo->Move(ChAtr->moveType, ChAtr->moveSpeed);
    } else {
        ChDo->stopWalking();
    }

    if (const float speed = Input::axis("Speed"); isBeyondDeadBand(speed)) ChAtr->stepMoveSpeed(speed);
}

void vok_zel_CharecterControllerVirtual::pollSlots() {
    // Relies on the digit keys having consecutive values: Digit1 selects slot 0 and the ninth key
    // slot 8.
    for (int slot = 0; slot < slotKeyCount; ++slot)
        if (Input::wasPressed(static_cast<Key>(static_cast<int>(Key::Digit1) + slot))) ChDo->selectSlot(slot);
    if (Input::isHeld("Weapons") && !isPressButton8) ChDo->selectNextSlot();
    if (Input::isHeld("DropDevice") || (Input::wasPressed("Weapons") && isPressButton8)) ChDo->DropWeapon();
}

void vok_zel_CharecterControllerVirtual::pollActions() {
    if (Input::isHeld("Reload")) reloadOrResetView();
    if (Input::wasPressed("Fire1")) ChDo->Attack0();
    if (Input::wasReleased("Fire1")) ChDo->Attack0Stop();
    // With button9 down these buttons belong to pollPosture() and to the use below, so one press
    // does not also attack.
    if (!isPressButton9) {
        if (Input::isHeld("Fire2")) ChDo->Attack2();
        if (Input::isHeld("Fire3")) ChDo->Attack4();
        if (Input::isHeld("Fire4")) ChDo->Attack6();
    }
    if (Input::isHeld("zoom")) ChType->swapZoom();
    if (Input::isHeld("Use") || (isPressButton9 && Input::isHeld("Fire4"))) setUse();
}

}  // namespace taltrove
