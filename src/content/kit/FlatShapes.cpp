/*
 * Builds boxes, beams, polygons, extrusions and triangles as bare models whose normals and texture
 * coordinates are set with the vertices. Box and wall faces go through addFace, which picks the
 * winding from those normals, so a vertex must have its normal before a face uses it. Where faces
 * meet, each has its own vertices, which keeps creases sharp and lets a bevel shade from one
 * face's normal to the next. Texture coordinates are in metres, except for the card, which is
 * fitted to a whole texture.
 */
#include <algorithm>
#include <cmath>

#include "content/kit/Shapes.h"

namespace taltrove::kit {
namespace {

using Index = std::uint32_t;

/// Adds a convex face, wound so that it looks the way its first corner's normal does.
void addFace(Model::Piece& piece, std::initializer_list<Index> corners) {
    const Index* corner = corners.begin();
    // The face is a fan around its first corner, so n corners give n - 2 triangles. They must go
    // round the face in order, but either direction will do.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const auto &a = piece.vertices[corner[0]], &b = piece.vertices[corner[i - 1]], &c = piece.vertices[corner[i]];
        const Vec3 facing = cross(b.position - a.position, c.position - a.position);
        const bool isClockwise = dot(facing, a.normal + b.normal + c.normal) >= 0;
        piece.indices.insert(piece.indices.end(),
                             {corner[0], corner[isClockwise ? i - 1 : i], corner[isClockwise ? i : i - 1]});
    }
}

/// A box has a vertex for each corner (one bit for each axis) on each of the three faces that meet there.
Index boxVertex(int corner, int axis) {
    return Index(corner * 3 + axis);
}

std::vector<Model::Vertex> boxVertices(Vec3 size, float bevel) {
    std::vector<Model::Vertex> vertices;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = side[axis];
            // The vertex lies in the plane of its own face and is drawn in by the bevel along the
            // other two axes. For a cube of size 1 with a bevel of 0.1, corner 7 on axis 0 is at
            // (0.5, 0.4, 0.4).
            const Vec3 position = side * (size / 2.f - bevel) + normal * bevel;
            int across = (axis + 1) % 3, along = (axis + 2) % 3;
            // Makes v run along the longer side of the face, as polygon does.
            if (size[across] > size[along]) std::swap(across, along);
            vertices.push_back({position, normal, {position[across], position[along]}});
        }
    }
    return vertices;
}

void addBoxBevels(Model::Piece& piece) {
    for (int corner = 0; corner < 8; ++corner) {
        addFace(piece, {boxVertex(corner, 0), boxVertex(corner, 1), boxVertex(corner, 2)});
        for (int axis = 0; axis < 3; ++axis) {
            const int next = corner | 1 << axis, a = (axis + 1) % 3, b = (axis + 2) % 3;
            // An edge is added only from the end whose bit for this axis is clear, so each of the
            // twelve edges gets one strip.
            if (next != corner)
                addFace(piece, {boxVertex(corner, a), boxVertex(corner, b), boxVertex(next, b), boxVertex(next, a)});
        }
    }
}

/// A closed outline that runs from +x towards +y, with the directions that extruding it needs.
class Rim {
public:
    // Edge normals point outwards only for this direction of travel, so an outline that runs the
    // other way is reversed. Neighbouring points must differ, also the last and the first, or an
    // edge has no direction to normalize.
    explicit Rim(Outline outline) : points(std::move(outline)) {
        if (signedArea(points) < 0) std::ranges::reverse(points);
    }

    std::size_t size() const { return points.size(); }
    Vec2 point(std::size_t i) const { return points[i % size()]; }

    /// The normal for shading `edge` at its corner `i`.
    Vec2 shadingNormal(std::size_t i, std::size_t edge) const {
        constexpr float gentleCosine = 0.75f;
        const Vec2 before = edgeNormal(i + size() - 1), after = edgeNormal(i);
        // Corners that turn by less than about 41 degrees are shaded round, sharper ones keep a
        // crease. A regular twelve-sided outline turns 30 degrees (cosine 0.87) and looks smooth;
        // a hexagon turns 60 (0.5) and shows its edges.
        return dot(before, after) > gentleCosine ? glm::normalize(before + after) : edgeNormal(edge);
    }

    Outline inset(float distance) const {
        constexpr float sharpest = 0.4f;  // keeps the mitre of a spike short
        Outline inner;
        for (std::size_t i = 0; i < size(); ++i) {
            const Vec2 before = edgeNormal(i + size() - 1), after = edgeNormal(i);
            // Moves both edges at the corner in by exactly `distance`: at a right angle the sum of
            // the normals is 1.41 long and the divisor is 1. The result has one point for each
            // point of the rim, in the same order, and extrudedWall pairs them by index.
            inner.push_back(points[i] - (before + after) * distance / std::max(1 + dot(before, after), sharpest));
        }
        return inner;
    }

private:
    Vec2 edgeNormal(std::size_t i) const {
        const Vec2 along = glm::normalize(point(i + 1) - point(i));
        return {along.y, -along.x};
    }

