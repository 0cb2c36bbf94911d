/*
 * Answers rays and region searches against a height map and the tree trunks standing on it. Ground
 * triangles are built per query from just the cells that a beam or region covers, while trunks are
 * kept as capsules in a bounds tree until the terrain's data or its version changes. Both live in
 * the terrain's own space, so queries are shifted by the placement's origin on the way in and
 * results on the way out. Const queries may refill the trunk cache, so its contents hold only
 * until the next one.
 */
#include "engine/physics/geometry/GroundForm.h"

#include "engine/physics/geometry/Hull.h"
#include "engine/terrain/Terrain.h"

namespace taltrove::physics {
namespace {

constexpr double trunkHeight = 4;

using Triangle = std::array<Vector, 3>;

/// The square cells of a height map, in metres from its corner.
class Cells {
public:
    explicit Cells(const TerrainData& data) : data(data), count(data.heightResolution() - 1), size(data.cellSize()) {}

    /// The cell at that place, or the nearest one.
    IVec2 at(const Vector& point) const {
        // A cell's y counts along z. Clamping gives points beyond the rim an edge cell, so callers
        // must rule out places off the terrain themselves.
        return glm::clamp(floor(glm::dvec2{point.x, point.z} / size), 0.0, count - 1.0);
    }
    bool contains(IVec2 cell) const { return std::min(cell.x, cell.y) >= 0 && std::max(cell.x, cell.y) < count; }

    std::array<Triangle, 2> triangles(IVec2 cell) const {
        const auto corner = [&](int dx, int dz) {
            const int x = cell.x + dx, z = cell.y + dz;
            return Vector{x * size.x, double{data.heights()(z, x)} * data.size().y, z * size.y};
        };
        const Vector first = corner(0, 0), opposite = corner(1, 1);
        // Both halves share the diagonal and are wound so that their normals point up; a beam from
        // below therefore passes through.
        return {{{first, corner(0, 1), opposite}, {first, opposite, corner(1, 0)}}};
    }

    /// Walks through the cells under the beam, nearest first.
    std::optional<SurfaceHit> castRay(const Beam& beam, double reach) const {
        const auto [entry, exit] = passage(beam, reach);
        if (entry > exit) return std::nullopt;
        const glm::dvec2 origin{beam.origin.x, beam.origin.z}, direction{beam.direction.x, beam.direction.z};
        const auto leaves = [&](IVec2 cell, int i) {
            if (direction[i] == 0) return std::numeric_limits<double>::infinity();
            // Distance to the edge the beam leaves by, the far one when moving up the axis: cell 3
            // of size 2, seen from 1 at speed 0.5, is left after (4 * 2 - 1) / 0.5 = 14.
            return ((cell[i] + (direction[i] > 0)) * size[i] - origin[i]) / direction[i];
        };
        for (IVec2 cell = at(beam.at(entry)); contains(cell);) {
            for (const auto& [a, b, c] : triangles(cell)) {
                const std::optional<double> distance = castRayAtTriangle(beam, a, b, c);
                if (!distance || *distance > reach) continue;
                return SurfaceHit{*distance, beam.at(*distance), normalize(cross(b - a, c - a))};
            }
            const int across = leaves(cell, 0) < leaves(cell, 1) ? 0 : 1;
            if (leaves(cell, across) > exit) break;
            cell[across] += direction[across] > 0 ? 1 : -1;
        }
        return std::nullopt;
    }

private:
    /// From where to where the beam is inside the terrain's box.
    std::pair<double, double> passage(const Beam& beam, double reach) const {
        // Gives even perfectly flat terrain a box with some thickness to enter.
        constexpr double slack = 0.01;
        double entry = 0, exit = reach;
        for (int i = 0; i < 3; ++i) {
            const double toLow = -slack - beam.origin[i], toHigh = data.size()[i] + slack - beam.origin[i];
            if (beam.direction[i] == 0) {
                // A parallel beam outside the slab never gets in; entry beyond exit is how the
                // caller recognises a miss.
                if (toLow > 0 || toHigh < 0) return {1, 0};
                continue;
            }
            entry = std::max(entry, std::min(toLow / beam.direction[i], toHigh / beam.direction[i]));
            exit = std::min(exit, std::max(toLow / beam.direction[i], toHigh / beam.direction[i]));
        }
        return {entry, exit};
    }

