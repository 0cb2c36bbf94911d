/*
 * Derives from the view and projection matrices what culling and drawing ask of a viewer: frustum
 * planes, axes, eye and pixel scale.
 */
#include "engine/render/pipeline/Viewer.h"

namespace taltrove {

// Inverts the placement, taking `position` to the origin. The conjugate is the inverse only for a
// rotation of unit length.
Mat4 viewFrom(Vec3 position, const Quat& rotation) {
    const Quat back = glm::conjugate(rotation);
    return composeMatrix(back * -position, back);
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < 6; ++i) {
        // Clip space keeps -w <= x, y, z <= w, so each pair of planes is the last row plus and
        // minus one axis row, facing inwards. Dividing by the normal's length makes distances
        // comparable with radii.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        const float size = std::max(length(Vec3(plane)), 1e-20f);
        planes[i] = {Vec3(plane) / size, plane.w / size};
    }
}

// Tests the corner farthest along each normal; a negative half size picks the nearest one instead,
// which is how `holds` works. A box outside near a frustum's edge may still pass.
bool Frustum::reaches(Vec3 center, Vec3 halfSize) const {
    for (const Plane& plane : planes)
        if (!(plane.distanceTo(center) + dot(glm::abs(plane.normal), halfSize) >= 0)) return false;
    return true;
}

bool Frustum::touches(const Bounds& box) const {
    return !box.isEmpty() && reaches(box.center(), box.halfSize());
}

bool Frustum::holds(const Bounds& box) const {
    return reaches(box.center(), -box.halfSize());
}

bool Frustum::touches(Vec3 center, float radius) const {
    for (const Plane& plane : planes)
        if (!(plane.distanceTo(center) + radius >= 0)) return false;
    return true;
}

// The scale is pixels per unit at distance 1 in a perspective view: 90 degrees over 1080 rows
// gives 1 * 1080 / 2 = 540.
Viewer::Viewer(const Mat4& view, const Mat4& projection, IVec2 pixels, LayerMask mask)
    : view(view),
      projection(projection),
      pixels(pixels),
      mask(mask),
      frustum(projection * view),
      isOrthographic(projection[2][3] == 0),
      isMirrored(glm::determinant(Mat3(view)) * projection[0][0] * projection[1][1] < 0),
      scale(std::abs(projection[1][1]) * float(pixels.y) / 2) {
    const Mat4 toWorld = inverse(view);
    right = toWorld[0];
    up = toWorld[1];
    forward = toWorld[2];
    eye = toWorld[3];
}

}  // namespace taltrove
