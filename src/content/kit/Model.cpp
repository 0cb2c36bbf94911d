/*
 * Implements models as lists of pieces, at most one for each material once they are joined by
 * `add`. Nearly every operation copies the model through `edited` and changes vertices only; those
 * that mirror or turn it inside out also reverse the indices, because normals and clockwise
 * winding must agree. Painting moves bare pieces to a material and merges them with what already
 * has it. `mesh` and `materials` finally walk the pieces in the same order, so submeshes and
 * materials match by index.
 */
#include "content/kit/Model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/render/Mesh.h"

namespace taltrove::kit {
namespace {

/// The matrix that carries normals through a linear map. Unlike the inverse, it exists for a map that flattens.
Mat3 normalMatrix(const Mat3& map) {
    // The cofactors are the inverse transpose times the determinant, so the results need
    // normalizing and a mirroring map needs its sign turned back. Scaling x by 2 gives the
    // diagonal (1, 2, 2), which tilts the normal (1, 1, 0) to (1, 2, 0), still square to the
    // stretched surface.
    const Mat3 cofactors(cross(map[1], map[2]), cross(map[2], map[0]), cross(map[0], map[1]));
    return glm::determinant(map) < 0 ? cofactors * -1.f : cofactors;
}

Vec3 normalizedOr(Vec3 vector, Vec3 fallback) {
    const float size = length(vector);
    // A flattening map can reduce a normal to zero, and dividing by that length would spoil the
    // vertex.
    return size > 1e-12f ? vector / size : fallback;
}

/// The least and the greatest value that a vector takes over the vertices.
template <class Vector>
std::pair<Vector, Vector> rangeOf(const Model& model, Vector Model::Vertex::*member) {
    Vector low(std::numeric_limits<float>::max()), high = -low;
    for (const Model::Piece& piece : model.pieces())
        for (const Model::Vertex& vertex : piece.vertices)
            low = glm::min(low, vertex.*member), high = glm::max(high, vertex.*member);
    return model.pieces().empty() ? std::pair(Vector(0), Vector(0)) : std::pair(low, high);
}

}  // namespace

Model::Model(Piece piece) {
    // A piece without triangles is dropped, so it adds no empty submesh.
    if (!piece.indices.empty()) parts.push_back(std::move(piece));
}

void Model::add(const Piece& piece) {
    // Bare pieces match each other too, as they all have no material. The appended indices are
    // shifted past the vertices already there.
    const auto same = std::ranges::find(parts, piece.material, &Piece::material);
    if (same == parts.end()) return parts.push_back(piece);
    const auto first = std::uint32_t(same->vertices.size());
    same->vertices.insert(same->vertices.end(), piece.vertices.begin(), piece.vertices.end());
    for (const std::uint32_t index : piece.indices) same->indices.push_back(first + index);
}

Model& Model::operator+=(const Model& other) {
    // Adding a model to itself would grow the very vectors being read, so it works from a copy.
    if (&other == this) return *this += Model(other);
    for (const Piece& piece : other.parts) add(piece);
    return *this;
}

Model Model::edited(const std::function<void(Vertex&)>& change) const {
    Model copy = *this;
    for (Piece& piece : copy.parts) std::ranges::for_each(piece.vertices, change);
    return copy;
}

Model Model::rewound() const {
    Model copy = *this;
    // Reversing the full list flips each triangle; their order changes as well, which does no harm
    // within a piece.
    for (Piece& piece : copy.parts) std::ranges::reverse(piece.indices);
    return copy;
}

// The matrix must be affine, since the fourth component of the result is dropped. A mirroring one
// has a negative determinant and would leave the triangles winding the wrong way, hence the
// rewinding.
Model Model::transformed(const Mat4& matrix) const {
    const Mat3 linear(matrix), forNormals = normalMatrix(linear);
    Model moved = edited([&](Vertex& vertex) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = normalizedOr(forNormals * vertex.normal, vertex.normal);
    });
    return glm::determinant(linear) < 0 ? moved.rewound() : std::move(moved);
}

Model Model::at(Vec3 offset) const {
    return edited([&](Vertex& vertex) { vertex.position += offset; });
}

Model Model::on(float x, float y, float z) const {
    // A box 0.7 tall around the origin has its lowest point at -0.35, so a `y` of 0 lifts it by
    // 0.35.
    return at(x, y - rangeOf(*this, &Vertex::position).first.y, z);
}

Model Model::centred() const {
    const auto [low, high] = rangeOf(*this, &Vertex::position);
    return at(-(low + high) / 2.f);
}

Model Model::turnedX(float degrees) const {
    return transformed(Mat4(turnAbout(axis::right, degrees)));
}

Model Model::turnedY(float degrees) const {
    return transformed(Mat4(turnAbout(axis::up, degrees)));
}

Model Model::turnedZ(float degrees) const {
    return transformed(Mat4(turnAbout(axis::forward, degrees)));
}

Model Model::aimed(Vec3 direction) const {
    return transformed(Mat4(turnBetween(axis::up, direction)));
}

Model Model::scaled(Vec3 factors) const {
    return transformed(glm::scale(Mat4(1), factors));
}

