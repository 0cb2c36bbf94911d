/*
 * Ties a character's action flags to its animator states: entering a state looks up the action
 * layer through the animator, and leaving it clears the matching flag or finishes the climb. The
 * rifle hook works differently, turning the held gun on each update.
 */
#include "character/StateHooks.h"

#include "character/CharacterParameters.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_CharecterType.h"
#include "engine/animation/Animator.h"
#include "play/QdItemDevGun.h"
#include "play/QdPCSlots.h"

namespace taltrove {

void ActionHook::onEnter(Animator& animator) {
    ChDo = animator.get<vok_zel_CharecterDo>();
}

void vok_zel_AttackChek::onExit(Animator&) {
    if (ChDo) ChDo->isAttacking = false;
}

void vok_zel_ClimbChek::onExit(Animator&) {
    if (ChDo) ChDo->finishClimbEnding();
}

void vok_zel_PainChek::onEnter(Animator& animator) {
    // The base call fills `ChDo`; without it onExit() could not clear `isPain`.
    ActionHook::onEnter(animator);
    animator.setInt(parameter::painType, 0);
}

void vok_zel_PainChek::onExit(Animator&) {
    if (ChDo) ChDo->isPain = false;
}

void vok_zel_ReloadChek::onEnter(Animator& animator) {
    ActionHook::onEnter(animator);
    animator.setInt(parameter::reloadType, 0);
}

void vok_zel_ReloadChek::onExit(Animator&) {
    if (ChDo) ChDo->isReload = false;
}

void vok_zel_UseChek::onEnter(Animator& animator) {
    ActionHook::onEnter(animator);
    animator.setInt(parameter::useType, 0);
}

void vok_zel_UseChek::onExit(Animator&) {
    if (ChDo) ChDo->isUse = false;
}

void vok_zel_RifleChek::onEnter(Animator& animator) {
    ChType = animator.get<vok_zel_CharecterType>();
    QdSlots = animator.get<QdPCSlots>();
}

void vok_zel_RifleChek::onUpdate(Animator&) {
    constexpr float aligned = 0.0001f;
    const SceneObject* held = QdSlots ? QdSlots->getSelectObject() : nullptr;
    // Looked up anew on each update, so a change of the selected item takes effect at once.
    QdDevA = held ? held->get<QdItemDevGun>() : nullptr;
    if (!QdDevA || QdDevA->TypeWeapon != QdItemUse::TypeWeapon::Rifle || !QdDevA->BulletStart) return;
    if (!ChType || !ChType->RightHandWeponPoint || !ChType->LeftHandWeponPoint) return;

    const Vec3 rightHand = ChType->RightHandWeponPoint->position();
    const Vec3 toMuzzle = QdDevA->BulletStart->position() - rightHand;
    const Vec3 toLeftHand = ChType->LeftHandWeponPoint->position() - rightHand;
    const Vec3 axis = cross(toMuzzle, toLeftHand);
    // Parallel lines, or a point lying on the right hand, give no usable axis to turn about.
    if (length(axis) < aligned) return;
    // Both arguments scale with the two lengths, so no normalising is needed: (0,0,1) and (1,0,1)
    // give atan2(1, 1), or 45 degrees.
    const float angle = degrees(std::atan2(length(axis), dot(toMuzzle, toLeftHand)));
    QdDevA->transform().orbit(rightHand, normalized(axis), angle);
}

}  // namespace taltrove
