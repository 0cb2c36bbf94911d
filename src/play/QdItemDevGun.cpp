/*
 * Drives a gun from the frame step: `DoUse` only pulls the trigger, and `onFrame` then fires,
 * spaces the shots and ends a reload. Shots and the aim mark both take their path from
 * `lineOfFire`, so they agree on where a bullet goes. That path starts at the barrel and is
 * corrected by what the first-person camera sees. One timer serves both firing and reloading,
 * which is why a reload stops the fire first.
 */
#include "play/QdItemDevGun.h"

#include <algorithm>

#include "character/vok_zel_CharecterType.h"
#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Log.h"
#include "engine/host/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Hooks.h"
#include "play/PlaySound.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemBullet.h"
#include "play/QdMenuManager.h"
#include "play/QdPCSlots.h"
#include "play/QdRuleReferee.h"

namespace taltrove {

namespace {

constexpr float longestReach = 2;  // metres from a shoulder to a muzzle
// Metres beyond the muzzle. A shot from the muzzle at anything nearer would leave sideways, and what stands beside the
// barrel or behind its end would be missed, so such a shot leaves along the eye's line.
constexpr float nearestSighted = 0.5f;

bool isAimMarkWanted() {
    // A player without a `ChType` still gets the mark; no player, an active main view camera or
    // the cinema type hides it.
    const QdCurPlaeyr* player = QdGlbOptions::CurPlayer.get();
    if (!player || QdMenuManager::isMainViewCamAct) return false;
    return !player->ChType || player->ChType->CharecterType != vok_zel_CharType::cinema;
}

}  // namespace

void QdItemDevGun::onEnable() {
    // Takes the present count as the baseline, so errors from the time the gun was disabled are
    // not blamed on it.
    knownSkippedSteps = Hooks::skippedSteps();
}

void QdItemDevGun::onStart() {
    animator = get<Animator>();
}

void QdItemDevGun::onFrame() {
    if (autoFire && CurNumShellInMagazine < 1) stopUse();
    if (autoFire) {
        // At most one shot leaves in a frame. With `DoUseSpeed` 4 the timer starts at 0.25; at 0.1
        // s a frame it reads 0.15, 0.05, then -0.05, so every third frame fires.
        if (Time_Reload <= 0) fireOneShot();
        Time_Reload -= Clock::delta();
    }
    if (!isReadyReLoad) {
        Time_Reload -= Clock::delta();
        if (Time_Reload <= 0) finishReload();
    }
    watchForErrors();
}

void QdItemDevGun::DoUse() {
    if (CurNumShellInMagazine <= 0) return;
    // A second call while the gun still fires acts as a release.
    if (autoFire) return stopUse();
    autoFire = true;
    // Clears what is left of the last interval, so the next `onFrame` fires at once.
    Time_Reload = 0;
    if (animator) {
        animator->setBool("Fire", true);
    } else {
        playClip(FireClipName);
    }
    playUseParticles();
    playSound(object(), UseAudioClip);
}

/// An automatic gun's clip, flash and sound last for as long as it fires; a single shot's end by themselves.
void QdItemDevGun::stopUse() {
    autoFire = false;
    if (!isAutoRepeatDoUse) return;
    if (animator) {
        animator->setBool("Fire", false);
    } else if (!FireClipName.empty()) {
        finishClip();
    }
    if (AudioSource* source = get<AudioSource>(); source && UseAudioClip && QdGlbOptions::isAudioPlay) source->stop();
    stopUseParticles();
}

void QdItemDevGun::fireOneShot() {
    Time_Reload = 1 / DoUseSpeed;
    // Releases the trigger of a single-shot gun after this shot, while an automatic one goes on.
    autoFire = isAutoRepeatDoUse;
    --CurNumShellInMagazine;
    if (QdGlbOptions::CurPlayer) QdGlbOptions::CurPlayer->addScope(0);
    launchBullet();
}

void QdItemDevGun::launchBullet() {
    if (!Bullet || !BulletStart) return;
    const Vec3 muzzle = BulletStart->position();
    const Ray line = lineOfFire();
    // The turn from barrel to line of fire goes on top of the gun's own rotation, so the bullet
    // points along its path even when the sight bends the shot away from the barrel.
    const Quat sighting = turnBetween(BulletStart->forward(), line.direction);
    SceneObject& shot = Bullet->copy(muzzle, sighting * transform().rotation() * fromEuler(bulitStartRotate));
    for (const float lifetime : {BulletLiveTime, DoUseLiveTime})
        if (lifetime > 0) shot.destroy(lifetime);

    if (QdItemBullet* bullet = shot.get<QdItemBullet>()) {
        bullet->SetStartPosition(muzzle, PlayerObj ? PlayerObj->get<QdCurPlaeyr>() : nullptr,
                                 QdMenuManager::isZoom ? QdGlbOptions::curZoom : 1);
        // Must follow `SetStartPosition`, which sets this to the muzzle. The first trace then
        // begins at the line's origin and finds what stands between it and the muzzle, while
        // `startPosition` stays at the muzzle for the scoring distance.
        bullet->prevPosition = line.origin;
    }
    if (RigidBody* body = shot.get<RigidBody>()) body->addForce(line.direction * StartForce);
}

Ray QdItemDevGun::lineOfFire() const {
    const Ray alongBarrel = lineThroughMuzzle(BulletStart->forward());
    // Looks from the eye towards the point that the barrel would hit; a hit on the way is what the
    // player really sees there.
    const std::optional<Vec3> sighted = firstSeenTowards(endOf(alongBarrel));
    if (!sighted) return alongBarrel;
    const Vec3 way = *sighted - BulletStart->position();
    // The dot product is the distance ahead of the muzzle along the barrel. Something seen 3 m
    // ahead is shot from the muzzle; at 0.2 m, or behind the muzzle, the line starts at the eye.
    if (dot(way, alongBarrel.direction) >= nearestSighted) return lineThroughMuzzle(normalized(way));
    const Vec3 eye = QdMenuManager::MainFPCCam->transform().position();
    const Vec3 look = *sighted - eye;
    // A zero vector has no direction to normalize, so the barrel's line is kept.
    return lengthSquared(look) > 0 ? Ray{eye, normalized(look)} : alongBarrel;
}

Ray QdItemDevGun::lineThroughMuzzle(Vec3 direction) const {
    const Ray fromMuzzle{BulletStart->position(), direction};
    const Collider* shooter = PlayerObj ? PlayerObj->get<Collider>() : nullptr;
    const Vec3 level = projectOnPlane(direction, axis::up);
    // A line straight up or down has no level part, and the division below would be by zero.
    if (!shooter || level == Vec3{0}) return fromMuzzle;
    // Finds how far back along the line the shooter's centre lies, measured level. For a barrel
    // raised 60 degrees the level part is 0.5 long; a muzzle 0.6 m ahead of the centre gives 0.3 /
    // 0.25, so the line starts 1.2 m back. A muzzle behind the centre gives a negative value,
    // clamped to 0.
    const float pastShooter = dot(fromMuzzle.origin - shooter->bounds().center(), level) / lengthSquared(level);
    return {fromMuzzle.at(-std::clamp(pastShooter, 0.0f, longestReach)), direction};
}

Vec3 QdItemDevGun::endOf(const Ray& line) const {
    const SceneObject* own = PlayerObj ? PlayerObj.get() : &object();
    const std::optional<RayHit> hit = Physics::castRay(line, Physics::unlimited, {.ignoring = own});
    // A miss counts `ForceDistans` from the muzzle, not from the line's origin, which may lie
    // further back or at the eye.
    return hit ? hit->point : BulletStart->position() + line.direction * ForceDistans;
}

std::optional<Vec3> QdItemDevGun::firstSeenTowards(Vec3 point) const {
    const auto* view = PlayerObj ? PlayerObj->get<vok_zel_CharecterType>() : nullptr;
    // `lineOfFire` uses the camera unchecked after a result, and relies on this test for it.
    if (!view || !view->isInFirstView() || !QdMenuManager::MainFPCCam) return std::nullopt;
    const Vec3 eye = QdMenuManager::MainFPCCam->transform().position();
    const std::optional<RayHit> hit = Physics::castLine(eye, point, {.ignoring = PlayerObj.get()});
    return hit ? std::optional{hit->point} : std::nullopt;
}

void QdItemDevGun::ReLoad() {
    // If the trigger stayed pulled, `onFrame` would fire during the reload and count the shared
    // timer down twice a frame.
    stopUse();
    // An empty reserve leaves the rounds in the magazine as they are.
    if (CurNumShell <= 0) return;
    if (QdRuleReferee::me1) QdRuleReferee::me1->discardRounds(CurNumShellInMagazine);
    // With room for 30, 12 left and 50 in reserve, the 12 are discarded, 30 go in and 20 remain. A
    // reserve of 18 gives a magazine of 18 and leaves 0.
    CurNumShellInMagazine = std::min(CurNumShell, NumShellInMagazine);
    CurNumShell -= CurNumShellInMagazine;

    isReadyReLoad = false;
    Time_Reload = ReLoadMagazinTime;
    playSound(object(), ReLoadAudioClip);
    if (animator) {
        animator->setBool("ReLoad", true);
    } else {
        playClip(ReloadClipName);
    }
}

void QdItemDevGun::finishReload() {
    isReadyReLoad = true;
    if (animator) animator->setBool("ReLoad", false);
}

std::string QdItemDevGun::GetUseInfo() const {
    return QdLocale::format(IDsInfo::INF_DEV_GUN, CurNumShell, MaxNumShell, CurNumShellInMagazine, NumShellInMagazine);
}

Vec3 QdItemDevGun::findAimPoint() const {
    return BulletStart ? endOf(lineOfFire()) : aimPos;
}

void QdItemDevGun::setAim() {
    if (!BulletStart || !isAimMarkWanted()) return;
    // Stored before the menu and camera are checked, so `aimPos` is kept current even when no mark
    // can be drawn.
    aimPos = findAimPoint();

    if (!QdMenuManager::me1 || !QdMenuManager::MainFPCCam) return;
    const Vec2 mark = Screen::flipped(Vec2{QdMenuManager::MainFPCCam->worldToScreenPoint(aimPos)});
    QdMenuManager::me1->setAim(mark.x, mark.y);
}

/// A step that ended in an error may have left the gun half way into the hand; the slots then seat it again.
void QdItemDevGun::watchForErrors() {
    // The exchange stores the new count while comparing the old one, so each rise is handled once.
    if (std::exchange(knownSkippedSteps, Hooks::skippedSteps()) == Hooks::skippedSteps()) return;
    Log::warning("{} catch exseption.", name());
    const QdCurPlaeyr* player = QdGlbOptions::CurPlayer.get();
    if (player && player->m_Slots) player->m_Slots->RestorGObj = object();
}

}  // namespace taltrove
