/*
 * Sweeps a piece along a line and finds the first fixture in its way, looking up candidates
 * stretch by stretch and testing each obstacle over the whole remaining reach.
 */
#include "engine/physics/simulation/Casts.h"

#include "engine/physics/geometry/Separation.h"
#include "engine/physics/simulation/World.h"

namespace taltrove::physics {

std::optional<FixtureHit> castPiece(const Piece& piece, const Vector& direction, double reach,
                                    const FixtureTest& accepts) {
    // A long slanting way is searched in stretches, as the box around all of it would hold half the scene.
    constexpr double stretch = 6, longestWay = 10'000;
    reach = std::min(reach, longestWay);
    std::optional<FixtureHit> nearest;
    std::vector<Piece> obstacles;
    bool isAll = true;
    // A reach of 14 is searched as 6, 6 and 2. A hit at 9 from the first stretch does not end the
    // search: the second still covers 6 to 9 for something nearer.
    for (double start = 0; start < reach && isAll; start += stretch) {
        const Bounds region =
            swept(piece.moved(direction * start).bounds(), direction * std::min(stretch, reach - start));
        const auto visit = [&](const Fixture& fixture) {
            if (!accepts(fixture)) return;
            obstacles.clear();
            fixture.collectPieces(region, obstacles);
            for (const Piece& obstacle : obstacles) {
                const std::optional<SurfaceHit> hit = sweep(piece, direction, reach, obstacle);
                if (!hit || (hit->distance == 0 && overlaps(piece, obstacle))) continue;
                nearest = {*hit, &fixture};
                // Later sweeps can only report hits within this, so the newest hit replaces the
                // last without a comparison.
                reach = hit->distance;
            }
        };
        isAll = world().space.searchIn(region, visit, mostMet);
    }
    return nearest;
}

}  // namespace taltrove::physics
