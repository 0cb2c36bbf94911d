#pragma once

#include "engine/math/Math.h"

namespace taltrove {

class QdMath {
public:
    /// Zero when `VrtTst` lies in the plane of the other three; otherwise its sign tells the side.
    static float isInOnPlane(Vec3 Vrt1, Vec3 Vrt2, Vec3 Vrt3, Vec3 VrtTst) {
        return glm::dot(VrtTst - Vrt1, glm::cross(Vrt2 - Vrt1, Vrt3 - Vrt1));
    }

    /// The product of `q` and the pure quaternion of `v`.
    static Quat quatMulVector(Quat q, Vec3 v) { return q * Quat(0, v); }
    static float quatLength(Quat q) { return glm::length(q); }
    static Quat quatScale(Quat q, float s) { return q * s; }
    static Quat quat_normalize(Quat q) { return quatScale(q, 1 / quatLength(q)); }
    static Quat quatInvert(Quat q) { return quat_normalize(glm::conjugate(q)); }

    /// `v` rotated by `q`.
    static Vec3 quatTransformVector(Quat q, Vec3 v) {
        const Quat product = quatMulVector(q, v) * quatInvert(q);
        return {product.x, product.y, product.z};
    }
};

}  // namespace taltrove
