/*
 * Turns what one viewer sees into batches of instances. The add functions all end in add(), which
 * stores an instance and an Item that points to it and to a shared DrawKey. sorted() then groups
 * solid items by key, puts blended ones in painting order, and copies the instances so that each
 * batch's lie side by side. Posed geometries come from a pool that outlives the lists and go back
 * to it in the destructor, so sorted batches must be drawn while their list still exists.
 */
#include "engine/render/pipeline/DrawList.h"

#include <numeric>

#include "engine/render/Material.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/pipeline/MeshForms.h"

namespace taltrove {
namespace {

constexpr float leastPixelsAcross = 2;
constexpr float mostPixelsOfSpeck = 22;
constexpr float leastPixelsToLayer = 140;
constexpr float toleratedPixels = 0.7f;  // how far a coarser form's surface may stray

std::vector<std::unique_ptr<gl::Geometry>> spareGeometries;

float largestScale(const Mat3& matrix) {
    // Each column is where one axis of the mesh ends up, so its length is the scale along that
    // axis. The root is taken once, after the comparison.
    return std::sqrt(std::max({lengthSquared(matrix[0]), lengthSquared(matrix[1]), lengthSquared(matrix[2])}));
}

const Mesh& formAt(const Mesh& mesh, float pixelsPerUnit) {
    // Follows the chain of coarser forms until the next one's distance isn't reached. A zoomed
    // view has more pixels per unit, so it keeps the finer form out to a greater distance.
    const bool isDistant = mesh.distantForm && mesh.distantFormFrom * pixelsPerUnit < Viewer::usualFocalLength;
    return isDistant ? formAt(*mesh.distantForm, pixelsPerUnit) : mesh;
}

/// Whether the mesh alone tells which of its triangles show.
bool keepsItsShape(const Material& material) {
    // Back faces that show, vertices that sway or a shader of its own could each make a choice of
    // triangles from the mesh's facing wrong.
    return !material.isTwoSided && material.sway == 0 && !material.shader;
}

Vec3 eyeInSpaceOf(const Mat4& toWorld, const Viewer& viewer) {
    constexpr float veryFar = 1e6;
    // An orthographic viewer has no single eye point, so a point very far behind it takes that
    // role. At such a distance the object's own position hardly matters and is left out.
    return inverse(Mat3(toWorld)) * (viewer.isOrthographic ? -viewer.forward * veryFar : viewer.eye - Vec3(toWorld[3]));
}

/// The triangles of a rigid form that are worth drawing, in the best order.
SubMesh runFor(MeshForm& form, int subMesh, const Material& material, const Mat4& toWorld, const Viewer& viewer,
               float pixelsAcross) {
    if (material.blend == Blend::Cutout && pixelsAcross > leastPixelsToLayer && !viewer.isSun)
        return form.runLayeredFor(subMesh, eyeInSpaceOf(toWorld, viewer));
    if (!form.facingRuns.empty() && keepsItsShape(material))
        return form.runSeenFrom(subMesh, eyeInSpaceOf(toWorld, viewer));
    return form.runs[subMesh];
}

/// One bit for each side of the clip space that the point lies beyond, by a margin that rounding can't cross.
std::uint8_t clipSidesOutside(Vec4 clip) {
    // Axis x sets bits 0 and 1, y bits 2 and 3, z bits 4 and 5. A point (3, 0, 0, 1) has an edge
    // of about 1.001 and gets bit 0 alone. The comparisons are made before dividing by w, so they
    // also hold for points behind the eye.
    const float edge = clip.w + 1e-3f * std::abs(clip.w) + 1e-6f;
    std::uint8_t sides = 0;
    for (int axis = 0; axis < 3; ++axis)
        sides |= std::uint8_t((clip[axis] > edge) << (2 * axis) | (clip[axis] < -edge) << (2 * axis + 1));
    return sides;
}

/// The smallest probe whose box holds the place.
const ReflectionProbe* probeAt(Vec3 place) {
    const ReflectionProbe* best = nullptr;
    for (const ReflectionProbe* probe : ReflectionProbe::all())
        if (probe->texture() && probe->box().contains(place) && (!best || length(probe->size) < length(best->size)))
            best = probe;
    return best;
}

}  // namespace

DrawList::~DrawList() {
    // Goes back in reverse, because the pool is emptied from its end. A list that took A and then
    // B leaves B, A, and the next list takes A first again.
    std::move(scratch.rbegin(), scratch.rend(), std::back_inserter(spareGeometries));
}

const Material* DrawList::shadowMaterial(const Material& material) {
    static const Material oneSided, twoSided{.isTwoSided = true};
    if (material.isBlended() || material.ignoresDepth) return nullptr;
    // A cutout's texture decides where light passes through, so it keeps its own material.
    if (material.blend == Blend::Cutout) return &material;
    return material.isTwoSided ? &twoSided : &oneSided;
}

bool DrawList::suitsSpecks(const Material& material) {
    return keepsItsShape(material) && material.texture && material.isLit && material.blend == Blend::Opaque &&
           !material.isShiny();
}

gl::Geometry& DrawList::scratchGeometry() {
    // Held by pointer, so that references given out earlier stay valid while the vector grows.
    if (spareGeometries.empty()) return *scratch.emplace_back(std::make_unique<gl::Geometry>());
    gl::Geometry& geometry = *scratch.emplace_back(std::move(spareGeometries.back()));
    spareGeometries.pop_back();
    geometry.clear();
    return geometry;
}

void DrawList::addMesh(const Mesh& fullMesh, std::span<const MaterialPtr> materials, const Placement& placement,
                       std::span<const Mat4> pose) {
    const float pixelsPerMetre = eye.pixelsPerMetre(eye.distanceTo(placement.bounds));
    const float pixelsAcross = length(placement.bounds.size()) * pixelsPerMetre;
    if (materials.empty() || pixelsAcross < leastPixelsAcross) return;
    const Mat3 linear(placement.toWorld);
    const float pixelsPerUnit = pixelsPerMetre * largestScale(linear);
    const Mesh& mesh = formAt(fullMesh, pixelsPerUnit);

    // A negative determinant means that the placement reverses the winding of the triangles.
    DrawKey key{.lamps = light.lampsFor(placement.bounds), .isMirrored = glm::determinant(linear) < 0};
    const MeshForm* lastForm = nullptr;
    std::vector<SubMesh> bentRuns;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        // Sub-meshes beyond the last material share it: with two materials, sub-meshes 0 to 3 take
        // materials 0, 1, 1, 1. An empty list would underflow here, which the return above rules
        // out.
        key.material = materials[std::min<std::size_t>(subMesh, materials.size() - 1)].get();
        if (!key.material) continue;
        const bool isBoxMapped = key.material->mapping != Mapping::Uv;
        // Turns the tolerance from pixels into the mesh's units: at 100 pixels per unit, 0.7
        // pixels allow 0.007 units.
        MeshForm& form =
            MeshForms::of(mesh).within(eye.seesFullDetail ? 0 : toleratedPixels / pixelsPerUnit, isBoxMapped);
        const bool bends = !pose.empty() && !form.skin.empty();
        // Bending is costly, so neighbouring sub-meshes of the same form share one posed geometry.
        // When the form changes, both the geometry and `bentRuns` are made anew, so the two always
        // belong together.
        if (std::exchange(lastForm, &form) != &form)
            key.geometry = bends ? &posed(form, pose, bentRuns) : &form.geometry;
        key.run =
            bends ? bentRuns[subMesh] : runFor(form, subMesh, *key.material, placement.toWorld, eye, pixelsAcross);
        key.isSpeck = pixelsAcross < mostPixelsOfSpeck && key.lamps == 0 && !eye.isSun && !form.facingRuns.empty() &&
                      suitsSpecks(*key.material);
        // Posed vertices are already in world space, so the instance must not move them again. The
        // identity matrix is a temporary, which suffices because add() copies its rows.
        if (bends)
            add(key, {Mat4(1), placement.bounds, placement.tint, placement.properties});
        else
            add(key, placement);
    }
}