    const TerrainData& data;
    int count;
    glm::dvec2 size;
};

}  // namespace

Bounds GroundForm::localBounds() const {
    return data() ? Bounds{Vec3{0}, data()->size()} : Bounds{};
}

std::optional<SurfaceHit> GroundForm::castRay(const Placement& placement, const Beam& beam, double reach) const {
    if (!data()) return std::nullopt;
    const Beam local{beam.origin - placement.origin, beam.direction};
    std::optional<SurfaceHit> nearest = Cells(*data()).castRay(local, reach);
    // Trunks behind the ground hit are now out of reach, and each trunk hit shortens the reach
    // further for the rest of the search.
    if (nearest) reach = nearest->distance;

    const BoxProbe probe(local.origin, local.direction);
    const Trunks& all = trunks();
    all.tree.search([&](const Bounds& bounds) { return probe.meets(bounds, static_cast<float>(reach)); },
                    [&](int index) {
                        const Piece& trunk = all.pieces[index];
                        if (const auto hit = trunk.hull->castRay(trunk, local, reach)) {
                            nearest = hit;
                            reach = hit->distance;
                        }
                    });
    if (nearest) nearest->point += placement.origin;
    return nearest;
}

void GroundForm::collectPieces(const Placement& placement, const Bounds& region, std::vector<Piece>& pieces) const {
    if (!data()) return;
    const Bounds local{region.min - Vec3{placement.origin}, region.max - Vec3{placement.origin}};
    // Needed because `at` clamps: a region beside the terrain would otherwise collect the cells
    // along its rim.
    if (local.max.x < 0 || local.max.z < 0 || local.min.x > data()->size().x || local.min.z > data()->size().z) return;

    const Cells cells(*data());
    const IVec2 first = cells.at(local.min), last = cells.at(local.max);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            for (const auto& [a, b, c] : cells.triangles({x, z})) {
                // Only triangles wholly below the region are dropped. Those above it stay, since
                // the ground is solid beneath them and something sunk into it must still find its
                // surface.
                if (std::max({a.y, b.y, c.y}) < local.min.y) continue;
                if (const auto piece = Piece::triangle(a, b, c)) {
                    pieces.emplace_back(piece->moved(placement.origin)).isGround = true;
                }
            }
        }
    }
    const Trunks& all = trunks();
    all.tree.search([&](const Bounds& bounds) { return bounds.overlaps(local); },
                    [&](int index) { pieces.push_back(all.pieces[index].moved(placement.origin)); });
}

const TerrainData* GroundForm::data() const {
    return terrain ? terrain->data.get() : nullptr;
}

const GroundForm::Trunks& GroundForm::trunks() const {
    const TerrainData& land = *data();
    // Holding the source keeps its address from being reused, so an equal pointer really means the
    // same data; the version tells of changes made within it.
    if (knownTrunks.source.get() == &land && knownTrunks.version == land.version()) return knownTrunks;
    knownTrunks = {terrain->data, land.version()};
    for (const Tree& tree : land.trees()) {
        if (tree.kind < 0 || tree.kind >= std::ssize(land.treeKinds)) continue;
        const double radius = land.treeKinds[tree.kind].trunkRadius * tree.scale;
        if (radius <= 0) continue;
        const Vector foot{tree.position.x, land.heightAt(tree.position.x, tree.position.z), tree.position.z};
        // The axis starts a metre below the foot, which buries the rounded lower end on slopes. At
        // scale 1.5 it ends 6 metres above the foot, with the radius on top.
        const Piece trunk = Piece::capsule(foot - upwards, foot + upwards * (trunkHeight * tree.scale), radius);
        // The tree stores the index the trunk is about to get, so this has to come before the
        // push.
        knownTrunks.tree.insert(trunk.bounds(), static_cast<int>(knownTrunks.pieces.size()));
        knownTrunks.pieces.push_back(trunk);
    }
    return knownTrunks;
}

}  // namespace taltrove::physics
