/*
 * Turns a mesh into geometry that can be drawn, at full detail or coarsened, and keeps the results
 * until the mesh has gone unused for some scenes. `within` picks a level by tolerance; if the
 * tolerance is wide enough it first has `simplify` add the coarser levels, and `build` then makes
 * vertices and indices once for each level and mapping. Runs sorted by facing or depth are
 * appended behind a form's plain runs in the same index list, so the plain runs keep their places.
 * One shared set registers the living `MeshForms` for `forgetUnused` to search.
 */
#include "engine/render/pipeline/MeshForms.h"

#include <unordered_set>

#include "engine/render/pipeline/Simplifier.h"
#include "engine/scene/Scenes.h"

namespace taltrove {
namespace {

// Shares of the mesh's diagonal. Each level may stray twice as far as the one before.
constexpr float finestError = 1 / 1024.f;
// Both ends are powers of two, so doubling from 1/1024 lands exactly on 1/16, after seven steps.
constexpr float coarsestError = 1 / 16.f;
constexpr int fewestTrianglesToSimplify = 16;
constexpr float worthwhileShare = 0.8f;  // of the level before, in triangles

// Forms last used at load count 5 survive count 8 and are freed at 9.
constexpr int scenesKeptUnused = 3;  // outlasts the menus between two levels
constexpr std::size_t mostTrianglesOfBlock = 48;
constexpr int regionCount = 27;
constexpr std::array fourSides{axis::left, axis::right, axis::back, axis::forward};

/// For each axis, -1 below the box, 0 within it and 1 above.
IVec3 sidesOf(int region) {
    // The number holds one base-3 digit for each axis, x lowest: 5 gives (1, 0, -1), and 13 is the
    // inside of the box.
    return IVec3(region % 3, region / 3 % 3, region / 9) - 1;
}

// Asks whether some eye in the region lies in front of the triangle's plane. Where the normal
// points to a side on which the region has no end, a far enough eye does. Otherwise the best eye
// is a corner of the box, and testing that one settles it: from inside a cube the top face is
// dropped, as the best eye lies in its plane. A triangle without area has a NaN normal, fails both
// comparisons and joins no region.
bool canFace(Vec3 corner, Vec3 normal, const Bounds& box, IVec3 sides) {
    constexpr float noise = 1e-3f;
    Vec3 bestEye;
    for (int i = 0; i < 3; ++i) {
        if (normal[i] * float(sides[i]) > noise) return true;
        bestEye[i] = (sides[i] != 0 ? sides[i] > 0 : normal[i] > 0) ? box.max[i] : box.min[i];
    }
    return dot(normal, bestEye - corner) > noise * length(box.size());
}

int dominantAxis(Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    constexpr float wallBias = 1.02f;  // settles faces at exactly 45 degrees
    // A slope halfway between y and z fails this test and the next, and so falls to z.
    if (size.y > wallBias * std::max(size.x, size.z)) return 1;
    return size.x > wallBias * size.z ? 0 : 2;
}

/// Never destroyed, like every mesh that a resource holds.
std::unordered_set<MeshForms*>& allForms() {
    static auto& all = *new std::unordered_set<MeshForms*>;
    return all;
}

template <class T>
T valueOr(const std::vector<T>& values, std::uint32_t index, const T& fallback) {
    return index < values.size() ? values[index] : fallback;
}

}  // namespace

// The pose must not be empty, or `size() - 1` wraps round and clamps nothing. The first weight is
// applied even when zero, as it sets up the matrix that the others add to.
Mat4 blendBones(const BoneWeights& skin, std::span<const Mat4> pose) {
    const auto bone = [&](int i) -> const Mat4& { return pose[std::min<std::size_t>(skin.bones[i], pose.size() - 1)]; };
    Mat4 mixed = bone(0) * skin.weights[0];
    for (int i = 1; i < 4; ++i)
        if (skin.weights[i] > 0) mixed += bone(i) * skin.weights[i];
    return mixed;
}

void MeshForm::sortByFacing() {
    for (const gl::Vertex& vertex : geometry.vertices) box.include(vertex.position);
    std::vector<std::uint32_t>& indices = geometry.indices;
    for (const SubMesh& run : runs) {
        for (int region = 0; region < regionCount; ++region) {
            const std::uint32_t first = geometry.whole().indexCount;
            for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
                const auto corner = [&](int n) { return geometry.vertices[indices[i + n]].position; };
                const Vec3 normal = glm::normalize(cross(corner(1) - corner(0), corner(2) - corner(0)));
                // A triangle is copied into each region that may see it. The braces copy its
                // indices before the vector grows, so it can be read and extended at once.
                if (canFace(corner(0), normal, box, sidesOf(region)))
                    indices.insert(indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
            }
            facingRuns.push_back({first, geometry.whole().indexCount - first});
        }
    }
}

SubMesh MeshForm::runSeenFrom(int subMesh, Vec3 eye) const {
    // Must number regions as `sidesOf` does: an eye straight above the box gives (1, 2, 1), and so
    // 1 + 6 + 9 = 16. An eye level with a face counts as within.
    const IVec3 sides = 1 + IVec3(glm::greaterThan(eye, box.max)) - IVec3(glm::lessThan(eye, box.min));
    return facingRuns[subMesh * regionCount + sides.x + 3 * sides.y + 9 * sides.z];
}

void MeshForm::sortIntoLayers() {
    std::vector<std::uint32_t>& indices = geometry.indices;
    for (const SubMesh& run : runs) {
        for (const Vec3& side : fourSides) {
            std::vector<std::pair<float, std::uint32_t>> byDepth;
            for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
                const auto corner = [&](int n) { return geometry.vertices[indices[i + n]].position; };
                // The sum of the corners orders triangles as their centres would. It is negated so
                // that those farthest towards the side, nearest to an eye there, come first.
                byDepth.emplace_back(-dot(corner(0) + corner(1) + corner(2), side), i);
            }
            std::ranges::sort(byDepth);
            layeredRuns.push_back({geometry.whole().indexCount, run.indexCount});
            for (const auto& [depth, i] : byDepth)
                indices.insert(indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
        }
    }
    // The form may have been drawn already, so its geometry must learn of the new indices.
    geometry.changed();
}

SubMesh MeshForm::runLayeredFor(int subMesh, Vec3 eye) {
    if (layeredRuns.empty()) sortIntoLayers();
    // Follows the order of `fourSides`: an eye at (5, 0, -2) gives 1, the right, and sub-mesh 2
    // then uses run 9.
    const int side = std::abs(eye.x) > std::abs(eye.z) ? (eye.x > 0) : 2 + (eye.z > 0);
    return layeredRuns[subMesh * fourSides.size() + side];
}

MeshForms& MeshForms::of(const Mesh& mesh) {
    MeshForms& forms = mesh.forms.obtain(mesh);
    forms.usedInScene = Scenes::loadCount();
    return forms;
}

void MeshForms::forgetUnused() {
    // Gathered first, because destroying forms erases them from the set that the loop walks.
    std::vector<const Mesh*> unused;
    for (const MeshForms* forms : allForms())
        if (Scenes::loadCount() - forms->usedInScene > scenesKeptUnused) unused.push_back(&forms->mesh);
    for (const Mesh* mesh : unused) mesh->forms.reset();
}

int MeshForms::count() {
    return int(allForms().size());
}

MeshForms::MeshForms(const Mesh& mesh)
    : mesh(mesh), diagonal(length(mesh.bounds().size())), usedInScene(Scenes::loadCount()) {
    // The set has no lock, so forms must not be made or destroyed on several threads at once.
    // `simplify` does not touch it.
    allForms().insert(this);
}

MeshForms::~MeshForms() {
    allForms().erase(this);
}

MeshForms::Level& MeshForms::fullLevel() {
    if (!levels.empty()) return levels.front();
    Detail& detail = levels.emplace_back().detail;
    detail.positions = mesh.positions;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const auto indices = mesh.subMeshIndices(subMesh);
        // Made even if no triangle survives, so that sub-meshes keep their numbers.
        auto& sound = detail.subMeshes.emplace_back();
        // Seven indices give two triangles. One with a corner beyond the positions is left out, so
        // that later steps can index without checks.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            if (std::ranges::max(indices.subspan(i, 3)) < mesh.positions.size())
                sound.insert(sound.end(), &indices[i], &indices[i] + 3);
    }
    return levels.front();
}

