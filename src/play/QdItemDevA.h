#pragma once

#include <memory>
#include <string>

#include "play/QdItemUse.h"

namespace taltrove {

class AudioClip;

/// A hand-held device: what the slots, the characters and the referee need to drive a gun, a scope or a sword alike.
class QdItemDevA : public Component {
public:
    /// Bounds what a file can load into it, so that sums of rounds stay in range.
    static constexpr int mostRounds = 100000;

    int numInSlot = 1;      ///< How many of this kind one slot holds.
    bool isOnSlot = false;  ///< Carried, rather than lying in the location.
    QdItemUse::TypeWeapon TypeWeapon = QdItemUse::TypeWeapon::unNone;
    Handle<SceneObject> PlayerObj;  ///< The character in whose hand it is.

    // Ammunition
    QdItemUse::TypeLoads TypeLoad = QdItemUse::TypeLoads::unNone;
    int NumShellInMagazine = 0;  ///< Capacity of the magazine, and what a pickup adds to the reserve.
    int CurNumShellInMagazine = 0;
    int MaxNumShell = 0;  ///< Capacity of the reserve.
    int CurNumShell = 0;

    // Use
    bool isAutoRepeatDoUse = false;  ///< Fires until it is stopped.
    float DoUseSpeed = 1;            ///< Uses a second.
    float DoUseLiveTime = -1;        ///< Above 0: seconds that a bullet lives.
    float StartForce = 0;            ///< Drives a new bullet for one physics step.
    float ForceDistans = 1000;       ///< How far ahead the aim point lies when nothing is in the way.
    std::shared_ptr<AudioClip> UseAudioClip;
    Handle<SceneObject> UseParticleSystem;
    float Zoom = 1;
    float UseZoom = 1;  ///< Multiplies the use distance while zoomed.

    // Reloading
    bool isReLoad = false;  ///< It offers a reload control.
    bool isReadyReLoad = true;
    float ReLoadMagazinTime = 1;
    std::shared_ptr<AudioClip> ReLoadAudioClip;
    float Time_Reload = 0;  ///< Counts down both the shot interval and the reload.

    // Its pose under the hand points
    Vec3 onHandPosition{0}, onHandRotation{0};
    Vec3 onHand2Position{0}, onHand2Rotation{0};
    Handle<Transform> onHand2ObjTransform;  ///< The piece that the left hand takes, if any.
    Vec3 onHand2PositionPrev{0}, onHand2RotationPrev{0};

    virtual void DoUse() = 0;
    virtual void stopUse() = 0;
    virtual void ReLoad() = 0;
    virtual std::string GetUseInfo() const = 0;
    /// Draws its aim mark; for the GUI pass.
    virtual void setAim() = 0;

    bool takesAmmunition() const { return TypeLoad != QdItemUse::TypeLoads::unNone; }
    /// Magazine and reserve together.
    int countRounds() const { return CurNumShellInMagazine + CurNumShell; }

    /// Remembers where the left hand's piece sits, as long as it still hangs under the device.
    void saveOnHand2Pos();
    void restorOnHand2Pos();

    std::string ToSaveString() const;
    void SetFromSaveString(const std::string& saveStr);

protected:
    /// Plays a clip of the device's own clip player from its start; nothing without either.
    void playClip(const std::string& clipName);
    /// Ends the clip that plays, in the pose of its end.
    void finishClip();
    void playUseParticles();
    void stopUseParticles();
    /// Draws the aim mark in the middle of the screen.
    static void aimAtScreenCentre();
};

}  // namespace taltrove
