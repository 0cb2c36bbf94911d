#pragma once

#include <memory>
#include <span>

#include "engine/render/gl/Geometry.h"

namespace taltrove {

/// The bones' matrices mixed by one vertex's weights. A bone out of range counts as the last.
Mat4 blendBones(const BoneWeights& skin, std::span<const Mat4> pose);

/// One way of drawing a mesh.
struct MeshForm {
    gl::Geometry geometry;
    std::vector<SubMesh> runs;      // one for each sub-mesh
    std::vector<BoneWeights> skin;  // one for each vertex, if it bends

    /// For block-like forms: the triangles that can face an eye in each of the 27 regions in and about `box`. A
    /// software rasteriser spends nearly as much on a triangle that faces away as on one that it draws.
    std::vector<SubMesh> facingRuns;
    Bounds box;

    /// For foliage: each sub-mesh from front to back, as seen from each of four sides. Made when first needed.
    std::vector<SubMesh> layeredRuns;

    void sortByFacing();
    /// A sub-mesh without the triangles known to face away from an eye at that place in the mesh's space.
    SubMesh runSeenFrom(int subMesh, Vec3 eye) const;
    /// A sub-mesh with the triangles first that are nearest to such an eye, so that fewer are painted over.
    SubMesh runLayeredFor(int subMesh, Vec3 eye);

private:
    void sortIntoLayers();
};

/// A mesh as the device draws it, in several degrees of detail. Each is made when first asked for.
class MeshForms {
public:
    /// Counts as a use in the present scene.
    static MeshForms& of(const Mesh& mesh);
    /// Frees the forms, with their device buffers, of each mesh that the last few scenes did not draw. They are made
    /// again when next asked for.
    static void forgetUnused();
    /// How many meshes have forms.
    static int count();

    explicit MeshForms(const Mesh& mesh);
    MeshForms(const MeshForms&) = delete;
    MeshForms& operator=(const MeshForms&) = delete;
    ~MeshForms();

    /// The coarsest form whose surface strays less than `tolerance`, in the mesh's units.
    MeshForm& within(float tolerance, bool isBoxMapped);
    /// Works out the coarser forms now. Different meshes may do so on different threads.
    void simplify();
    /// For each bone, the box about the vertices that it moves.
    std::span<const Bounds> boneBounds();

    /// The surviving triangles of a mesh, and where their vertices have gone.
    struct Detail {
        float error = 0;
        std::vector<Vec3> positions;
        std::vector<std::vector<std::uint32_t>> subMeshes;
        /// For each vertex, the one whose bones it follows: those that were drawn together must bend together.
        std::vector<std::uint32_t> leaders{};
    };

private:
    struct Level {
        Detail detail;
        std::unique_ptr<MeshForm> plain, boxMapped;
    };

    std::unique_ptr<MeshForm> build(const Detail& detail, bool isBoxMapped) const;
    Level& fullLevel();

    const Mesh& mesh;
    float diagonal;
    std::vector<Level> levels;  // by rising error
    bool isSimplified = false;
    std::vector<Bounds> boundsOfBones;
    int usedInScene;
};

}  // namespace taltrove
