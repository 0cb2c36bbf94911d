/*
 * Casts four or five parallel rays forward from a body on construction and keeps what they met.
 * The queries derive the type, distance and lean of the wall from those stored hits, while the
 * landing point casts further rays from the same origins. An instance is thus a snapshot: once the
 * body has moved or turned, a new one is needed, and the climber must outlive it.
 */
#include "character/ClimbProbes.h"

#include "engine/physics/Physics.h"
#include "location/QdItem.h"

namespace taltrove {
namespace {

constexpr float probeInset = 0.1f;  // from the soles and from the crown
constexpr float probeSpread = 0.15f;
constexpr float probeLead = 0.15f;

}  // namespace

ClimbProbes::ClimbProbes(const Transform& body, const Setup& setup)
    : setup(setup), forward(body.forward()), climber(&body.object()) {
    const Vec3 up = body.up();
    const Vec3 right = body.right() * probeSpread;
    const Vec3 base = setup.feet + forward * probeLead;
    const Vec3 low = base + up * probeInset;
    // With a height of 1.8 the rays start 0.1, 0.9 and 1.7 above the feet.
    const Vec3 high = base + up * (setup.height - probeInset);
    lowRight = cast(low + right);
    lowLeft = cast(low - right);
    highRight = cast(high + right);
    highLeft = cast(high - right);
    if (setup.hasMiddle) middle = cast(base + up * (setup.height / 2));
}

// A miss keeps only the origin, and a hit on something without a QdItem adds the point. Type and
// distance are filled in for a QdItem alone, so the queries test the type before they trust a
// distance.
ClimbProbes::Probe ClimbProbes::cast(Vec3 origin) const {
    const auto hit = Physics::castRay({origin, forward}, setup.reach, {.ignoring = climber});
    if (!hit) return {origin};
    const QdItem* item = hit->object()->get<QdItem>();
    return item ? Probe{origin, hit->point, item->ClimbType, hit->distance} : Probe{origin, hit->point};
}

int ClimbProbes::wallType() const {
    // The wall ends below the head, whatever the middle ray met.
    if ((lowRight.type || lowLeft.type) && !highRight.type && !highLeft.type) return climbType::overTheTop;
    for (const Probe* probe : {&lowRight, &lowLeft, &highRight, &highLeft, &middle})
        if (probe->type) return probe->type;
    return climbType::none;
}

Vec3 ClimbProbes::landingPoint() const {
    // A wall in the way hides the ground behind it.
    const auto groundAhead = [&](Vec3 from, float ahead) -> std::optional<RayHit> {
        const QueryFilter others{.ignoring = climber};
        if (Physics::castRay({from, forward}, ahead, others)) return std::nullopt;
        return Physics::castRay({from + forward * ahead, axis::down}, setup.downReach, others);
    };
    const auto near = groundAhead(highRight.origin + axis::up * (0.2f * setup.downReach), 0.7f * setup.reach);
    const auto far = groundAhead(highLeft.origin, setup.reach);
    // With a reach of 1 the two spots lie 0.7 and 1 ahead, so the climber lands 0.85 ahead.
    if (near && far) return (near->point + far->point) / 2.f;
    return near ? near->point : far ? far->point : Vec3{0};
}

bool ClimbProbes::allowsCorrection(float standOff) const {
    return lowRight.type && lowLeft.type &&
           std::max({lowRight.distance, lowLeft.distance, highRight.distance, highLeft.distance}) > standOff;
}

std::optional<float> ClimbProbes::wallDistance() const {
    // The rays start 0.15 in front of the body, which is added back: a hit at 0.25 means 0.4.
    for (const Probe* probe : {&middle, &lowRight, &lowLeft})
        if (probe->type) return probe->distance + probeLead;
    return std::nullopt;
}

float ClimbProbes::lean() const {
    return highRight.type ? highRight.distance - lowRight.distance : 0;
}

float ClimbProbes::tiltAngle() const {
    return std::atan2(lean(), distance(lowRight.origin, highRight.origin)) / 2;
}

Vec3 ClimbProbes::tiltAxis() const {
    return lowLeft.hit.value_or(Vec3{0}) - lowRight.hit.value_or(Vec3{0});
}

void turnClimber(Transform& body, Vec3 axis, float angle) {
    // A zero axis, as when neither foot probe hit anything, gives no direction to turn about.
    if (angle != 0 && normalized(axis) != Vec3{0}) body.turn(turnAbout(normalized(axis), degrees(angle)));
}

}  // namespace taltrove