gl::Geometry& DrawList::posed(const MeshForm& form, std::span<const Mat4> pose, std::vector<SubMesh>& runs) {
    gl::Geometry& geometry = scratchGeometry();
    geometry.vertices = form.geometry.vertices;
    const Mat4 toClip = eye.projection * eye.view;
    std::vector<std::uint8_t> sidesOutside(geometry.vertices.size());
    for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
        // The form needs one skin entry for each vertex, in the same order.
        const Mat4 bend = blendBones(form.skin[i], pose);
        gl::Vertex& vertex = geometry.vertices[i];
        vertex.position = transformPoint(bend, vertex.position);
        vertex.normal = bend * Vec4(vertex.normal, 0);
        sidesOutside[i] = clipSidesOutside(toClip * Vec4(vertex.position, 1));
    }
    // A triangle whose corners all lie beyond one side of the picture is wholly beyond it.
    runs.clear();
    const std::vector<std::uint32_t>& all = form.geometry.indices;
    for (const SubMesh& run : form.runs) {
        const auto first = std::uint32_t(geometry.indices.size());
        // Takes whole triangles only, and stops at the end of the index list even if the run
        // claims more.
        for (std::uint32_t i = run.firstIndex; i + 3 <= run.firstIndex + run.indexCount && i + 3 <= all.size(); i += 3)
            if ((sidesOutside[all[i]] & sidesOutside[all[i + 1]] & sidesOutside[all[i + 2]]) == 0)
                geometry.indices.insert(geometry.indices.end(), &all[i], &all[i] + 3);
        // A sub-mesh wholly out of the picture still gets a run, of length 0, because addMesh()
        // looks runs up by sub-mesh number. add() then drops it.
        runs.push_back({first, std::uint32_t(geometry.indices.size()) - first});
    }
    return geometry;
}

