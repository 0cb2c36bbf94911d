#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// Pans the top-view camera over the location and keeps its height above the ground.
class QdCameraMainView : public Component {
public:
    static inline Handle<QdCameraMainView> me1;

    /// None unless the player is looking through it.
    static QdCameraMainView* inUse();
    /// What the on-screen zoom buttons do.
    static void onZoomButton(float zoomVal);

    float MinX = 0, MaxX = 100;
    float MinZ = 0, MaxZ = 100;
    float MinY = 6;   ///< Above the ground below.
    float MaxY = 90;  ///< In the world; it wins over `MinY`.

    /// A positive value raises the camera.
    void Zoom(float zoomVal);
    /// A pan covers more ground from higher up. One that would leave the limits is refused.
    void moveX(float xVal) { pan(axis::right * xVal); }
    void moveZ(float zVal) { pan(axis::forward * zVal); }
    void setCurY(float addVal);

private:
    void onWake() override;

    void pan(Vec3 direction);
    float groundHeight() const;

    float curY = 0;
    float trrainY = 0;  ///< The ground under the camera at the last look.
};

}  // namespace taltrove
