/*
 * Casts a ray ahead, springs towards the inverse of the hit distance and sets the lens's focus
 * plane from it.
 */
#include "showcase/effects/AutoFocus.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"
#include "showcase/effects/FilmicDepthOfField.h"

namespace taltrove {

void AutoFocus::onLateFrame() {
    constexpr float nearest = 0.3f;
    auto* lens = get<FilmicDepthOfField>();
    if (!lens || !lens->isEnabled()) return;
    const auto subject = Physics::castRay({transform().position(), transform().forward()}, farthest);
    // 2 metres give 0.5; the lower bound keeps the divisor above zero.
    const float wanted = 1 / std::max(subject ? subject->distance : farthest, nearest);
    // Zero means nothing has been measured yet, so the first focus is immediate.
    nearness = nearness > 0 ? springTowards(nearness, wanted, speed, settleTime, Clock::realDelta()) : wanted;
    lens->FocusPlane = lens->planeAt(1 / awayFromZero(nearness));
}

}  // namespace taltrove
