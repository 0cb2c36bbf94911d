/*
 * Builds round shapes as grids of vertices that `sheet` joins into triangles. Lathed shapes first
 * become a list of profile points with normals, which `revolve` turns about the y axis; tubes,
 * cushions and free surfaces give `sheet` their vertices directly. Flat ends are separate discs
 * from `endCap`, so their rims stay sharp. The side a sheet faces follows from the order of its
 * grid, not from the normals, so every vertex function must run its columns to the right and its
 * rows up as seen from outside.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "content/kit/Shapes.h"

namespace taltrove::kit {
namespace {

/// Joins a grid of vertices, made by `vertex(column, row)`, into a sheet. Cells without area (at poles, and between
/// the doubled rows of a crease) cost no triangles.
template <class MakeVertex>
Model sheet(int columns, int rows, MakeVertex vertex) {
    Model::Piece piece;
    // Each row has one vertex more than it has cells, so a shape that closes on itself has two
    // vertices at the seam, which can differ in texture coordinates.
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) piece.vertices.push_back(vertex(column, row));

    const auto addTriangle = [&](int a, int b, int c) {
        constexpr float leastArea = 1e-9f;
        const Vec3 corner = piece.vertices[a].position;
        // The cross product's length is twice the triangle's area.
        if (length(cross(piece.vertices[b].position - corner, piece.vertices[c].position - corner)) > leastArea)
            for (const int index : {a, b, c}) piece.indices.push_back(std::uint32_t(index));
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 3 columns a row holds 4 vertices, so the cell at column 1, row 2 has `below` 9
            // and `above` 13.
            const int below = row * (columns + 1) + column, above = below + columns + 1;
            addTriangle(below, above, above + 1);
            addTriangle(below, above + 1, below + 1);
        }
    }
    return Model(std::move(piece));
}

// `place` is radius and height, and `normal` lies in that same plane. `run` becomes v in the
// texture.
struct ProfilePoint {
    Vec2 place;
    Vec2 normal;
    float run;  ///< distance along the profile
};

// Needs at least two points, and no two neighbours may coincide, since each edge is normalized.
std::vector<ProfilePoint> shadeProfile(const Outline& profile, float creaseDegrees) {
    const float creaseCosine = std::cos(radians(creaseDegrees));
    const auto edgeNormal = [&](std::size_t i) {
        const Vec2 along = glm::normalize(profile[i + 1] - profile[i]);
        // Points to the right of the direction of travel: an edge that runs straight up gets (1,
        // 0), away from the axis.
        return Vec2(along.y, -along.x);
    };
    std::vector<ProfilePoint> points{{profile.front(), edgeNormal(0), 0}};
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const float run = points.back().run + distance(profile[i - 1], profile[i]);
        const Vec2 before = edgeNormal(i - 1), after = i + 1 < profile.size() ? edgeNormal(i) : before;
        // A larger cosine is a smaller angle. At 40 degrees the limit is about 0.77: a turn of 30
        // (0.87) is shaded smoothly, one of 90 (0) is creased.
        if (dot(before, after) >= creaseCosine) {
            points.push_back({profile[i], glm::normalize(before + after), run});
        } else {
            // Two points at one place with different normals keep the shading of the two edges
            // apart.
            points.push_back({profile[i], before, run});
            points.push_back({profile[i], after, run});
        }
    }
    return points;
}

Model revolve(const std::vector<ProfilePoint>& points, int sides) {
    float widest = 0;
    // u is measured at the widest point and used for all rows, so the columns of the texture do
    // not slant.
    for (const ProfilePoint& point : points) widest = std::max(widest, point.place.x);
    return sheet(sides, int(points.size()) - 1, [&](int side, int row) {
        const ProfilePoint& point = points[row];
        // Starts at +z, the back. The remainder puts the last column exactly on the first, while
        // `around` below uses the plain `side` so that u reaches the full circumference there
        // instead of dropping to 0.
        const Vec2 out = polar(1, 90 + 360 * float(side % sides) / float(sides));
        const auto turned = [&](Vec2 v) { return Vec3(out.x * v.x, v.y, out.y * v.x); };
        const float around = widest * 2 * pi * float(side) / float(sides);
        return Model::Vertex{turned(point.place), turned(point.normal), {around, point.run}};
    });
}

/// Part of a circle as a profile, with exact normals.
std::vector<ProfilePoint> roundProfile(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<ProfilePoint> points;
    const float stepLength = radius * radians(toDegrees - fromDegrees) / float(steps);
    for (const Vec2& normal : arc({0, 0}, 1, fromDegrees, toDegrees, steps))
        points.push_back({centre + normal * radius, normal, stepLength * float(points.size())});
    return points;
}

// Lays a disc that faces -z so that it faces `facing`. `across` and `facing` must be unit vectors
// at right angles. The disc's first corner lies along `across`, so passing the direction of the
// wall's first column makes the two rims meet.
Model endCap(Vec3 centre, Vec3 across, Vec3 facing, float radius, int sides) {
    // A cone's tip has no disc.
    if (radius <= 0) return {};
    const Mat4 pose(Vec4(across, 0), Vec4(cross(across, facing), 0), Vec4(-facing, 0), Vec4(centre, 1));
    return polygon(circle(radius, sides)).transformed(pose);
}

Vec3 anyPerpendicular(Vec3 direction) {
    // The helper axis must not be parallel to `direction`, or the cross product would vanish, so x
    // takes over near z.
    return glm::normalize(cross(direction, std::abs(direction.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
}

}  // namespace

Model lathe(const Outline& profile, int sides, float creaseDegrees) {
    return revolve(shadeProfile(profile, creaseDegrees), sides);
}

Model cylinder(float radius, float height, int sides, float bevel) {
    if (bevel <= 0) return cone(radius, radius, height, sides);
    const float top = height / 2, flat = radius - bevel;
    const Vec2 down(0, -1), out(1, 0);
    // The normals are given by hand: exactly flat on the ends and exactly outward on the wall, so
    // the narrow bevel between them is shaded as a round. With radius 0.5, height 1 and bevel 0.1
    // the bevel climbs from (0.4, -0.5) to (0.5, -0.4). The bevel must be less than the radius and
    // less than half the height.
    return revolve({{{0, -top}, down, -flat},
                    {{flat, -top}, down, 0},
                    {{radius, bevel - top}, out, bevel},
                    {{radius, top - bevel}, out, height - bevel},
                    {{flat, top}, -down, height},
                    {{0, top}, -down, height + flat}},
                   sides);
}

Model cone(float bottomRadius, float topRadius, float height, int sides) {
    const Vec3 top(0, height / 2, 0), back(0, 0, 1), up(0, 1, 0);
    return lathe({{bottomRadius, -top.y}, {topRadius, top.y}}, sides) + endCap(-top, back, -up, bottomRadius, sides) +
           endCap(top, back, up, topRadius, sides);
}

Model sphere(float radius, int sides) {
    auto profile = roundProfile({0, 0}, radius, -90, 90, std::max(sides / 2, 3));
    // The cosine of 90 degrees is not exactly 0 in floats; this draws each pole together into one
    // point.
    profile.front().place.x = profile.back().place.x = 0;
    return revolve(profile, sides);
}

Model torus(float radius, float thickness, int sides, int tubeSides) {
    return revolve(roundProfile({radius, 0}, thickness, 0, 360, tubeSides), sides);
}

Model cushion(Vec3 size, float radius) {
    // Keeps the flat core inside the rounding from turning inside out.
    radius = std::min({radius, size.x * 0.49f, size.y * 0.49f, size.z * 0.49f});
    const auto front = [radius](Vec3 extent) {
        return sheet(3, 3, [&](int column, int row) {
            // Columns 0 and 1 share a core point but lean differently, which makes the rounding;
            // rows work alike. Edge normals lean 45 degrees, so neighbouring faces meet there with
            // the same positions and normals.
            constexpr std::array<float, 4> lean{-1, 0, 0, 1};
            const Vec3 core = (extent / 2.f - radius) * Vec3(column < 2 ? -1 : 1, row < 2 ? -1 : 1, -1);
            const Vec3 normal = glm::normalize(Vec3(lean[column], lean[row], -1));
            const Vec3 position = core + normal * radius;
            return Model::Vertex{position, normal, Vec2(position)};
        });
    };
    // The sizes are swapped to suit the turn that follows: the side face's width runs along z once
    // it is turned.
    return front(size).pairedZ() + front({size.z, size.y, size.x}).pairedZ().turnedY(90) +
           front({size.x, size.z, size.y}).pairedZ().turnedX(90);
}

Model rod(Vec3 from, Vec3 to, float radius, int sides) {
    return tube({from, to}, radius, sides);
}

Model tube(const Path& path, float radius, int sides) {
    return taperedTube(path, radius, radius, sides);
}

// Needs at least two points, neighbours apart, and no edge that doubles straight back, because
// then the two directions would cancel out.
Model taperedTube(const Path& path, float startRadius, float endRadius, int sides) {
    struct Ring {
        Vec3 along, across;
        float run;
    };
    const std::size_t last = path.size() - 1;
    const auto edge = [&](std::size_t i) { return glm::normalize(path[i + 1] - path[i]); };
    std::vector<Ring> rings{{edge(0), anyPerpendicular(edge(0)), 0}};
    for (std::size_t i = 1; i <= last; ++i) {
        const Ring before = rings.back();
        // Halfway between the edges that meet here; at the last point both terms are the same
        // edge.
        const Vec3 along = glm::normalize(edge(i - 1) + edge(std::min(i, last - 1)));
        // Carries the previous ring's direction on, less its part along the new one, so the sides
        // do not twist round the tube.
        const Vec3 untwisted = glm::normalize(before.across - along * dot(before.across, along));
        rings.push_back({along, untwisted, before.run + distance(path[i - 1], path[i])});
    }
    const Model wall = sheet(sides, int(last), [&](int side, int row) {
        const Ring& ring = rings[row];
        const float share = float(side) / float(sides);
        const Vec2 out = polar(1, 360 * share);
        const Vec3 normal = ring.across * out.x + cross(ring.across, ring.along) * out.y;
        // Goes by length, not by ring: with points at 0, 1 and 4 m the middle ring is a quarter of
        // the way.
        const float radius = glm::mix(startRadius, endRadius, ring.run / rings.back().run);
        return Model::Vertex{path[row] + normal * radius, normal, {share * startRadius * 2 * pi, ring.run}};
    });
    return wall + endCap(path.front(), rings.front().across, -rings.front().along, startRadius, sides) +
           endCap(path.back(), rings.back().across, rings.back().along, endRadius, sides);
}

Model surface(int columns, int rows, const std::function<Vec3(float, float)>& point) {
    return sheet(columns, rows, [&](int column, int row) {
        constexpr float step = 0.004f;
        const Vec2 uv(float(column) / float(columns), float(row) / float(rows));
        // The samples around `inner` lie between 0.004 and 0.996, so `point` is never asked for
        // values outside 0 to 1.
        const Vec2 inner = glm::clamp(uv, 2 * step, 1 - 2 * step);  // a pole has no normal of its own
        const Vec3 right = point(inner.x + step, inner.y) - point(inner.x - step, inner.y);
        const Vec3 up = point(inner.x, inner.y + step) - point(inner.x, inner.y - step);
        return Model::Vertex{point(uv.x, uv.y), glm::normalize(cross(up, right)), uv};
    });
}

}  // namespace taltrove::kit
