/*
 * Answers ray and region queries on a mesh's triangles by moving the question into the mesh's own
 * space. Both searches walk one tree of triangle boxes, built on the first query, and then test
 * the triangles they reach, fetching corners by triangle number. Tree and hull are kept once made,
 * so the mesh's positions and indices must not change after the first use.
 */
#include "engine/physics/geometry/MeshForm.h"

#include <unordered_map>

#include "engine/render/Mesh.h"

namespace taltrove::physics {

// The address can serve as the key because each entry's form holds its mesh, so no other mesh can
// take that address while the entry exists.
std::shared_ptr<const MeshForm> MeshForm::of(const MeshPtr& mesh) {
    static std::unordered_map<const Mesh*, std::shared_ptr<const MeshForm>> known;
    if (!mesh || mesh->triangleCount() == 0) return nullptr;
    if (const auto found = known.find(mesh.get()); found != known.end()) return found->second;

    // A form outlives its colliders while anything else, such as a template, holds the mesh.
    std::erase_if(known, [](const auto& entry) { return entry.second->mesh.use_count() == 1; });
    return known[mesh.get()] = std::make_shared<MeshForm>(mesh);
}

Bounds MeshForm::localBounds() const {
    return mesh->bounds();
}

std::optional<SurfaceHit> MeshForm::castRay(const Placement& placement, const Beam& beam, double reach) const {
    const Beam local = beam.seenFrom(placement);
    const BoxProbe probe(local.origin, local.direction);
    std::optional<Vector> normal;
    // The box test reads the same reach that each hit shortens, so boxes beyond the nearest hit so
    // far are passed over. The distance then goes unchanged onto the world beam, so the local beam
    // must keep its scale.
    triangles().search([&](const Bounds& bounds) { return probe.meets(bounds, static_cast<float>(reach)); },
                       [&](int triangle) {
                           const auto [a, b, c] = cornersOf(triangle);
                           const std::optional<double> distance = castRayAtTriangle(local, a, b, c);
                           if (!distance || *distance > reach) return;
                           reach = *distance;
                           normal = cross(b - a, c - a);
                       });
    if (!normal) return std::nullopt;
    return SurfaceHit{reach, beam.at(reach), normalize(placement.normalBasis() * *normal)};
}

void MeshForm::collectPieces(const Placement& placement, const Bounds& region, std::vector<Piece>& pieces) const {
    const Basis toLocal = inverse(placement.basis);
    // Inverts x' = B x + o as inv(B) x + inv(B) (-o).
    const Bounds local = Placement{toLocal, toLocal * -placement.origin}.enclose(region);
    triangles().search([&](const Bounds& bounds) { return bounds.overlaps(local); },
                       [&](int triangle) {
                           const auto [a, b, c] = cornersOf(triangle);
                           const auto piece =
                               Piece::triangle(placement.toWorld(a), placement.toWorld(b), placement.toWorld(c));
                           if (piece) pieces.push_back(*piece);
                       });
}

const Hull* MeshForm::convexHull() const {
    if (!hull) hull = Hull::around(mesh->positions);
    return hull.get();
}

std::array<Vector, 3> MeshForm::cornersOf(int triangle) const {
    // Triangle 2 takes its corners from indices 6, 7 and 8.
    const auto corner = [&](int i) { return Vector{mesh->positions[mesh->indices[3 * triangle + i]]}; };
    return {corner(0), corner(1), corner(2)};
}

const BoundsTree& MeshForm::triangles() const {
    if (tree) return *tree;
    tree.emplace();
    for (int triangle = 0; triangle < mesh->triangleCount(); ++triangle) {
        Bounds bounds;
        for (const Vector& corner : cornersOf(triangle)) bounds.include(Vec3{corner});
        tree->insert(bounds, triangle);
    }
    return *tree;
}

}  // namespace taltrove::physics
