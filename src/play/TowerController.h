#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace taltrove {

/// A turret that launches targets: either while sweeping a sector, or at whatever it hunts. It rests in the editor.
class TowerController : public Component {
public:
    Handle<Transform> towerHead;      ///< Turns about the vertical.
    Handle<Transform> towerGun;       ///< Tilts.
    Handle<Transform> towerShootGun;  ///< The muzzle.
    Handle<Transform> fuzeGun;        ///< Shown while it works.
    float rotationSpeed = 60;

    // Sweeping
    float SectorAngleY = 30;      ///< Half the width of the sector.
    float SectorAngleXMax = -35;  ///< The barrel's tilt.
    float StartTimeOut = 10;      ///< Seconds before the first launch.

    // Hunting
    bool isFindEnemy = false;
    Handle<SceneObject> Enemy;  ///< None to hunt whatever is nearest.
    float visionRadius = 30;

    // Projectiles
    Handle<SceneObject> Tbullet;  ///< A template.
    float TbulletSpeed = 15;
    float TbulletSpeedMax = 35;
    float fireRate = 5;           ///< Seconds between launches.
    float BulletDestroyTime = 8;  ///< 0 or less: they last.
    int numBullets = -1;          ///< 0 or less: no end of them.
    int CurNumBullets = -1;       ///< Projectiles left; -1 until it starts.
    bool isStopFire = false;      ///< It has run out, for good.
    bool isPause = false;

    void setPause(bool IsPause);
    void Fire(float pBulletSpeed);

    std::string ToSaveString() const;
    void SetFromSaveString(const std::string& saveStr);

private:
    void onStart() override;
    void onFrame() override;

    bool hasEndlessSupply() const { return numBullets <= 0; }
    void sweep();
    void setNextSectorPosition();
    void coolDown();
    void launchProjectile(float speed);

    void hunt();
    Transform* FindEnemy() const;
    void Atack(const Transform& target);
    /// Where to send a projectile so that it meets the quarry; false when that is out of reach.
    bool CalculateAim(const Transform& target);

    bool allowFire = true;
    float fireTime = 0;    // of the last launch; 0 once the cool-down is over
    float StartTime = -1;  // below 0 until it starts
    float pauseTime = 0;

    float SectorAngleYMin = 0;
    float SectorAngleYMax = 0;
    float curAngleY = 0;
    float directRotateY = -1;

    std::optional<Vec3> prevTargetPosition;
    Vec3 targetingPosition{0};
    float TbulletSpeedY = 0;
    float timeToTarget = 0;
};

}  // namespace taltrove
