/*
 * Builds simple shapes and answers questions about a mesh's size, parts and normals. Bounds are
 * measured on first request and then kept, so whoever edits the positions afterwards has to call
 * `changed`, which also drops the derived forms.
 */
#include "engine/render/Mesh.h"

namespace taltrove {
namespace {

/// Adds a rectangle that is seen from the front with `right` to the right and `up` upwards.
void addRectangle(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up) {
    // Indices count on from what the mesh already holds: the second face of a box starts at vertex
    // 4.
    const auto first = std::uint32_t(mesh.positions.size());
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.positions.push_back(center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.normals.push_back(normalized(cross(up, right)));
        mesh.uvs.push_back(uv);
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace

MeshPtr Mesh::box(Vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3& normal : {axis::back, axis::right, axis::forward, axis::left, axis::up, axis::down}) {
        // The up direction must not be parallel to the normal, or the cross product below would
        // vanish; top and bottom therefore use forward.
        const Vec3 up = normal.y == 0 ? axis::up : axis::forward;
        addRectangle(*mesh, normal * size * 0.5f, cross(normal, up) * size, up * size);
    }
    return mesh;
}

MeshPtr Mesh::quad(Vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    addRectangle(*mesh, Vec3(0), axis::right * size.x, axis::up * size.y);
    return mesh;
}

MeshPtr Mesh::sphere(float radius, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const auto columns = std::uint32_t(std::max(segments, 4));
    const std::uint32_t rows = columns / 2;
    for (std::uint32_t row = 0; row <= rows; ++row) {
        // The last column repeats the places of the first with u = 1 instead of 0, so the texture
        // closes at the seam.
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const float around = uv.x * 2 * pi, ring = std::sin(uv.y * pi);
            const Vec3 normal(ring * std::cos(around), -std::cos(uv.y * pi), ring * std::sin(around));
            mesh->positions.push_back(normal * radius);
            mesh->normals.push_back(normal);
            mesh->uvs.push_back(uv);
            if (row == rows || column == columns) continue;
            const std::uint32_t here = row * (columns + 1) + column, above = here + columns + 1;
            // At the poles a whole row falls on one point, so the triangle that would have two
            // corners there is left out: 24 segments give 24 * 22 = 528 triangles.
            if (row < rows - 1) mesh->indices.insert(mesh->indices.end(), {here, above, above + 1});
            if (row > 0) mesh->indices.insert(mesh->indices.end(), {here, above + 1, here + 1});
        }
    }
    return mesh;
}

void Mesh::changed() {
    knownBounds.reset();
    forms.reset();
}

const Bounds& Mesh::bounds() const {
    // An empty box is not taken as known, so a mesh measured before it was filled is measured
    // again.
    if (const Bounds* known = knownBounds.peek(); known && !known->isEmpty()) return *known;
    Bounds& box = knownBounds.obtain();
    for (const Vec3& position : positions) box.include(position);
    return box;
}

std::span<const std::uint32_t> Mesh::subMeshIndices(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return {};
    if (subMeshes.empty()) return indices;
    const SubMesh& run = subMeshes[subMesh];
    // Widened before adding, since the sum of two 32-bit numbers could wrap round and pass the
    // test.
    if (std::size_t(run.firstIndex) + run.indexCount > indices.size()) return {};
    return std::span(indices).subspan(run.firstIndex, run.indexCount);
}

void Mesh::computeNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (std::max({a, b, c}) >= positions.size()) continue;
        // Left unnormalized: its length is twice the triangle's area, which gives the weighting.
        const Vec3 area = cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const std::uint32_t corner : {a, b, c}) normals[corner] += area;
    }
    // Vertices without a usable triangle have a zero sum, which cannot be normalized; they point
    // up.
    for (Vec3& normal : normals) normal = lengthSquared(normal) > 0 ? glm::normalize(normal) : axis::up;
}

}  // namespace taltrove
