#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace taltrove::vok::zel {

/// Sways a walker's camera along a curve, in step with its pace.
class vok_zel_CurveControlledBob {
public:
    float HorizontalBobRange = 0.33f;
    float VerticalBobRange = 0.33f;
    Curve Bobcurve = Curve::smooth({{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}});
    float VerticaltoHorizontalRatio = 1;

    void Setup(const Transform& camera, float bobBaseInterval);
    /// Advances the cycle and returns the camera's local position.
    Vec3 DoHeadBob(float speed);

private:
    float m_CyclePositionX = 0;
    float m_CyclePositionY = 0;
    float m_BobBaseInterval = 1;
    Vec3 m_OriginalCameraPosition{0};
    float m_Time = 2;  ///< The length of a cycle.
};

}  // namespace taltrove::vok::zel