    Outline points;
};

Model extrudedWall(const Rim& rim, const Outline& face, float depth, float bevel) {
    Model::Piece piece;
    float run = 0;
    for (std::size_t edge = 0; edge < rim.size(); ++edge) {
        const auto first = Index(piece.vertices.size());
        // Each edge has its own column of vertices at either end, so two edges can give their
        // common corner different normals. `run` grows only at the second column, so the next edge
        // starts where this one ended.
        for (const std::size_t i : {edge, edge + 1}) {
            if (i != edge) run += distance(rim.point(edge), rim.point(i));
            const auto add = [&](Vec2 point, float z, Vec3 normal) {
                piece.vertices.push_back({Vec3(point, z), normal, {z, run}});
            };
            const Vec3 outwards(rim.shadingNormal(i, edge), 0);
            // The bevel's outer rows take the caps' normals, so the shading turns gradually from
            // cap to wall.
            if (bevel > 0) add(face[i % rim.size()], -depth / 2, {0, 0, -1});
            add(rim.point(i), bevel - depth / 2, outwards);
            add(rim.point(i), depth / 2 - bevel, outwards);
            if (bevel > 0) add(face[i % rim.size()], depth / 2, {0, 0, 1});
        }
        const Index rows = bevel > 0 ? 4 : 2;
        // The second column's vertices come `rows` after the first's. Four rows give three quads
        // for the edge, two rows give one.
        for (Index i = first; i + 1 < first + rows; ++i) addFace(piece, {i, i + 1, i + 1 + rows, i + rows});
    }
    return Model(std::move(piece));
}

}  // namespace

Model box(Vec3 size, float bevel) {
    // A bevel beyond half the shortest side would push the faces' corners past each other.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    Model::Piece piece{.vertices = boxVertices(size, bevel)};
    for (int axis = 0; axis < 3; ++axis) {
        const int a = 1 << (axis + 1) % 3, b = 1 << (axis + 2) % 3;
        for (const int base : {0, 1 << axis})
            addFace(piece, {boxVertex(base, axis), boxVertex(base | a, axis), boxVertex(base | a | b, axis),
                            boxVertex(base | b, axis)});
    }
    if (bevel > 0) addBoxBevels(piece);
    return Model(std::move(piece));
}

Model slab(Vec3 corner, Vec3 opposite, float bevel) {
    // The corners may come in any order, as only the absolute difference sets the size.
    return box(glm::abs(opposite - corner), bevel).at((corner + opposite) / 2.f);
}

Model beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
    const Vec3 along = glm::normalize(to - from), level = cross(along, Vec3(0, 1, 0));
    // An upright beam has no level direction of its own, so x stands in. Otherwise section.x is
    // measured horizontally. The two ends must differ.
    const Vec3 across = length(level) > 1e-4f ? glm::normalize(level) : Vec3(1, 0, 0);
    const Mat4 pose(Vec4(across, 0), Vec4(along, 0), Vec4(cross(across, along), 0), Vec4((from + to) / 2.f, 1));
    return box({section.x, distance(from, to), section.y}, bevel).transformed(pose);
}

Model polygon(const Outline& outline) {
    Vec2 low = outline.front(), high = low;
    for (const Vec2& point : outline) low = glm::min(low, point), high = glm::max(high, point);
    const bool isWide = high.x - low.x > high.y - low.y;

    Model::Piece piece{.indices = triangulate(outline)};
    // The face must look towards -z, which an outline running from +x to +y would not. Reversing
    // the whole index list flips every triangle in it.
    if (signedArea(outline) > 0) std::ranges::reverse(piece.indices);
    for (const Vec2& point : outline)
        piece.vertices.push_back({Vec3(point, 0), {0, 0, -1}, isWide ? Vec2(point.y, point.x) : point});
    return Model(std::move(piece));
}

Model extrusion(const Outline& outline, float depth, float bevel) {
    const Rim rim(outline);
    // Leaves at least 2% of the depth as straight wall between the two bevels.
    bevel = std::min(bevel, depth * 0.49f);
    const Outline face = rim.inset(bevel);
    // The cap and the wall share the same inset outline, so they meet without a gap. The mirrored
    // copy closes the far end.
    return polygon(face).at(0, 0, -depth / 2).pairedZ() + extrudedWall(rim, face, depth, bevel);
}

Model card(Vec2 size) {
    return polygon(rectangle(size)).projected();
}

Model triangle(Vec3 a, Vec3 b, Vec3 c) {
    // The triangle looks to the side from which a, b, c run clockwise. The points must not lie on
    // one line.
    const Vec3 normal = glm::normalize(cross(b - a, c - a));
    const Vec3 along = glm::normalize(b - a), across = cross(along, normal);
    Model::Piece piece{.indices = {0, 1, 2}};
    for (const Vec3& point : {a, b, c})
        piece.vertices.push_back({point, normal, {dot(point, across), dot(point, along)}});
    return Model(std::move(piece));
}

}  // namespace taltrove::kit
