/*
 * Turns the fixed colliders of a navigation area into a Detour mesh of a single tile. Survey runs
 * its stages in a strict order, each reading what the one before left in a member: triangles go
 * into the solid heightfield, that becomes the open one, which is split into regions, outlined and
 * made into polygons with finer heights. The first stage that reports failure ends the run, and
 * the caller gets an empty pointer.
 */
#include "engine/navigation/WalkMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/NavigationArea.h"
#include "engine/physics/geometry/Hull.h"
#include "engine/physics/simulation/World.h"

namespace taltrove::navigation {
namespace {

using physics::Hull;
using physics::Piece;

constexpr float cellHeight = 0.05f;
constexpr float longestEdge = 12;
constexpr float outlineTolerance = 1.2f;                  // cells
constexpr float smallestIsland = 2, smallestRegion = 16;  // square metres
constexpr float heightSampling = 0.8f, heightTolerance = 0.05f;

std::vector<Piece> fixedPiecesIn(const Bounds& region) {
    std::vector<Piece> pieces;
    // Colliders only note their changes with the space, so it is refreshed before it is searched.
    physics::world().space.refresh();
    physics::world().space.searchIn(region, [&](const physics::Fixture& fixture) {
        if (!fixture.isAgile && fixture.passes({})) fixture.collectPieces(region, pieces);
    });
    return pieces;
}

/// Spheres and capsules count as the boxes around them.
Piece withFaces(const Piece& piece) {
    if (!piece.hull->faces.empty()) return piece;
    const Bounds bounds = piece.bounds();
    const Vec3 size = bounds.size();
    return {{physics::Basis{size.x, 0, 0, 0, size.y, 0, 0, 0, size.z}, bounds.center()}, Hull::cube().get()};
}

/// Goes through Recast's stages: voxels, regions, outlines, polygons, heights.
class Survey {
public:
    explicit Survey(const NavigationArea& area) : area(area) {}

    WalkMesh run() {
        const bool isDone = voxelize() && findRegions() && findPolygons() && polygons->npolys > 0;
        // The deleter is a plain function pointer, so even an empty WalkMesh has to be given one.
        return isDone ? assemble() : WalkMesh{nullptr, dtFreeNavMesh};
    }

private:
    bool voxelize() {
        const Bounds& region = area.region;
        const IVec3 cells = ceil(region.size() / area.cellSize);
        if (!rcCreateHeightfield(&context, *solid, cells.x, cells.z, &region.min.x, &region.max.x, area.cellSize,
                                 cellHeight)) {
            return false;
        }
        for (const Piece& piece : fixedPiecesIn(region)) addFaces(withFaces(piece));
        // Runs before the ledge filter: in the other order, it could make ledges walkable again
        // that were already ruled out.
        rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
        rcFilterLedgeSpans(&context, headroom, climb, *solid);
        rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
        return rcBuildCompactHeightfield(&context, headroom, climb, *solid, *open);
    }

    void addFaces(const Piece& piece) {
        // A face counts as floor if its normal lies within slopeAngle of straight up: at 45
        // degrees, y must be at least about 0.707.
        const float leastUprightness = std::cos(radians(area.slopeAngle));
        for (const Hull::Face& face : piece.hull->faces) {
            const bool isWalkable = normalize(piece.normalBasis() * face.normal).y >= leastUprightness;
            const auto corner = [&](size_t i) { return Vec3{piece.toWorld(piece.hull->corners[face.corners[i]])}; };
            // Fans the face out from its first corner, which needs convex faces: four corners give
            // the triangles 0 1 2 and 0 2 3.
            for (size_t i = 2; i < face.corners.size(); ++i) {
                const Vec3 a = corner(0), b = corner(i - 1), c = corner(i);
                // Unwalkable triangles go in as well, since they still take up space and limit the
                // headroom over floors below them.
                rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid);
            }
        }
    }

    bool findRegions() {
        const auto cellsIn = [&](float squareMetres) {
            // With a cell size of 0.2, 2 square metres are 50 cells.
            return roundToInt(squareMetres / (area.cellSize * area.cellSize));
        };
        // Eroding by the agent's radius, rounded up, lets the agent count as a point afterwards:
        // 0.4 at a cell size of 0.15 gives 3 cells. The distance field must come after it, as the
        // regions grow from that field.
        return rcErodeWalkableArea(&context, truncateToInt(std::ceil(area.agentRadius / area.cellSize)), *open) &&
               rcBuildDistanceField(&context, *open) &&
               rcBuildRegions(&context, *open, 0, cellsIn(smallestIsland), cellsIn(smallestRegion));
    }

    bool findPolygons() {
        const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        return rcBuildContours(&context, *open, outlineTolerance, roundToInt(longestEdge / area.cellSize), *outlines) &&
               outlines->nconts > 0 && rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
               rcBuildPolyMeshDetail(&context, *polygons, *open, heightSampling, heightTolerance, *heights);
    }

    WalkMesh assemble() {
        std::fill_n(polygons->flags, polygons->npolys, 1);  // Detour skips polygons without any flag
        // Polygon corners are still counted in cells from bmin, so Detour needs cs and ch to place
        // them. The agent's sizes are in world units here, unlike headroom and climb.
        dtNavMeshCreateParams parts{.verts = polygons->verts,
                                    .vertCount = polygons->nverts,
                                    .polys = polygons->polys,
                                    .polyFlags = polygons->flags,
                                    .polyAreas = polygons->areas,
                                    .polyCount = polygons->npolys,
                                    .nvp = polygons->nvp,
                                    .detailMeshes = heights->meshes,
                                    .detailVerts = heights->verts,
                                    .detailVertsCount = heights->nverts,
                                    .detailTris = heights->tris,
                                    .detailTriCount = heights->ntris,
                                    .walkableHeight = area.agentHeight,
                                    .walkableRadius = area.agentRadius,
                                    .walkableClimb = area.stepHeight,
                                    .cs = area.cellSize,
                                    .ch = cellHeight,
                                    .buildBvTree = true};
        rcVcopy(parts.bmin, polygons->bmin);
        rcVcopy(parts.bmax, polygons->bmax);

        WalkMesh mesh{dtAllocNavMesh(), dtFreeNavMesh};
        unsigned char* data = nullptr;
        int size = 0;
        // With DT_TILE_FREE_DATA, the mesh owns the data once init succeeds. After a failure it
        // still belongs to this function, or is null, which dtFree accepts.
        if (!dtCreateNavMeshData(&parts, &data, &size) || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
            dtFree(data);
            mesh.reset();
        }
        return mesh;
    }

    const NavigationArea& area;
    // Set up from area, which must stay declared above, because members are initialized in the
    // order of their declaration. Heights become voxel layers: 1.8 gives 36.
    const int headroom = roundToInt(area.agentHeight / cellHeight);
    const int climb = roundToInt(area.stepHeight / cellHeight);
    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

WalkMesh buildWalkMesh(const NavigationArea& area) {
    return Survey(area).run();
}

}  // namespace taltrove::navigation