void DrawList::addCards(gl::Geometry& geometry, const Material& material, const Placement& placement) {
    add({.geometry = &geometry,
         .run = geometry.whole(),
         .material = &material,
         .lamps = light.lampsFor(placement.bounds),
         .showsBothSides = true},
        placement);
}

void DrawList::add(DrawKey key, const Placement& placement) {
    const Material& material = *key.material;
    if (key.run.indexCount == 0 || (eye.isSun && !shadowMaterial(material))) return;
    const Vec3 center = placement.bounds.center();
    if (eye.isSun) {
        // Objects with different opaque materials but the same geometry and run can now end up
        // under one key.
        key.material = shadowMaterial(material);
    } else {
        // An empty set stays null in the key, so that it compares equal to having none and doesn't
        // split a batch.
        if (placement.properties && !placement.properties->empty()) key.properties = placement.properties;
        key.carriesItsPattern = placement.isCarried && material.mapping == Mapping::WorldBox;
        key.isInForeground = addsToForeground;
        // Lamps don't affect an unlit surface, but different bits would still keep its instances
        // in separate draws.
        if (!material.isLit) key.lamps = 0;
        key.isUnshadowed = material.isLit && light.isWithoutShadows;
        if (material.isLit && eye.seesProbes && material.isShiny()) key.probe = probeAt(center);
    }
    const bool isLate = material.isBlended() || material.ignoresDepth;
    (isLate ? blendedItems : solidItems)
        .push_back({lengthSquared(center - eye.eye), indexOf(key), std::uint32_t(instances.size())});
    // Transposing gives access to the matrix's rows. The fourth is 0, 0, 0, 1 for a placement and
    // isn't stored. The item above has already noted this instance's index, so exactly one push
    // must follow it.
    const Mat4 rows = glm::transpose(placement.toWorld);
    instances.push_back({{rows[0], rows[1], rows[2]}, placement.tint});
}

std::size_t DrawList::KeyHash::operator()(const DrawKey& key) const {
    // Leaves out several fields of the key, which is allowed: equal keys still hash alike, and the
    // comparison tells apart those that collide.
    const std::hash<const void*> address;
    return address(key.geometry) * 31 + address(key.material) * 7 + address(key.properties) + key.run.firstIndex +
           key.lamps * 2654435761ull;
}

std::uint32_t DrawList::indexOf(const DrawKey& key) {
    // Neighbouring additions often share a key, and this spares them the hashing.
    if (!keys.empty() && keys[lastKey] == key) return lastKey;
    // The new index is the size of `keys` before the push, so the map and the vector must grow
    // together.
    const auto [entry, isNew] = keyIndices.try_emplace(key, std::uint32_t(keys.size()));
    if (isNew) keys.push_back(key);
    return lastKey = entry->second;
}

DrawList::Sorted DrawList::sorted() const {
    Sorted result;
    result.instances.reserve(instances.size());
    sortSolid(result);
    sortBlended(result);
    return result;
}

void DrawList::sortSolid(Sorted& result) const {
    std::vector<std::vector<Item>> groups(keys.size());
    for (const Item& item : solidItems) groups[item.key].push_back(item);
    // Keys that only blended items use leave empty groups, and the sorting below reads each
    // group's front.
    std::erase_if(groups, [](const std::vector<Item>& group) { return group.empty(); });
    for (std::vector<Item>& group : groups) std::ranges::stable_sort(group, {}, &Item::distance);
    // Groups follow their material's order, then their nearest item. With equal orders and squared
    // distances {4, 100} and {9}, the result is 4, 100, 9: batching wins over a strict front to
    // back order.
    std::ranges::stable_sort(groups, {}, [&](const std::vector<Item>& group) {
        return std::pair(keys[group.front().key].material->order, group.front().distance);
    });
    for (const std::vector<Item>& group : groups) {
        result.solid.push_back({keys[group.front().key], result.instances.size(), int(group.size())});
        for (const Item& item : group) result.instances.push_back(instances[item.instance]);
    }
}

void DrawList::sortBlended(Sorted& result) const {
    std::vector<Item> items = blendedItems;
    // Things that ignore depth come last. Before that the material's order counts, then decals go
    // under the rest, and the negated distance puts the farthest first.
    std::ranges::stable_sort(items, {}, [&](const Item& item) {
        const Material& material = *keys[item.key].material;
        return std::tuple(material.ignoresDepth, material.order, !material.isDecal, -item.distance);
    });
    for (const Item& item : items) {
        // Only neighbours merge, since joining others would break the order: A, B, A from far to
        // near makes three batches.
        if (result.blended.empty() || result.blended.back().key != keys[item.key])
            result.blended.push_back({keys[item.key], result.instances.size()});
        ++result.blended.back().instanceCount;
        result.instances.push_back(instances[item.instance]);
    }
}

}  // namespace taltrove
