#pragma once

#include "play/QdItemDevA.h"

namespace taltrove {

class Animator;

/// Fires bullets from a magazine, one at a time or until it is stopped.
class QdItemDevGun : public QdItemDevA {
public:
    float BulletLiveTime = -1;   ///< Above 0: seconds that a bullet lives.
    Handle<SceneObject> Bullet;  ///< A template with a `QdItemBullet` and a body.
    Handle<Transform> BulletStart;
    Vec3 bulitStartRotate{0};  ///< Turns a new bullet against the gun.
    std::string FireClipName;
    std::string ReloadClipName;
    bool autoFire = false;  ///< The trigger is pulled.
    Vec3 aimPos{0};         ///< Where a shot would land, as of the last GUI pass.

    void DoUse() override;
    void stopUse() override;
    /// Swaps the magazine; rounds left in the old one are lost.
    void ReLoad() override;
    std::string GetUseInfo() const override;
    void setAim() override;
    /// Where a shot would land now.
    Vec3 findAimPoint() const;

private:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void onDisable() override;

    void fireOneShot();
    void launchBullet();
    void showShot();
    void finishReload();

    Handle<Animator> animator;
    bool isShotDue = false;
    int knownSkippedSteps = 0;
};

}  // namespace taltrove
