#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

/// Space is left-handed and in metres: x right, y up, z forward. Angles are degrees.
namespace taltrove {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;
using glm::radians;

inline constexpr float pi = std::numbers::pi_v<float>;

namespace axis {
inline const Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
inline const Vec3 left{-1, 0, 0}, down{0, -1, 0}, back{0, 0, -1};
}  // namespace axis

inline const Quat noRotation{1, 0, 0, 0};

constexpr float clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;  // written so that NaN gives 0
}

/// From `a` at 0 to `b` at 1, and never beyond them.
template <class T>
constexpr T blend(const T& a, const T& b, float amount) {
    return a + (b - a) * clamp01(amount);
}
/// Along the shorter arc.
Quat blend(const Quat& a, const Quat& b, float amount);

/// Where `value` lies between `a` and `b`, in 0..1. An empty range gives 0.
constexpr float progress(float a, float b, float value) {
    return a == b ? 0 : clamp01((value - a) / (b - a));
}

/// `progress` with eased ends.
constexpr float smoothProgress(float a, float b, float value) {
    const float t = progress(a, b, value);
    return t * t * (3 - 2 * t);
}

/// Wraps into 0..period, also from below zero.
float wrap(float value, float period);
/// The shortest turn from one heading to another, in -180..180.
float angleDifference(float from, float to);
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// Follows `target` like a critically damped spring that settles in about `settleTime`.
float springTowards(float from, float target, float& velocity, float settleTime, float seconds);
/// Converts without undefined behaviour: truncates, saturates, and turns NaN into 0.
int truncateToInt(double value);
/// As `truncateToInt`, to the nearest; a half goes to the even neighbour.
int roundToInt(double value);

inline float lengthSquared(Vec3 v) {
    return dot(v, v);
}
/// A unit vector, or zero for a vector too short to have a direction.
Vec3 normalized(Vec3 v);
Vec2 normalized(Vec2 v);
Vec3 limitLength(Vec3 v, float maxLength);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
/// In 0..180.
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(const Quat& a, const Quat& b);
bool isFinite(Vec3 v);

/// Turns about z, then x, then y. Positive yaw (y) turns right, positive pitch (x) looks down.
Quat fromEuler(Vec3 angles);
inline Quat fromEuler(float pitch, float yaw, float roll) {
    return fromEuler(Vec3{pitch, yaw, roll});
}
/// Each angle in 0..360.
Vec3 toEuler(const Quat& rotation);
Quat turnAbout(Vec3 axis, float angle);
/// Points z along `forward`, with y as near to `up` as it can be.
Quat facing(Vec3 forward, Vec3 up = axis::up);
/// The shortest rotation that takes one direction to the other.
Quat turnBetween(Vec3 from, Vec3 to);
Quat turnTowards(const Quat& from, const Quat& to, float maxAngle);

Mat4 composeMatrix(Vec3 position, const Quat& rotation, Vec3 scale = Vec3{1});
inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3{matrix * Vec4{point, 1}};
}
inline Vec3 transformVector(const Mat4& matrix, Vec3 vector) {
    return Mat3{matrix} * vector;
}

}  // namespace taltrove
