#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// On a camera: it circles a chest by itself until the first press, then follows drags and glides on after them.
/// The wheel zooms, and a click without a drag opens or closes the chest. Its speeds count frames, not seconds.
class ChestMouseOrbit : public Component {
public:
    static constexpr const char* clipName = "ChestAnim";

    Handle<SceneObject> target;  ///< Carries a `ClipPlayer` with the clip.
    float distance = 5;
    float distanceMin = 0.5f, distanceMax = 15;
    float xSpeed = 120, ySpeed = 120;
    float yMinLimit = -20, yMaxLimit = 80;  ///< Of the pitch.
    float inertia = 5;                      ///< Multiplies a drag, and is the length of the glide in frames.
    float ScrollMouseSpeed = 1;
    float camVisible = 14;  ///< After a click the camera backs off to here, by `scrollSpeed` a frame.
    float scrollSpeed = 0.1f;

    static float ClampAngle(float angle, float min, float max);

private:
    void onStart() override;
    void onLateFrame() override;

    void turn();
    void zoom();
    void click();

    float x = 0, y = 0;  // yaw and pitch
    bool firstClick = false;
    bool camZ = false;  // backing off
    bool open = false;
    float AxisX = 0, AxisY = 0;  // the last drag, on which it glides
    float inertiaVar = 0;
    Vec2 mp{0};  // where the button went down
};

}  // namespace taltrove
