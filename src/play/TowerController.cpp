/*
 * Runs a turret's frame: it sweeps or hunts, then coolDown decides whether the next launch is
 * allowed. Both modes launch through Fire, which spends the supply and starts the cool-down by
 * clearing allowFire and noting fireTime. Times are kept as clock readings, so setPause shifts
 * them on resuming, while the save string holds spans that can be turned back into readings later.
 */
#include "play/TowerController.h"

#include <algorithm>

#include "core/QdGlbOptions.h"
#include "core/SaveString.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Clock.h"
#include "location/QdItem.h"
#include "play/QdItemDisruption.h"
#include "play/QdRuleReferee.h"

namespace taltrove {

namespace {

constexpr int mostProjectiles = 100000;  // that a file can ask for

}  // namespace

void TowerController::onStart() {
    // Here -1 means not yet filled, so a restored count is kept. A turret that ran out also stands
    // at -1, and isStopFire keeps it from being refilled.
    if (CurNumBullets == -1 && !isStopFire) CurNumBullets = numBullets;
    if (StartTime < 0) StartTime = Clock::now();
    // An endless supply stands for one lasting target; a limited one is counted in advance.
    if (QdRuleReferee::me1 && !isStopFire)
        QdRuleReferee::me1->addTarget(hasEndlessSupply() ? 1 : std::max(CurNumBullets, 0));

    if (towerGun) towerGun->setLocalEuler({SectorAngleXMax, 0, 0});
    curAngleY = towerHead ? towerHead->localEuler().y : 0;
    // The sector is centred on the heading the head was placed with: 90 with a half width of 30
    // gives 60 to 120.
    SectorAngleYMin = curAngleY - SectorAngleY;
    SectorAngleYMax = curAngleY + SectorAngleY;
}

void TowerController::onFrame() {
    if (QdGlbOptions::isEditorGame() || !towerHead || !towerGun || !towerShootGun) return;
    if (isFindEnemy) {
        hunt();
    } else {
        sweep();
    }
    coolDown();
}

void TowerController::sweep() {
    setNextSectorPosition();
    // The head goes on sweeping during a pause and during the start delay; the launch alone waits.
    if (isPause || !allowFire || Clock::now() - StartTime <= StartTimeOut) return;
    Fire(TbulletSpeed == TbulletSpeedMax ? TbulletSpeed : Random::shared().range(TbulletSpeed, TbulletSpeedMax));
}

void TowerController::setNextSectorPosition() {
    if (isStopFire) return;
    curAngleY += directRotateY * Clock::delta() * rotationSpeed / 2;
    // The direction is set rather than flipped, so several frames beyond the edge cannot make it
    // jitter. The angle may overshoot, but the head is held to the sector.
    if (curAngleY > SectorAngleYMax) directRotateY = -1;
    if (curAngleY < SectorAngleYMin) directRotateY = 1;
    const float heading = std::max(std::min(curAngleY, SectorAngleYMax), SectorAngleYMin);
    towerHead->setLocalEuler({0, heading, 0});
}

void TowerController::coolDown() {
    // A fireTime of 0 means that no cool-down is running.
    if (isPause || fireTime == 0 || Clock::now() - fireTime < fireRate) return;
    allowFire = true;
    fireTime = 0;
}

void TowerController::Fire(float pBulletSpeed) {
    if (isStopFire) return;
    // With one projectile left the count drops to 0 and it is launched; the next call reaches -1,
    // puts out the fuze and ends firing.
    if (!hasEndlessSupply() && --CurNumBullets < 0) {
        isStopFire = true;
        if (fuzeGun) fuzeGun->object().setActive(false);
        return;
    }
    allowFire = false;
    fireTime = Clock::now();
    launchProjectile(pBulletSpeed);
    if (AudioSource* report = get<AudioSource>(); report && report->clip) report->play();
    if (ParticleEmitter* smoke = towerShootGun ? towerShootGun->object().get<ParticleEmitter>() : nullptr)
        smoke->play();
}

void TowerController::launchProjectile(float speed) {
    if (!Tbullet || !towerGun || !towerShootGun) return;
    SceneObject& ball =
        Tbullet->copy(towerShootGun->position(), turnBetween(Tbullet->transform().forward(), towerGun->forward()));
    // The template's size follows the turret's own x scale.
    ball.transform().setLocalScale(ball.transform().localScale() * transform().localScale().x);
    if (QdItemDisruption* target = ball.get<QdItemDisruption>()) {
        // onStart has already given the referee its count of targets. The second flag is set for a
        // limited supply, where each projectile was counted.
        target->isInfoRefere = false;
        target->isInfoRefereOnDelete = !hasEndlessSupply();
    }
    if (RigidBody* body = ball.get<RigidBody>()) body->setVelocity(towerShootGun->forward() * speed);
    if (BulletDestroyTime <= 0) return;
    // The item takes a clock reading, whereas destroy takes the span itself.
    if (QdItem* item = ball.get<QdItem>()) item->DestroyTime = Clock::now() + BulletDestroyTime;
    ball.destroy(BulletDestroyTime);
}

void TowerController::setPause(bool IsPause) {
    if (isStopFire) return;
    if (fuzeGun) fuzeGun->object().setActive(!IsPause);
    // The fuze is set before this return, so it matches even when the state stays the same. A
    // repeated pause must not move pauseTime.
    if (std::exchange(isPause, IsPause) == IsPause) return;
    if (IsPause) {
        pauseTime = Clock::now();
        return;
    }
    const float paused = Clock::now() - pauseTime;
    // A launch at 10 with a pause from 12 to 20 becomes 18, so 2 seconds have still passed since
    // it.
    if (fireTime != 0) fireTime += paused;
    if (StartTime >= 0) StartTime += paused;
}

std::string TowerController::ToSaveString() const {
    // During a pause time stands still at pauseTime, so the spans saved do not grow.
    const float now = isPause ? pauseTime : Clock::now();
    const bool isRunning = !QdGlbOptions::isEditorGame() && StartTime >= 0;
    // What is left of the start delay is stored: 4 seconds into a delay of 10 gives 6. Before the
    // start, or in the editor, it is the whole delay.
    const float delay = isRunning ? std::clamp(StartTimeOut - (now - StartTime), 0.0f, StartTimeOut) : StartTimeOut;
    const float sinceLaunch = isRunning && fireTime != 0 ? now - fireTime : 0;
    return SaveWriter()
        .add(CurNumBullets, delay, fireRate, sinceLaunch, TbulletSpeed, TbulletSpeedMax, isStopFire, isPause)
        .joined();
}

void TowerController::SetFromSaveString(const std::string& saveStr) {
    if (saveStr.empty()) return;
    float sinceLaunch = 0;
    // Read into a local, because setPause compares with the old isPause and would otherwise miss
    // the change and not note pauseTime.
    bool isPaused = isPause;
    SaveReader(saveStr).read(CurNumBullets, StartTimeOut, fireRate, sinceLaunch, TbulletSpeed, TbulletSpeedMax,
                             isStopFire, isPaused);
    CurNumBullets = std::clamp(CurNumBullets, -1, mostProjectiles);
    StartTimeOut = std::max(StartTimeOut, 0.0f);
    if (!QdGlbOptions::isEditorGame()) {
        allowFire = sinceLaunch == 0;
        // With a fireRate of 5, a launch 2 seconds before saving leaves 3 seconds to wait.
        fireTime = allowFire ? 0 : Clock::now() - sinceLaunch;
    }
    setPause(isPaused);
}

}  // namespace taltrove
