/*
 * Turns walking speed into a camera position by reading one curve at two phases, sideways and
 * vertical; `Setup` supplies the rest position and cycle length first.
 */
#include "character/vok_zel_CurveControlledBob.h"

#include "engine/scene/Clock.h"

namespace taltrove::vok::zel {

void vok_zel_CurveControlledBob::Setup(const Transform& camera, float bobBaseInterval) {
    m_BobBaseInterval = bobBaseInterval;
    m_OriginalCameraPosition = camera.localPosition();
    m_Time = Bobcurve.endTime();
}

Vec3 vok_zel_CurveControlledBob::DoHeadBob(float speed) {
    const Vec3 position{m_OriginalCameraPosition.x + Bobcurve.at(m_CyclePositionX) * HorizontalBobRange,
                        m_OriginalCameraPosition.y + Bobcurve.at(m_CyclePositionY) * VerticalBobRange, 0};
    // At speed 5, 0.02 seconds and interval 5 the phase advances 0.02, so a cycle of length 2
    // takes 100 frames.
    const float advance = speed * Clock::delta() / m_BobBaseInterval;
    m_CyclePositionX = wrap(m_CyclePositionX + advance, m_Time);
    m_CyclePositionY = wrap(m_CyclePositionY + advance * VerticaltoHorizontalRatio, m_Time);
    return position;
}

}  // namespace taltrove::vok::zel
