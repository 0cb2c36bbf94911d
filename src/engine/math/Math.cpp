/*
 * Does the arithmetic for headings, springs, directions, rotations and matrices. Directions go
 * through normalized, which yields zero for vectors too short, and turnAbout, facing and
 * turnBetween lean on this to answer with no rotation instead of NaN. The functions it exposes
 * take and return angles in degrees.
 */
#include "engine/math/Math.h"

#include <limits>

namespace taltrove {
namespace {

constexpr float shortestDirection = 1e-10f;

// Solves the critically damped spring exactly, so two steps of 0.1 s land where one of 0.2 s does,
// apart from rounding.
template <class T>
T spring(T from, T target, T& velocity, float settleTime, float seconds) {
    // The lower limit keeps a settle time of 0 from dividing by zero and makes it all but a jump.
    const float stiffness = 2 / std::max(settleTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const T offset = from - target;
    const T drift = (velocity + offset * stiffness) * seconds;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}

Vec3 anyPerpendicular(Vec3 direction) {
    // A helper axis close to the direction would give a cross product near zero, so a steep
    // direction is crossed with right.
    return normalized(cross(direction, std::abs(direction.y) < 0.9f ? axis::up : axis::right));
}

/// In 0..360, with rounding noise around a full turn read as 0.
float toHeading(double angleInRadians) {
    const float angle = float(angleInRadians * 180 / std::numbers::pi);
    return std::abs(angle) < 1e-4f ? 0 : wrap(angle, 360);
}

}  // namespace

Quat blend(const Quat& a, const Quat& b, float amount) {
    return glm::normalize(glm::slerp(a, b, clamp01(amount)));
}

float wrap(float value, float period) {
    const float wrapped = value - std::floor(value / period) * period;
    // Rounding can lift a tiny negative value to the full period: -1e-9 with period 360 becomes
    // 360, which must read as 0. NaN fails both tests and gives 0 too.
    return wrapped >= 0 && wrapped < period ? wrapped : 0;
}

float angleDifference(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    return distance(from, to) <= maxStep ? to : from + normalized(to - from) * maxStep;
}

float springTowards(float from, float target, float& velocity, float settleTime, float seconds) {
    return spring(from, target, velocity, settleTime, seconds);
}

int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int roundToInt(double value) {
    return truncateToInt(std::nearbyint(value));
}

Vec3 normalized(Vec3 v) {
    const float size = length(v);
    return size > shortestDirection ? v / size : Vec3{0};
}

Vec2 normalized(Vec2 v) {
    return Vec2{normalized(Vec3{v, 0})};
}

Vec3 limitLength(Vec3 v, float maxLength) {
    return length(v) > maxLength ? normalized(v) * maxLength : v;
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    normal = normalized(normal);
    return v - normal * dot(v, normal);
}

float angleBetween(Vec3 a, Vec3 b) {
    const float sine = length(cross(a, b)), cosine = dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : degrees(std::atan2(sine, cosine));
}

float angleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // in 0..180.
    return degrees(2 * std::atan2(length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat fromEuler(Vec3 angles) {
    const auto about = [](glm::dvec3 axis, double angle) { return glm::angleAxis(glm::radians(angle), axis); };
    return Quat{about({0, 1, 0}, angles.y) * about({1, 0, 0}, angles.x) * about({0, 0, 1}, angles.z)};
}

Vec3 toEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat{rotation}));
    // The third column is the turned forward axis: its y is minus the sine of the pitch, its level
    // length the size of the cosine. So pitch stays within 90 degrees of level, with -30 read as
    // 330.
    const double levelness = std::hypot(m[2].x, m[2].z);
    const float pitch = toHeading(std::atan2(-m[2].y, levelness));
    // Looking straight up or down, yaw and roll turn about the same axis: all of it is read as yaw.
    if (levelness < 1e-5) return {pitch, toHeading(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, toHeading(std::atan2(m[2].x, m[2].z)), toHeading(std::atan2(m[0].y, m[1].y))};
}

Quat turnAbout(Vec3 axis, float angle) {
    axis = normalized(axis);
    return axis == Vec3{0} ? noRotation : glm::angleAxis(radians(angle), axis);
}

Quat facing(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3{0}) return noRotation;
    const Vec3 side = cross(normalized(up), z);
    // Looking along up, or with a zero up, there is no side to build on, so the roll is left to
    // turnBetween.
    if (lengthSquared(side) < 1e-10f) return turnBetween(axis::forward, z);
    const Vec3 x = normalized(side);
    return glm::normalize(glm::quat_cast(Mat3{x, cross(z, x), z}));
}

Quat turnBetween(Vec3 from, Vec3 to) {
    from = normalized(from);
    to = normalized(to);
    const float cosine = dot(from, to);
    // For opposite directions the quaternion below shrinks to zero, and any perpendicular axis
    // serves for the half turn.
    if (cosine < -0.999999f) return turnAbout(anyPerpendicular(from), 180);
    // Halves the angle without trigonometry: at 90 degrees, 1 and a unit axis normalise to the
    // cosine and sine of 45.
    return glm::normalize(Quat{1 + cosine, cross(from, to)});
}

Quat turnTowards(const Quat& from, const Quat& to, float maxAngle) {
    const float angle = angleBetween(from, to);
    return angle <= maxAngle ? to : blend(from, to, maxAngle / angle);
}

Mat4 composeMatrix(Vec3 position, const Quat& rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace taltrove
