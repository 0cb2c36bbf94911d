#pragma once

#include "engine/physics/geometry/BoundsTree.h"
#include "engine/physics/geometry/Geometry.h"
#include "engine/scene/Handle.h"

namespace taltrove {
class Terrain;
class TerrainData;
}  // namespace taltrove

namespace taltrove::physics {

/// A terrain's ground and tree trunks, read afresh by every query. Of a placement, only the origin counts.
class GroundForm final : public Form {
public:
    explicit GroundForm(Handle<Terrain> terrain) : terrain(terrain) {}

    Bounds localBounds() const override;
    std::optional<SurfaceHit> castRay(const Placement& placement, const Beam& beam, double reach) const override;
    void collectPieces(const Placement& placement, const Bounds& region, std::vector<Piece>& pieces) const override;
    const Hull* convexHull() const override { return nullptr; }
    bool isBoundless() const override { return true; }

private:
    struct Trunks {
        std::shared_ptr<const TerrainData> source;
        int version = 0;
        std::vector<Piece> pieces;
        BoundsTree tree;
    };

    const TerrainData* data() const;
    const Trunks& trunks() const;

    Handle<Terrain> terrain;
    mutable Trunks knownTrunks;
};

}  // namespace taltrove::physics