void MeshForms::simplify() {
    // The flag is set before any early return, so an unfit mesh is not tried again.
    if (std::exchange(isSimplified, true) || mesh.triangleCount() < fewestTrianglesToSimplify) return;
    if (mesh.keepsDetail || !(diagonal > 0) || !std::isfinite(diagonal)) return;
    Simplifier simplifier(fullLevel().detail, mesh.bounds());
    int triangles = mesh.triangleCount();
    for (float share = finestError; share <= coarsestError; share *= 2) {
        simplifier.coarsen(share * diagonal);
        // Compared with the last level kept, not the last tried: from 1000 triangles, 900 is
        // passed over, 700 is kept, and the next needs about 560.
        if (float(simplifier.triangleCount()) > worthwhileShare * float(triangles)) continue;
        triangles = simplifier.triangleCount();
        levels.push_back({simplifier.detail(share * diagonal)});
    }
}

MeshForm& MeshForms::within(float tolerance, bool isBoxMapped) {
    // Comes before the pointer is taken, since adding levels can move them. Forms handed out
    // earlier stay put, being held by pointer. With a diagonal of 10, tolerances below about
    // 0.0098 do not start this work.
    if (!isSimplified && tolerance >= finestError * diagonal) simplify();
    Level* level = &fullLevel();
    while (level != &levels.back() && level[1].detail.error <= tolerance) ++level;
    auto& form = isBoxMapped ? level->boxMapped : level->plain;
    if (!form) form = build(level->detail, isBoxMapped);
    return *form;
}

