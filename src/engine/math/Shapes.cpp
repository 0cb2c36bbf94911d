/*
 * Clips rectangles, refits boxes after a transformation and finds where a ray enters a box. Empty
 * boxes are turned away first, since transforming one would otherwise yield a single point that no
 * longer counts as empty.
 */
#include "engine/math/Shapes.h"

namespace taltrove {

Rect Rect::clippedTo(const Rect& other) const {
    const Vec2 corner = glm::max(min(), other.min());
    return from(corner, glm::max(glm::min(max(), other.max()) - corner, Vec2{0}));
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    if (isEmpty()) return {};
    // Absolute axes add up the farthest reach of the corners: a 2 by 2 square turned 45 degrees
    // grows to about 2.83.
    const Mat3 reach{glm::abs(Vec3{matrix[0]}), glm::abs(Vec3{matrix[1]}), glm::abs(Vec3{matrix[2]})};
    return around(transformPoint(matrix, center()), reach * size());
}

std::optional<float> Bounds::hitBy(const Ray& ray) const {
    if (isEmpty()) return std::nullopt;
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces would divide by zero, so it only has to start between
        // them.
        if (ray.direction[i] == 0) {
            if (ray.origin[i] < min[i] || ray.origin[i] > max[i]) return std::nullopt;
            continue;
        }
        const float a = (min[i] - ray.origin[i]) / ray.direction[i], b = (max[i] - ray.origin[i]) / ray.direction[i];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional{enter} : std::nullopt;
}

}  // namespace taltrove
