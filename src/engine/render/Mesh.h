#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/Assets.h"
#include "engine/render/Cached.h"

namespace taltrove {

class MeshForms;

struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// A run of `Mesh::indices` that is drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    bool operator==(const SubMesh&) const = default;
};

/// Triangles, clockwise seen from the front. Each vertex array is empty or as long as `positions`.
/// Far away the renderer draws coarser forms, which it derives by itself.
class Mesh {
public:
    /// A box about the origin, each face with texture coordinates from 0 to 1.
    static MeshPtr box(Vec3 size = Vec3(1));
    /// A rectangle about the origin in the xy plane, facing -z.
    static MeshPtr quad(Vec2 size = Vec2(1));
    static MeshPtr sphere(float radius = 0.5f, int segments = 24);

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;  // multiply the material's colour
    std::vector<BoneWeights> boneWeights;
    std::vector<Mat4> bindPoses;  // for each bone, from the mesh's space to the bone's
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty: all indices are one
    /// A hand-made stand-in, for shapes that coarsen badly (foliage). It has the same sub-meshes, and takes over beyond
    /// `distantFormFrom` metres, for an unscaled object in the usual field of view. It may have one of its own.
    MeshPtr distantForm;
    float distantFormFrom = 0;
    bool keepsDetail = false;  // no coarser forms are derived from it

    /// Call after editing a mesh that is already in use.
    void changed();
    const Bounds& bounds() const;
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    std::span<const std::uint32_t> subMeshIndices(int subMesh) const;
    /// Smooth across shared vertices, weighted by area.
    void computeNormals();

private:
    friend class MeshForms;

    Cached<Bounds> knownBounds;
    Cached<MeshForms> forms;
};

}  // namespace taltrove
