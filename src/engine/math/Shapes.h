#pragma once

#include <limits>
#include <optional>

#include "engine/math/Math.h"

namespace taltrove {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect from(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }
    static Rect around(Vec2 center, Vec2 size) { return from(center - size * 0.5f, size); }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Rect inset(float margin) const { return {x + margin, y + margin, width - 2 * margin, height - 2 * margin}; }
    Rect moved(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }
    /// The part that lies in both; empty if there is none.
    Rect clippedTo(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // of length 1

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. It starts empty and grows to hold what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool isEmpty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return isEmpty() ? Vec3{0} : max - min; }
    Vec3 halfSize() const { return size() * 0.5f; }
    void include(Vec3 point) { include(Bounds{point, point}); }
    void include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds grown(float margin) const { return {min - margin, max + margin}; }
    bool contains(Vec3 point) const { return overlaps({point, point}); }
    bool overlaps(const Bounds& o) const {
        return min.x <= o.max.x && min.y <= o.max.y && min.z <= o.max.z && o.min.x <= max.x && o.min.y <= max.y &&
               o.min.z <= max.z;
    }
    Vec3 closestPoint(Vec3 point) const { return glm::min(glm::max(point, min), max); }
    /// The smallest box along the axes that holds this one after the transformation.
    Bounds transformed(const Mat4& matrix) const;
    /// How far along the ray it is entered; 0 from inside.
    std::optional<float> hitBy(const Ray& ray) const;
};

struct Plane {
    Vec3 normal{0, 1, 0};
    float offset = 0;

    static Plane through(Vec3 point, Vec3 normal) { return {normal, -dot(normal, point)}; }

    /// Positive on the side that the normal points to.
    float distanceTo(Vec3 point) const { return dot(normal, point) + offset; }
};

}  // namespace taltrove
