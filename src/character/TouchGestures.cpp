/*
 * Scales raw touch movement down by the touch sensitivity, giving zero when the divisor is not
 * positive.
 */
#include "character/TouchGestures.h"

#include "core/QdGlbOptions.h"
#include "engine/scene/Clock.h"

namespace taltrove {

Vec2 dragOf(const Touch& touch) {
    const float divisor = Clock::delta() * QdGlbOptions::tachSencety;
    return touch.phase == Touch::Phase::Moved && divisor > 0 ? touch.delta / divisor : Vec2{0};
}

float pinchOf(const Touch& first, const Touch& second) {
    // Taking away each delta restores the previous positions: fingers that go from 100 to 130
    // apart spread by 30.
    const float before = distance(first.position - first.delta, second.position - second.delta);
    const float spread = distance(first.position, second.position) - before;
    return QdGlbOptions::tachSencety > 0 ? spread / QdGlbOptions::tachSencety : 0;
}

}  // namespace taltrove
