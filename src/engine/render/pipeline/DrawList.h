#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/Properties.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/pipeline/Lighting.h"

namespace taltrove {

class ReflectionProbe;
struct MeshForm;

/// Where and how one object stands.
struct Placement {
    const Mat4& toWorld;
    const Bounds& bounds;  // in world space
    Color tint{};
    const Properties* properties = nullptr;
    bool isCarried = false;  // by a parent that is away from the world's origin
};

/// What all instances of one draw share.
struct DrawKey {
    gl::Geometry* geometry = nullptr;
    SubMesh run;
    const Material* material = nullptr;
    const Properties* properties = nullptr;
    const ReflectionProbe* probe = nullptr;
    LampSet lamps = 0;
    bool isMirrored = false;
    bool showsBothSides = false;
    bool carriesItsPattern = false;
    bool isSpeck = false;  // a plain block of a few pixels, which may be lit at its corners only
    bool isInForeground = false;
    bool isUnshadowed = false;  // lit where no sun casts shadows

    bool operator==(const DrawKey&) const = default;
};

struct Batch {
    DrawKey key;
    std::size_t firstInstance = 0;
    int instanceCount = 0;
};

/// Gathers what one viewer sees, and sorts it into few draws. All that is added must outlive the list.
class DrawList {
public:
    /// The draws in their order: solid ones from front to back, blended ones from back to front.
    struct Sorted {
        std::vector<Batch> solid, blended;
        std::vector<gl::Instance> instances;
    };

    /// None if it casts no shadow. All opaque things cast theirs with one material, so that they share draws.
    static const Material* shadowMaterial(const Material& material);
    static bool suitsSpecks(const Material& material);

    DrawList(const Viewer& viewer, const Lighting& lighting) : eye(viewer), light(lighting) {}
    DrawList(const DrawList&) = delete;
    ~DrawList();

    const Viewer& viewer() const { return eye; }
    const Lighting& lighting() const { return light; }

    bool addsToForeground = false;

    /// In as much detail as shows. Sub-meshes without a material are left out. With a `pose`, which takes each bone
    /// from the mesh's space to the world, it bends.
    void addMesh(const Mesh& mesh, std::span<const MaterialPtr> materials, const Placement& placement,
                 std::span<const Mat4> pose = {});
    /// All of a geometry, seen from both sides.
    void addCards(gl::Geometry& geometry, const Material& material, const Placement& placement);
    /// For callers that choose their lamps themselves.
    void add(DrawKey key, const Placement& placement);
    /// An empty geometry that lasts as long as the list.
    gl::Geometry& scratchGeometry();

    Sorted sorted() const;

private:
    struct KeyHash {
        std::size_t operator()(const DrawKey& key) const;
    };
    struct Item {
        float distance;
        std::uint32_t key, instance;
    };

    /// Bent into the pose, with only the triangles that reach into the picture: in a first person's view, the body
    /// is mostly out of it. Fills `runs`, one for each sub-mesh.
    gl::Geometry& posed(const MeshForm& form, std::span<const Mat4> pose, std::vector<SubMesh>& runs);
    std::uint32_t indexOf(const DrawKey& key);
    void sortSolid(Sorted& result) const;
    void sortBlended(Sorted& result) const;

    const Viewer& eye;
    const Lighting& light;
    std::vector<DrawKey> keys;
    std::unordered_map<DrawKey, std::uint32_t, KeyHash> keyIndices;
    std::uint32_t lastKey = 0;
    std::vector<Item> solidItems, blendedItems;
    std::vector<gl::Instance> instances;
    std::vector<std::unique_ptr<gl::Geometry>> scratch;
};

}  // namespace taltrove
