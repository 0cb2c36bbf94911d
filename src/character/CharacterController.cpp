/*
 * Turns keys and view requests into calls on the character's parts, which it looks up on its own
 * object as it wakes. Vertical look passes through two of them: the view takes the step first, and
 * its resulting angle then becomes the aim. The polling methods do nothing by themselves and wait
 * for a derived controller to call them.
 */
#include "character/CharacterController.h"

#include "character/ControlFeel.h"
#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_CharecterType.h"
#include "engine/input/Input.h"

namespace taltrove {

void CharacterController::onWake() {
    ChDo = get<vok_zel_CharecterDo>();
    ChType = get<vok_zel_CharecterType>();
    ChAtr = get<vok_zel_CharecterControllerAttribute>();
}

void CharacterController::onStart() {
    ChDo->ResetWeapon();
}

void CharacterController::lookUp(float steps) {
    ChType->setVerticalCameraStep(ChType->evenVerticalStep(steps));
    ChDo->SetVerticalAngle(ChType->verticalAngle);
}

void CharacterController::reloadOrResetView() {
    // In the walk stance no weapon is out, so the same request is free to serve the view.
    if (!ChAtr->isWalk) return ChDo->reload();
    ChAtr->moveSpeed = ChAtr->DefaultMoveSpeed;
    resetView();
}

void CharacterController::resetView() {
    ChType->ResetCameraAngle();
    ChDo->SetVerticalAngle(0);
}

void CharacterController::pollViewKeys() {
    // With several keys held the last call stands: C wins over T, and T over F.
    if (Input::isHeld(Key::F)) ChType->setType(vok_zel_CharType::first);
    if (Input::isHeld(Key::T)) ChType->setType(vok_zel_CharType::third);
    if (Input::isHeld(Key::C)) ChType->setType(vok_zel_CharType::cinema);
}

void CharacterController::pollLookKeys(Key up, Key down, Key left, Key right) {
    if (Input::isHeld(left)) ChType->setGorizontCameraStep(-frameShare());
    if (Input::isHeld(right)) ChType->setGorizontCameraStep(frameShare());
    if (Input::isHeld(up)) lookUp(frameShare());
    if (Input::isHeld(down)) lookUp(-frameShare());
}

}  // namespace taltrove
