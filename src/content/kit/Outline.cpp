/*
 * Makes lists of points for flat shapes and paths, softens their corners and cuts flat shapes into
 * triangles. Circles, rectangles and stars run from +x towards +y, which `signedArea` reports as
 * positive. Closed outlines and open paths share one corner curve. `triangulate` takes its sense
 * from `signedArea`, so it accepts outlines that run either way.
 */
#include "content/kit/Outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace taltrove::kit {
namespace {

// Twice the signed area of the triangle: positive for a turn from +x towards +y, 0 for points in
// line. (0,0), (1,0), (1,1) gives 1.
float turnOf(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

template <class Point>
void appendCurvedCorner(std::vector<Point>& points, Point before, Point corner, Point after, float radius, int steps) {
    constexpr float longestShare = 0.49f;  // of an edge, so that neighbouring curves never meet
    const auto towards = [&](Point end) {
        // With radius 0.3 on an edge of 0.4 the share would be 0.75, so it is held at 0.49.
        return glm::mix(corner, end, std::min(radius / distance(corner, end), longestShare));
    };
    const Point start = towards(before), end = towards(after);
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        // A quadratic curve that bends towards the corner without reaching it: halfway along it is
        // a quarter `start`, half `corner` and a quarter `end`.
        points.push_back(glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t));
    }
}

}  // namespace

Vec2 polar(float radius, float degrees) {
    const float angle = radians(degrees);
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

Outline arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(centre + polar(radius, glm::mix(fromDegrees, toDegrees, float(i) / float(steps))));
    return points;
}

Outline circle(float radius, int sides) {
    Outline points = arc({0, 0}, radius, 0, 360, sides);
    // The point at 360 degrees repeats the one at 0, and a closed outline joins its ends by
    // itself.
    points.pop_back();
    return points;
}

Outline rectangle(Vec2 size) {
    const Vec2 half = size / 2.f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Outline star(int tips, float outerRadius, float innerRadius) {
    Outline points;
    for (int i = 0; i < 2 * tips; ++i)
        points.push_back(polar(i % 2 ? innerRadius : outerRadius, 90 + 180 * float(i) / float(tips)));
    return points;
}

Outline rounded(const Outline& outline, float radius, int steps) {
    Outline points;
    const std::size_t count = outline.size();
    // Adding `count` first keeps the unsigned index from wrapping below 0 at the first corner.
    for (std::size_t i = 0; i < count; ++i)
        appendCurvedCorner(points, outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count], radius,
                           steps);
    return points;
}

Path bent(const Path& path, float radius, int steps) {
    // The path needs at least one point; its two ends stay where they are.
    Path points{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        appendCurvedCorner(points, path[i - 1], path[i], path[i + 1], radius, steps);
    points.push_back(path.back());
    return points;
}

Path spline(const Path& points, int steps) {
    const int last = int(points.size()) - 1;
    // The first and last points stand in for neighbours beyond the ends, so every leg has four
    // points.
    const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
    Path curve;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            // A Catmull-Rom curve, which is at b when t is 0 and reaches c when t is 1.
            curve.push_back(b + t / 2 * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    // Each leg stops one step short of its end, so the last point is added here: 4 points with 3
    // steps make 10.
    curve.push_back(points.back());
    return curve;
}

float signedArea(const Outline& outline) {
    float area = 0;
    // A fan from the first point. Triangles that turn the other way count as negative, so hollows
    // come out right.
    for (std::size_t i = 2; i < outline.size(); ++i) area += turnOf(outline[0], outline[i - 1], outline[i]) / 2;
    return area;
}

std::vector<std::uint32_t> triangulate(const Outline& outline) {
    const float sense = signedArea(outline) < 0 ? -1.f : 1.f;
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);

    const auto corner = [&](std::size_t i) { return left[i % left.size()]; };
    const auto isEar = [&](std::size_t i) {
        const Vec2 a = outline[corner(i)], b = outline[corner(i + 1)], c = outline[corner(i + 2)];
        return sense * turnOf(a, b, c) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2 p = outline[other];
                   // Compares places, not indices, so a doubled point does not block the ear at
                   // its own corner.
                   return p != a && p != b && p != c && sense * turnOf(a, b, p) >= 0 && sense * turnOf(b, c, p) >= 0 &&
                          sense * turnOf(c, a, p) >= 0;
               });
    };
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear < left.size() && !isEar(ear)) ++ear;
        if (ear == left.size()) break;  // what remains has no area
        triangles.insert(triangles.end(), {corner(ear), corner(ear + 1), corner(ear + 2)});
        // Cuts off the ear's middle corner. `corner` wraps by the current size, so the triangle
        // must be stored before this.
        left.erase(left.begin() + std::ptrdiff_t((ear + 1) % left.size()));
    }
    return triangles;
}

}  // namespace taltrove::kit
