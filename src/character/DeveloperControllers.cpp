/*
 * Polls the keyboard every frame and turns held keys into calls on the character, its view and its
 * attributes. Keys are read as held, not as pressed, so a command repeats in each frame until its
 * key is let go. The direct controller brackets its commands between UpdateStartKey and
 * UpdateEndKey, and their order decides which of two conflicting keys prevails. The other two
 * components stand apart from it: one triggers death, revival and pain, the other only runs the
 * global set-up.
 */
#include "character/DeveloperControllers.h"

#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_CharecterType.h"
#include "core/QdGlbOptions.h"
#include "engine/input/Input.h"

namespace taltrove {
namespace {

// The digits do not match the values of the enum: key 2 draws the pistol, whose value is 5. With
// several keys held, setWeapon runs for each in this order.
constexpr std::pair<Key, vok_zel_WeaponsType> stanceKeys[] = {
    {Key::Digit0, vok_zel_WeaponsType::Unarmed}, {Key::Digit1, vok_zel_WeaponsType::H1Sword},
    {Key::Digit2, vok_zel_WeaponsType::Pistol},  {Key::Digit3, vok_zel_WeaponsType::Rifle},
    {Key::Digit4, vok_zel_WeaponsType::Bow},     {Key::N, vok_zel_WeaponsType::NoCombat},
};

/// The first key wins when both are held.
float keyAxis(Key positive, Key negative) {
    return Input::isHeld(positive) ? 1 : Input::isHeld(negative) ? -1 : 0;
}

}  // namespace

void vok_zel_CharecterControllerDirect::onFrame() {
    ChDo->UpdateStartKey();
    pollViewKeys();
    // A dead character still gets UpdateStartKey and the view keys, but no commands and no
    // UpdateEndKey.
    if (ChAtr->isDeath) return;

    pollMovement();
    pollStances();
    pollLookKeys(Key::W, Key::S, Key::D, Key::A);
    if (Input::isHeld(Key::Backspace)) resetView();
    pollAttacks();
    pollSpeedAndClimb();
    ChDo->UpdateEndKey();
}

void vok_zel_CharecterControllerDirect::pollMovement() {
    // Standing up comes first, so holding both keys ends in a crouch.
    if (Input::isHeld(Key::H)) ChDo->CrouchToStanding(false);
    if (Input::isHeld(Key::B)) ChDo->StandingToCrouch();

    float fullSpeed;
    // Left gives 1 in keyAxis, so the minus sign makes left -1 and right 1. The call also fills
    // moveType; fullSpeed is not read here.
    ChAtr->isMove =
        ChAtr->getMoveDirect(-keyAxis(Key::Left, Key::Right), keyAxis(Key::Up, Key::Down), ChAtr->moveType, fullSpeed);
    if (Input::isHeld(Key::J)) ChDo->rotateLeft(ChAtr->isMove);
    if (Input::isHeld(Key::K)) ChDo->rotateRight(ChAtr->isMove);
    ChDo->stopUnrenewedTurns();
    // Jumps before moving, so that Move already finds the character in the air and leaves root
    // motion off.
    if (Input::isHeld(Key::Space)) ChDo->Jump();
    if (ChAtr->isMove)
        ChDo->Move(ChAtr->moveType, ChAtr->moveSpeed);
    else
        ChDo->stopWalking();
}

void vok_zel_CharecterControllerDirect::pollStances() {
    for (const auto& [key, stance] : stanceKeys)
        if (Input::isHeld(key)) ChDo->setWeapon(stance);
    if (Input::isHeld(Key::M)) {
        ChDo->ResetWeapon();
        ChAtr->isNoIdle = true;
    }
}

void vok_zel_CharecterControllerDirect::pollAttacks() {
    if (Input::isHeld(Key::LeftCtrl)) ChDo->Attack0();
    if (Input::isHeld(Key::LeftAlt)) ChDo->Attack2();
    if (Input::isHeld(Key::LeftShift)) ChDo->Attack4();
    if (Input::isHeld(Key::RightCtrl)) ChDo->Attack6();
}

void vok_zel_CharecterControllerDirect::pollSpeedAndClimb() {
    ChAtr->stepMoveSpeed(keyAxis(Key::RightBracket, Key::LeftBracket));
    // Runs after the step, so the default speed wins when a bracket key is held too.
    if (Input::isHeld(Key::Backslash)) ChAtr->moveSpeed = ChAtr->DefaultMoveSpeed;
    if (const float zoom = keyAxis(Key::KeypadPlus, Key::KeypadMinus); zoom != 0) ChType->cameraZoom(zoom);
    if (Input::isHeld(Key::PageUp)) ChDo->ClimbUp(ChAtr->climbSpeedUp);
    if (Input::isHeld(Key::PageDown)) ChDo->ClimbDown(ChAtr->climbSpeedDown);
}

void vok_zel_CharecterControllerTest::onStart() {
    ChDo = get<vok_zel_CharecterDo>();
}

void vok_zel_CharecterControllerTest::onFrame() {
    if (!ChDo) return;
    if (Input::isHeld(Key::End)) ChDo->Death();
    if (Input::isHeld(Key::Home)) ChDo->newLife();
    if (Input::isHeld(Key::Insert)) ChDo->Pain();
}

void vok_zel_MakePlayerUI::onStart() {
    QdGlbOptions::Init();
}

}  // namespace taltrove
