/*
 * Keeps a character's body, animator and sounds in step with its actions. Each frame measures the
 * floor, advances the climb, attack and airborne states, and then derives root motion, drag,
 * gravity and wall speed from them. A controller puts its input between UpdateStartKey() and
 * UpdateEndKey(), which share flags in the attribute component: an action not renewed in between
 * is ended. A character that is on display skips all this and is held in place.
 */
#include "character/vok_zel_CharecterDo.h"

#include "character/CharacterParameters.h"
#include "character/ClimbProbes.h"
#include "character/ControlFeel.h"
#include "character/Footing.h"
#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterType.h"
#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "play/QdPCSlots.h"

namespace taltrove {

void vok_zel_CharecterDo::onWake() {
    animator = object().getBelow<Animator>();
    rbody = get<RigidBody>();
    curCollider = get<CapsuleCollider>();
    ChAtr = get<vok_zel_CharecterControllerAttribute>();
    ChType = get<vok_zel_CharecterType>();
    Slots = get<QdPCSlots>();
    footing = get<Footing>();
    if (!ChAudioLib) ChAudioLib = get<vok_zel_AudioLib>();

    animator->hasRootMotion = true;
    // Kept because updateBody() sets the drag to 0 in the air and needs this value to restore it.
    moveDrag = rbody->drag;
    if (!ChAtr->isCrouch) {  // the copy of a crouching character keeps the standing size of its original
        curColliderHeight = curCollider->height();
        curColliderCenter = curCollider->center();
    }
}

void vok_zel_CharecterDo::onStart() {
    rotateSpeed = QdGlbOptions::rotateSpeed;
}

void vok_zel_CharecterDo::onFrame() {
    if (isOnDisplay()) return standOnDisplay();

    animator->setBool(parameter::controlled, ChType->isPlayer());
    measureFloor();
    updateClimbEnding();
    updateAttack();
    updateAirborne();
    updateBody();
    if (isNeadRotateUp && (ClimbType == climbType::none || ClimbType == climbType::overTheTop)) standUpright();
    if (isPain) PainStop();
    if (isUse) useStop();
    if (isReload) reloadStop();
    UpControl();
}

void vok_zel_CharecterDo::onContact(const Contact& contact) {
    if (isJumping && contact.kind == Contact::Kind::Collision) stopJump();
}

bool vok_zel_CharecterDo::isOnDisplay() const {
    const SceneObject* held = QdEditorGUI::GobjForSet.get();
    // A disabled body or collider counts as display, and so does being part of the object that the
    // editor is holding.
    return !rbody->isEnabled() || !curCollider->isEnabled() || (held && transform().isWithin(held->transform()));
}

void vok_zel_CharecterDo::standOnDisplay() {
    footing->hold();
    animator->hasRootMotion = false;
    animator->setBool(parameter::falling, isFalling = false);
}

void vok_zel_CharecterDo::updateBody() {
    const bool isWalking = !isJumping && !isOnWall() && isOnFloor();
    animator->hasRootMotion = isWalking;
    rbody->drag = isWalking || isOnWall() ? moveDrag : 0;
    // Equality means gravity is in the wrong state: on a wall with gravity on, true == true
    // switches it off. The setter is thus called only on a change.
    if (rbody->usesGravity() == isOnWall()) rbody->setUseGravity(!isOnWall());

    // A zero `ClimbStopPos` counts as not set, so the footing is not held for it.
    if (isClimbEnding && ClimbStopPos != Vec3{0})
        footing->hold();
    else if (!isWalking)
        footing->release();
    if (!isOnWall()) return;
    animator->speed = isClimbEnding ? 1 : std::abs(wallSpeed);  // the climbing clips cover a metre a second
    // The speed is used up here, so a climb that is not renewed leaves the character hanging
    // still. The animator has to read it first.
    rbody->setVelocity(axis::up * std::exchange(wallSpeed, 0.f));
}

void vok_zel_CharecterDo::UpdateStartKey() {
    ChAtr->isNoIdle = ChAtr->isAttackOnRun = ChAtr->isMove = ChAtr->isRotateLeft = ChAtr->isRotateRight = false;
}

void vok_zel_CharecterDo::UpdateEndKey() {
    // An ending climb is left alone, as it finishes by its own steps.
    if (!ChAtr->isClimb && ChAtr->isClimbing && !isClimbEnding) ClimbStop();
    if (!ChAtr->isAttackOnRun && ChAtr->isAttackinOnRun) AttackOnRunStop();
    if (!ChAtr->isNoIdle) Idling();
}

void vok_zel_CharecterDo::Idling() {
    ChAtr->isNoIdle = false;
    stopWalking();
    stopSound();
}

void vok_zel_CharecterDo::stopWalking() {
    animator->speed = ChAtr->DefaultSpeed;
    animator->setBool(parameter::idling, true);
}

void vok_zel_CharecterDo::standStill() {
    Attack0Stop();
    // Clears the turn flags first, so that stopUnrenewedTurns() finds none renewed.
    UpdateStartKey();
    stopUnrenewedTurns();
    Idling();
}

void vok_zel_CharecterDo::markBusy() {
    ChAtr->isNoIdle = true;
}

void vok_zel_CharecterDo::playSound(vok_zel_AudioIDs sound) {
    if (ChAudioLib) ChAudioLib->Play(sound);
}

void vok_zel_CharecterDo::stopSound() {
    if (ChAudioLib) ChAudioLib->Stop();
}

}  // namespace taltrove
