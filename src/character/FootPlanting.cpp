#include "character/FootPlanting.h"

#include "character/Footing.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

constexpr float probeHeight = 0.3f;
constexpr float widestGap = 0.17f;      // on the steepest slope that can be walked; more means the edge of a step
constexpr float steepestNormal = 0.6f;  // its upward share
constexpr float deepestSink = 0.05f;    // beyond the gap; a long stride would otherwise bring the body to its knees
constexpr float response = 12;          // a second

}  // namespace

FootPlanting::Slope FootPlanting::feelGround() const {
    const auto* footing = get<Footing>();
    if (!footing || !footing->isOnGround()) return {};
    const Ray down{transform().position() + axis::up * probeHeight, axis::down};
    const auto hit = Physics::castRay(down, probeHeight + widestGap, {.ignoring = &object()});
    return hit && hit->normal.y > steepestNormal ? Slope{hit->normal, hit->distance - probeHeight} : Slope{};
}

void FootPlanting::onAnimate() {
    const Slope felt = feelGround();
    const float share = response * Clock::delta();
    slope = {normalized(blend(slope.normal, felt.normal, share)), blend(slope.gap, felt.gap, share)};
    if (!hips || slope.normal.y > 0.9999f) return;

    float sink = 0;
    for (const Handle<Transform>& goal : footGoals) {
        const Vec3 aside = projectOnPlane(goal->position() - transform().position(), axis::up);
        const float drop = slope.gap + dot(aside, slope.normal) / slope.normal.y;
        goal->setPose(goal->position() + axis::down * drop, turnBetween(axis::up, slope.normal) * goal->rotation());
        sink = std::max(sink, drop);
    }
    hips->move(axis::down * std::min(sink, slope.gap + deepestSink));
}

}  // namespace taltrove
