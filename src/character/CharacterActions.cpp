// Attacks, reload, use, pain, death and weapon stances of vok_zel_CharecterDo.

#include "character/CharacterParameters.h"
#include "character/ControlFeel.h"
#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_CharecterType.h"
#include "core/QdGlbOptions.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "play/QdItemDevA.h"
#include "play/QdPCSlots.h"

namespace taltrove {
namespace {

using Stance = vok_zel_WeaponsType;

// An interval is the least time between two accepted requests, and a lifetime is how long the
// state lasts before its stop method may end it. Pain uses one value for both.
constexpr float reloadInterval = 0.9f, reloadLifetime = 1.1f;
constexpr float useInterval = 0.3f, useLifetime = 0.4f;
constexpr float painLifetime = 0.4f;
constexpr float slotInterval = 0.3f;
constexpr float useRayReach = 1000;
constexpr int deathCount = 3;

}  // namespace

void vok_zel_CharecterDo::takeSelectedDevice() {
    // Without slots the object in hand stays as it was, and only its device is looked up again.
    if (Slots) curDevInHand = Slots->getSelectObject();
    curDevA = curDevInHand ? curDevInHand->get<QdItemDevA>() : nullptr;
}

void vok_zel_CharecterDo::Attack0() {
    takeSelectedDevice();
    // A device gives its rate in uses a second, so a `DoUseSpeed` of 4 makes the interval 0.25
    // seconds. Bare hands use the character's own interval.
    Attack0(ChAtr->attackSpeed0, curDevA ? 1 / curDevA->DoUseSpeed : ChAtr->attackTemp0, ChAtr->isMove);
}

void vok_zel_CharecterDo::Attack0(float AttackSpeed, float AttackTemp, bool isMove) {
    if (isAttacking || secondsSince(startAttackTime0) < AttackTemp) return;
    if (curDevA) {
        // An empty magazine ends it before anything is marked as begun, so no animation plays and
        // the interval doesn't start.
        if (curDevA->takesAmmunition() && curDevA->CurNumShellInMagazine < 1) return;
        curDevA->DoUse();
    }

    beginAttack(0, AttackSpeed, startAttackTime0);
    const bool holdsRifle = curWeaponType == Stance::Rifle;
    const bool holdsPistol = curWeaponType == Stance::Pistol;
    // A rifle is fired on the move in any posture, a pistol only when not crouching. Such a shot
    // sets flags in place of the standing strike's trigger, so the legs aren't told to idle.
    const bool isOnRun = isMove && (holdsRifle || (holdsPistol && !ChAtr->isCrouch));
    animator->setBool(parameter::attackOnRun, isOnRun);
    if (isOnRun)
        ChAtr->isAttackOnRun = ChAtr->isAttackinOnRun = true;
    else
        strikeStanding();
    if (!holdsRifle && !holdsPistol) playAttackSound(0);
}

void vok_zel_CharecterDo::Attack2() {
    Attack2(ChAtr->attackSpeed2, ChAtr->attackTemp2, ChAtr->isMove);
}

void vok_zel_CharecterDo::Attack2(float AttackSpeed, float AttackTemp, bool isMove) {
    if (isMove && !ChAtr->isCrouch) ChAtr->isAttackOnRun = true;
    // The strike itself is a standing one, so the animator must not keep the flag of an earlier
    // shot on the run.
    if (beginMeleeAttack(2, AttackSpeed, AttackTemp, startAttackTime2))
        animator->setBool(parameter::attackOnRun, false);
}

void vok_zel_CharecterDo::Attack4() {
    Attack4(ChAtr->attackSpeed4, ChAtr->attackTemp4);
}

void vok_zel_CharecterDo::Attack4(float AttackSpeed, float AttackTemp) {
    beginMeleeAttack(4, AttackSpeed, AttackTemp, startAttackTime4);
}

void vok_zel_CharecterDo::Attack6() {
    Attack6(ChAtr->attackSpeed6, ChAtr->attackTemp6);
}

void vok_zel_CharecterDo::Attack6(float AttackSpeed, float AttackTemp) {
    // Root motion is switched on only once the attack has been accepted; a refused one leaves the
    // animator as it was.
    if (beginMeleeAttack(6, AttackSpeed, AttackTemp, startAttackTime6)) animator->hasRootMotion = true;
}

bool vok_zel_CharecterDo::beginMeleeAttack(int kind, float speed, float interval, float& startTime) {
    if (ChAtr->isCrouch) return false;
    // Comes before the test of the interval, so a request that is too early still counts as
    // activity. A crouching character doesn't get this far.
    markBusy();
    if (isAttacking || secondsSince(startTime) < interval) return false;
    beginAttack(kind, speed, startTime);
    strikeStanding();
    playAttackSound(kind);
    return true;
}

void vok_zel_CharecterDo::beginAttack(int kind, float speed, float& startTime) {
    markBusy();
    isAttacking = true;
    isAttackingEnd = false;
    // Two clocks start together: `startTime` is the one of this kind of attack and spaces its
    // repeats, while `startAttackTime` is shared by all kinds and feeds the timeout in
    // `updateAttack`.
    startAttackTime = startTime = Clock::now();
    animator->speed = speed;
    animator->setInt(parameter::attackKind, kind);
}

void vok_zel_CharecterDo::strikeStanding() {
    animator->setTrigger(parameter::attackTrigger);
    animator->setBool(parameter::idling, true);
}

void vok_zel_CharecterDo::playAttackSound(int kind) {
    using Sound = vok_zel_AudioIDsWeaponType;
    const int first = vok_zel_AudioLib::getClipNumWeaponType(ChAtr->isWalk ? Sound::Fire0_Idle : Sound::Fire0);
    stopSound();  // a running step would swallow it
    // Kinds are even numbers and the clips follow one another, so kinds 0, 2, 4 and 6 play the
    // first clip and the three after it.
    if (ChAudioLib) ChAudioLib->Play(static_cast<Sound>(first + kind / 2));
}

void vok_zel_CharecterDo::Attack0Stop() {
    // Looked up again so that `stopUse` reaches the device that is selected now. Both pointers are
    // cleared at the end, and the next attack fetches them anew.
    takeSelectedDevice();
    if (curDevA) curDevA->stopUse();
    isAttacking = false;
    AttackOnRunStop();
    AttackStop();
    curDevInHand = nullptr;
    curDevA = nullptr;
}

void vok_zel_CharecterDo::AttackStop() {
    isAttackingEnd = true;
    if (Slots) Slots->setInHand();
}

void vok_zel_CharecterDo::AttackOnRunStop() {
    animator->setBool(parameter::attackOnRun, false);
    ChAtr->isAttackOnRun = ChAtr->isAttackinOnRun = false;
    stopSound();
}

void vok_zel_CharecterDo::updateAttack() {
    // Ends an attack that nobody stopped. `isAttackingEnd`, cleared by `beginAttack` and set by
    // `AttackStop`, makes the line below act once for each attack and not in every frame.
    if (secondsSince(startAttackTime) > AttackTimeOut) isAttacking = false;
    if (!isAttacking && !isAttackingEnd) AttackStop();
}

void vok_zel_CharecterDo::reload() {
    QdItemDevA* device = Slots ? Slots->getSelectDevice() : nullptr;
    // A device that takes no ammunition may always reload; one that does needs shells left outside
    // its magazine count.
    if (!device || (device->takesAmmunition() && device->CurNumShell <= 0)) return;
    if (!acceptAfter(reloadInterval, startReloadTime)) return;
    ChType->setZoom(false);
    isReload = true;
    animator->setInt(parameter::reloadType, ChAtr->ReloadType);
    device->ReLoad();
}

void vok_zel_CharecterDo::reloadStop() {
    if (secondsSince(startReloadTime) <= reloadLifetime) return;
    isReload = false;
    animator->setInt(parameter::reloadType, 0);
    stopSound();
}

void vok_zel_CharecterDo::use() {
    // A selected object has precedence, even if it can't be used: the ray ahead is tried only when
    // nothing is selected. The distance is tested only for the ray's target.
    const SceneObject* aimedAt = QdGlbOptions::GobjForSelect.get();
    QdItemUse* target = aimedAt ? aimedAt->get<QdItemUse>() : getUseTypeInForward();
    if (!target || !target->isDo() || !acceptAfter(useInterval, startUseTime)) return;
    // Type 0 means a use without a gesture: the object is used, but the character enters no use
    // state.
    if (target->UseTypeForCharacter != 0) {
        isUse = true;
        animator->setInt(parameter::useType, target->UseTypeForCharacter);
    }
    target->DoUsage(&object());
}

QdItemUse* vok_zel_CharecterDo::getUseTypeInForward() const {
    if (!ChType->currentCameraPivot) return nullptr;
    // The ray starts at the camera's pivot but follows the body's forward direction, not the
    // camera's. Only the first thing hit counts, so an object behind a wall is out of reach.
    const Ray ahead{ChType->currentCameraPivot->position(), transform().forward()};
    const auto hit = Physics::castRay(ahead, useRayReach, {.ignoring = &object()});
    QdItemUse* target = hit && hit->object() ? hit->object()->get<QdItemUse>() : nullptr;
    // The reach is the target's own, scaled: a `UseDistans` of 2 at a `curUseZoom` of 1.5 allows
    // 3.
    return target && hit->distance <= target->UseDistans * QdGlbOptions::curUseZoom ? target : nullptr;
}

void vok_zel_CharecterDo::useStop() {
    if (secondsSince(startUseTime) <= useLifetime) return;
    isUse = false;
    animator->setInt(parameter::useType, 0);
}

void vok_zel_CharecterDo::Pain() {
    if (!acceptAfter(painLifetime, startPainTime)) return;
    isPain = true;
    animator->setInt(parameter::painType, 1);
    playSound(vok_zel_AudioIDs::Hit1);
}

void vok_zel_CharecterDo::PainStop() {
    if (secondsSince(startPainTime) <= painLifetime) return;
    isPain = false;
    animator->setInt(parameter::painType, 0);
    stopSound();
}

void vok_zel_CharecterDo::Death() {
    ChAtr->isDeath = true;
    // Drawn from 1 upwards, as 0 tells the animator that the character lives; `newLife` sets that
    // again.
    Death(Random::shared().integer(1, deathCount + 1));
}

// Only picks the animation. `isDeath` is set by the overload without a number.
void vok_zel_CharecterDo::Death(int numDeath) {
    animator->setInt(parameter::death, numDeath);
    animator->hasRootMotion = false;
}

void vok_zel_CharecterDo::newLife() {
    ChAtr->isDeath = false;
    animator->setInt(parameter::death, 0);
    animator->setBool(parameter::idling, true);
}

void vok_zel_CharecterDo::setWeapon(vok_zel_WeaponsType WType) {
    markBusy();
    curWeaponType = WType;
    ChAtr->isWalk = WType == Stance::NoCombat;
    // `NoCombat` is the walk stance and is not remembered as the last weapon, so that
    // `ResetWeapon` can return to the stance held before it.
    if (ChAtr->isWalk) {
        if (Slots) Slots->deSelectSlot();
        ChType->setZoom(false);
    } else {
        LastWeaponType = WType;
    }
    animator->setBool(parameter::nonCombat, ChAtr->isWalk);
    animator->setInt(parameter::weaponState, static_cast<int>(WType));
}

void vok_zel_CharecterDo::setWeapon(QdItemUse::TypeWeapon qdWType) {
    setWeapon(cvtWeaponType(qdWType));
}

vok_zel_WeaponsType vok_zel_CharecterDo::cvtWeaponType(QdItemUse::TypeWeapon qdWType) {
    switch (qdWType) {
        using enum QdItemUse::TypeWeapon;
        case unNone:
        case Spear: return Stance::Unarmed;
        case Sword_1H: return Stance::H1Sword;
        case Bow: return Stance::Bow;
        case Pistol: return Stance::Pistol;
        case Rifle: return Stance::Rifle;
        // Any other type puts the character into the walk stance, which also deselects its slot.
        default: return Stance::NoCombat;
    }
}

void vok_zel_CharecterDo::ResetWeapon() {
    // Sets the field alone, without telling the animator or leaving the walk stance; the rest is
    // left to the slots selected below.
    curWeaponType = LastWeaponType;
    if (!Slots) return;
    Slots->restorLastSelectSlot();
    if (Slots->getSelectSlot() < 0) Slots->selectSlot(0);  // it has never held a slot, and could otherwise never run
}

void vok_zel_CharecterDo::DropWeapon() {
    if (Slots) Slots->ReMoveCurSelect();
}

void vok_zel_CharecterDo::selectSlot(int slotNum) {
    if (Slots) Slots->selectSlot(slotNum);
}

void vok_zel_CharecterDo::selectNextSlot() {
    if (!Slots || !acceptAfter(slotInterval, startChangeSlot)) return;
    const int next = Slots->getSelectSlot() + 1;
    // Wraps round: of 4 slots, 3 is followed by 0. No selection, -1, leads to 0 as well.
    Slots->selectSlot(next < Slots->getNumSlots() ? next : 0);
}

}  // namespace taltrove
