/*
 * Converts vectors and rotations to Bullet's types and back, component by component.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/geometry/Geometry.h"

namespace taltrove::physics {

inline btVector3 toBullet(const Vector& v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion toBullet(const glm::dquat& q) {
    return {q.x, q.y, q.z, q.w};
}

inline Vector fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline glm::dquat fromBullet(const btQuaternion& q) {
    // The order differs: this constructor takes w first, Bullet's takes it last.
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace taltrove::physics