std::unique_ptr<MeshForm> MeshForms::build(const Detail& detail, bool isBoxMapped) const {
    constexpr std::uint32_t unused = ~0u;
    auto form = std::make_unique<MeshForm>();
    gl::Geometry& geometry = form->geometry;
    // A box mapping needs a vertex once for each axis that its triangles face along.
    std::vector<std::array<std::uint32_t, 3>> copies(detail.positions.size(), {unused, unused, unused});
    const auto vertexFor = [&](std::uint32_t index, int boxAxis) {
        // Without box mapping the axis is 0 throughout, so a vertex is made once at most. One that
        // no triangle uses is not made at all.
        std::uint32_t& copy = copies[index][boxAxis];
        if (copy != unused) return copy;
        const Vec3 position = detail.positions[index], inBox = position - mesh.bounds().min;
        // Faces along x take (z, y), along y (x, z) and along z (x, y), in mesh units from the
        // box's lowest corner.
        const Vec2 boxUv(boxAxis == 0 ? inBox.z : inBox.x, boxAxis == 1 ? inBox.z : inBox.y);
        geometry.vertices.push_back({position, valueOr(mesh.normals, index, axis::up), float(boxAxis),
                                     isBoxMapped ? boxUv : valueOr(mesh.uvs, index, Vec2(0)),
                                     Pixel::from(valueOr(mesh.colors, index, colors::white))});
        if (!mesh.boneWeights.empty())
            form->skin.push_back(valueOr(mesh.boneWeights, valueOr(detail.leaders, index, index), {}));
        return copy = std::uint32_t(geometry.vertices.size() - 1);
    };
    for (const std::vector<std::uint32_t>& indices : detail.subMeshes) {
        form->runs.push_back({std::uint32_t(geometry.indices.size()), std::uint32_t(indices.size())});
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](int n) { return detail.positions[indices[i + n]]; };
            const int boxAxis = isBoxMapped ? dominantAxis(cross(corner(1) - corner(0), corner(2) - corner(0))) : 0;
            for (int n = 0; n < 3; ++n) geometry.indices.push_back(vertexFor(indices[i + n], boxAxis));
        }
    }
    // Bending would turn triangles away from the normals they are sorted by. The limit is 144
    // indices, counted before the sorted copies are added.
    if (form->skin.empty() && geometry.indices.size() <= 3 * mostTrianglesOfBlock) form->sortByFacing();
    return form;
}

std::span<const Bounds> MeshForms::boneBounds() {
    if (!boundsOfBones.empty()) return boundsOfBones;
    for (std::uint32_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        const BoneWeights skin = valueOr(mesh.boneWeights, vertex, {});
        for (int i = 0; i < 4; ++i) {
            if (skin.weights[i] <= 0) continue;
            // Grows to the highest bone in use. Lower ones that move nothing keep a default box.
            if (skin.bones[i] >= boundsOfBones.size()) boundsOfBones.resize(skin.bones[i] + 1);
            boundsOfBones[skin.bones[i]].include(mesh.positions[vertex]);
        }
    }
    return boundsOfBones;
}

}  // namespace taltrove
