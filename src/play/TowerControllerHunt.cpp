/*
 * Finds a target on each frame, estimates its speed from where it stood on the frame before, and
 * predicts where a projectile would meet it. Head and gun then turn towards that point at a
 * limited rate, and a launch follows once the heading matches. CalculateAim leaves its results in
 * fields that Atack reads straight afterwards.
 */
#include "play/TowerController.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"

namespace taltrove {

namespace {

constexpr Layer unhuntedLayer = 8;
constexpr int aimRefinements = 12;
constexpr float aimTolerance = 0.01f;  // degrees

Vec3 level(Vec3 direction) {
    return {direction.x, 0, direction.z};
}

void turnToFace(Transform& part, Vec3 direction, float maxAngle) {
    if (direction != Vec3{0}) part.setRotation(turnTowards(part.rotation(), facing(direction), maxAngle));
}

}  // namespace

void TowerController::hunt() {
    const Transform* target = FindEnemy();
    // A first sighting is only remembered, since a speed needs two positions. CalculateAim relies
    // on both checks: it dereferences the old position and divides by the frame's time.
    if (target && prevTargetPosition && Clock::delta() > 0) Atack(*target);
    prevTargetPosition = target ? std::optional{target->position()} : std::nullopt;
}

Transform* TowerController::FindEnemy() const {
    const Vec3 own = transform().position();
    Transform* nearest = nullptr;
    float nearestSquared = visionRadius * visionRadius;
    const auto consider = [&](Transform& candidate) {
        const float squared = lengthSquared(candidate.position() - own);
        // The limit shrinks to each candidate accepted, so the nearest one remains. A given Enemy
        // must pass it too, and is ignored at visionRadius or beyond.
        if (squared >= nearestSquared) return;
        nearest = &candidate;
        nearestSquared = squared;
    };

    if (Enemy) {
        consider(Enemy->transform());
    } else {
        const QueryFilter prey{.layers = layers::seenByRays & ~maskOf(unhuntedLayer), .ignoring = &object()};
        for (const Collider* collider : Physics::overlapSphere(own, visionRadius, prey))
            consider(collider->transform());
    }
    return nearest;
}

bool TowerController::CalculateAim(const Transform& target) {
    const Vec3 targetSpeed = (target.position() - *prevTargetPosition) / Clock::delta();
    const float gravity = length(Physics::gravity());
    targetingPosition = target.position();
    TbulletSpeedY = 0;
    // Flight time and meeting point depend on each other, so they are refined in turn. At 15
    // metres and a speed of 15 the first pass gives 1 second, which moves the point of a target
    // walking at 3 metres a second 3 metres on.
    for (int pass = 0; pass < aimRefinements; ++pass) {
        const float levelSpeedSquared = TbulletSpeed * TbulletSpeed - TbulletSpeedY * TbulletSpeedY;
        // No speed is left for the level part, so the quarry is out of reach.
        if (levelSpeedSquared <= 0) return false;
        timeToTarget = length(level(targetingPosition - towerShootGun->position())) / std::sqrt(levelSpeedSquared);
        TbulletSpeedY = gravity * timeToTarget * timeToTarget / 2;
        targetingPosition = target.position() + targetSpeed * timeToTarget;
    }
    return true;
}

void TowerController::Atack(const Transform& target) {
    if (!CalculateAim(target)) return;
    const float step = Clock::delta() * rotationSpeed;
    turnToFace(*towerHead, level(targetingPosition - towerHead->position()), step);

    const Vec3 way = targetingPosition - towerShootGun->position();
    const Vec3 lift{0, way.y + TbulletSpeedY * timeToTarget, 0};
    // The level part follows the muzzle's present heading, not the target's, so the gun tilts
    // while the head does the turning.
    turnToFace(*towerGun, level(towerShootGun->forward()) * length(way) + lift, step);

    // Headings alone are compared here; the tilt has no say in whether it launches.
    const float miss = angleBetween(level(towerGun->forward()), level(targetingPosition - towerGun->position()));
    if (allowFire && miss < aimTolerance) Fire(TbulletSpeed);
}

}  // namespace taltrove
