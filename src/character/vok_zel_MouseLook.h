#pragma once

#include "engine/scene/Component.h"

namespace taltrove::vok::zel {

/// Turns a body about the vertical and tilts its camera, from the mouse or the look stick.
class vok_zel_MouseLook {
public:
    float XSensitivity = 2;  ///< Degrees for a unit of input.
    float YSensitivity = 2;
    bool clampVerticalRotation = true;
    float MinimumX = -90;
    float MaximumX = 90;
    bool smooth = false;
    float smoothTime = 5;
    bool lockCursor = true;

    /// Goes on from the rotations that body and camera have now.
    void Init(const Transform& character, const Transform& camera);
    /// Turn, tilt and zoom.
    Vec3 getInput() const;
    /// The wheel as zoom input: a notch is one step.
    static float wheelNotches();
    void LookRotation(Transform& character, Transform& camera);
    Quat ClampRotationAroundXAxis(Quat q) const;

    /// Call in every frame in which the look wants the mouse.
    void UpdateCursorLock() const;
    void SetCursorLock(bool value) { lockCursor = value; }

private:
    static void InternalLockUpdate();

    Quat m_CharacterTargetRot = noRotation;
    Quat m_CameraTargetRot = noRotation;
};

}  // namespace taltrove::vok::zel
