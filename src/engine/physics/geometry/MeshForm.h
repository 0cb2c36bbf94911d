#pragma once

#include "engine/physics/geometry/BoundsTree.h"
#include "engine/physics/geometry/Hull.h"
#include "engine/render/Assets.h"

namespace taltrove::physics {

/// The triangles of a mesh. Their search tree and their hull are each made on first need.
class MeshForm final : public Form {
public:
    /// The form that all colliders with this mesh share; none for an empty mesh.
    static std::shared_ptr<const MeshForm> of(const MeshPtr& mesh);

    explicit MeshForm(MeshPtr mesh) : mesh(std::move(mesh)) {}

    Bounds localBounds() const override;
    std::optional<SurfaceHit> castRay(const Placement& placement, const Beam& beam, double reach) const override;
    void collectPieces(const Placement& placement, const Bounds& region, std::vector<Piece>& pieces) const override;
    const Hull* convexHull() const override;

private:
    std::array<Vector, 3> cornersOf(int triangle) const;
    const BoundsTree& triangles() const;

    MeshPtr mesh;
    mutable std::optional<BoundsTree> tree;
    mutable Hull::Shared hull;
};

}  // namespace taltrove::physics
