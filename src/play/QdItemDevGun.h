#pragma once

#include <optional>

#include "engine/math/Shapes.h"
#include "play/QdItemDevA.h"

namespace taltrove {

class Animator;

/// Fires bullets from a magazine, one at a time or until it is stopped.
class QdItemDevGun : public QdItemDevA {
public:
    /// After the characters, so that a shot leaves in the frame in which the trigger is pulled.
    static constexpr int order = stepOrder::characterActions + 1;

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
    /// Runs along the barrel. But the eye is off that line, so the aim mark can cover something nearer that the barrel
    /// just misses; the shot then goes to what the player sees under the mark.
    Ray lineOfFire() const;

private:
    void onStart() override;
    void onFrame() override;
    void onEnable() override;

    void fireOneShot();
    void launchBullet();
    void finishReload();
    void watchForErrors();

    /// It starts beside the shooter: a muzzle that pokes through a wall still hits that wall.
    Ray lineThroughMuzzle(Vec3 direction) const;
    Vec3 endOf(const Ray& line) const;
    /// None with a clear view, and outside the first view.
    std::optional<Vec3> firstSeenTowards(Vec3 point) const;

    Handle<Animator> animator;
    int knownSkippedSteps = 0;
};

}  // namespace taltrove