Model Model::pairedX() const {
    return *this + scaled({-1, 1, 1});
}

Model Model::pairedY() const {
    return *this + scaled({1, -1, 1});
}

Model Model::pairedZ() const {
    return *this + scaled({1, 1, -1});
}

Model Model::repeated(int count, Vec3 step) const {
    Model row;
    // The first copy stays in place, and a count of zero gives an empty model.
    for (int i = 0; i < count; ++i) row += at(step * float(i));
    return row;
}

Model Model::around(int count) const {
    Model ring;
    for (int i = 0; i < count; ++i) ring += turnedY(360 * float(i) / float(count));
    return ring;
}

Model Model::insideOut() const {
    return edited([](Vertex& vertex) { vertex.normal = -vertex.normal; }).rewound();
}

Model Model::twoSided() const {
    return *this + insideOut();
}

// The normals follow the local slope of the warp, measured by a small step along each axis, so
// `warp` runs four times for each vertex and must also be defined just beyond the model. The
// winding stays as it is, so the warp must not mirror.
Model Model::warped(const std::function<Vec3(Vec3)>& warp) const {
    return edited([&](Vertex& vertex) {
        constexpr float step = 5e-4f;
        const Vec3 from = vertex.position, to = warp(from);
        const auto slope = [&](Vec3 axis) { return (warp(from + axis * step) - to) / step; };
        const Mat3 stretch(slope({1, 0, 0}), slope({0, 1, 0}), slope({0, 0, 1}));
        vertex.position = to;
        vertex.normal = normalizedOr(normalMatrix(stretch) * vertex.normal, vertex.normal);
    });
}

Model Model::faceted() const {
    Model result;
    for (const Piece& piece : parts) {
        Piece facets{piece.material};
        // Every corner gets a vertex of its own, because a shared one could not hold the normals
        // of several triangles. A triangle without area keeps its first corner's normal.
        for (const std::uint32_t index : piece.indices) {
            facets.indices.push_back(std::uint32_t(facets.vertices.size()));
            facets.vertices.push_back(piece.vertices[index]);
        }
        for (std::size_t i = 0; i < facets.vertices.size(); i += 3) {
            Vertex &a = facets.vertices[i], &b = facets.vertices[i + 1], &c = facets.vertices[i + 2];
            a.normal = b.normal = c.normal =
                normalizedOr(cross(b.position - a.position, c.position - a.position), a.normal);
        }
        result.add(facets);
    }
    return result;
}

Model Model::paint(Paint paint) const {
    return this->paint(materialOf(paint.finish), Color::hex(paint.rgb, paint.opacity));
}

Model Model::paint(MaterialPtr material, Color tint) const {
    Model result;
    for (Piece piece : parts) {
        if (!piece.material) {
            piece.material = material;
            // The tint goes into the vertices, not the material, so parts of different colours can
            // share one piece.
            for (Vertex& vertex : piece.vertices) vertex.color = vertex.color * tint;
        }
        result.add(piece);
    }
    return result;
}

// `brightness` sees the positions as they are now; moving the model afterwards carries the shading
// along.
Model Model::shaded(const std::function<float(Vec3)>& brightness) const {
    return edited([&](Vertex& vertex) { vertex.color = vertex.color.shaded(brightness(vertex.position)); });
}

Model Model::fitted(Rect area) const {
    // The range spans all pieces together, so they share one layout. Both coordinates must vary
    // over the model, or the division below has a zero divisor.
    const auto range = rangeOf(*this, &Vertex::uv);
    return edited([&](Vertex& vertex) {
        const Vec2 share = (vertex.uv - range.first) / (range.second - range.first);
        vertex.uv = area.min() + share * area.size();
    });
}

Model Model::projected() const {
    return edited([](Vertex& vertex) { vertex.uv = Vec2(vertex.position); }).fitted();
}

Bounds Model::bounds() const {
    const auto [low, high] = rangeOf(*this, &Vertex::position);
    return {low, high};
}

MeshPtr Model::mesh() const {
    auto mesh = std::make_shared<Mesh>();
    for (const Piece& piece : parts) {
        const auto first = std::uint32_t(mesh->positions.size());
        // The start must be noted before the indices are appended. Pieces of 36 and 6 indices give
        // the ranges (0, 36) and (36, 6).
        mesh->subMeshes.push_back({std::uint32_t(mesh->indices.size()), std::uint32_t(piece.indices.size())});
        for (const std::uint32_t index : piece.indices) mesh->indices.push_back(first + index);
        for (const Vertex& vertex : piece.vertices) {
            mesh->positions.push_back(vertex.position);
            mesh->normals.push_back(vertex.normal);
            mesh->uvs.push_back(vertex.uv);
            mesh->colors.push_back(vertex.color);
        }
    }
    return mesh;
}

std::vector<MaterialPtr> Model::materials() const {
    std::vector<MaterialPtr> list;
    for (const Piece& piece : parts) list.push_back(piece.material ? piece.material : materialOf(Finish::Matte));
    return list;
}

}  // namespace taltrove::kit
