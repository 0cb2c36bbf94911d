#include "engine/terrain/Relief.h"

#include <numeric>

#include "engine/host/Parallel.h"

namespace taltrove {
namespace {

constexpr float toleratedPixels = 2.2f;
/// Even flat ground is cut up near the viewer, down to this size, so that each piece finds its own lamps.
constexpr float smallestFlatPiece = 10;

/// Up to which distance an error of that many metres would show. Far hills may stray a little more: nothing near the
/// player rests on them, and their light and colours come from maps.
float reachOf(float error) {
    constexpr float nearby = 40, farLeniency = 1.5f;
    const float reach = error * Viewer::usualFocalLength / toleratedPixels;
    return std::min(reach, nearby + (reach - nearby) / farLeniency);
}

}  // namespace

Relief::Relief(const TerrainData& land, Vec3 corner)
    : land(land),
      corner(corner),
      scale(land.cellSize().x, land.size().y, land.cellSize().y),
      cells(land.heightResolution() - 1),
      splits(cells + 1) {
    for (int step = 1; step < cells; step *= 2) {
        const int h = step / 2;
        for (int z = 0; z <= cells; z += step) {
            const bool liesAlongX = z / step % 2 == 0;
            for (int x = liesAlongX ? step : 0; x <= cells; x += 2 * step)
                measure({x, z}, liesAlongX ? IVec2(step, 0) : IVec2(0, step), {{{h, h}, {-h, h}, {h, -h}, {-h, -h}}});
        }
        for (int z = step; z < cells; z += 2 * step) {
            for (int x = step; x < cells; x += 2 * step) {
                const bool rises = (x / (2 * step) + z / (2 * step)) % 2 == 0;
                measure({x, z}, {step, rises ? step : -step}, {{{step, 0}, {-step, 0}, {0, step}, {0, -step}}});
            }
        }
    }
}

bool Relief::isOnMap(IVec2 point) const {
    return point.x >= 0 && point.y >= 0 && point.x <= cells && point.y <= cells;
}

float Relief::twistAround(IVec2 point) const {
    const auto height = [&](int x, int z) { return land.heights().clamped(point.y + z, point.x + x); };
    // Only the two cells whose halving diagonal is the wrong one can stray.
    float twist = 0;
    for (const int side : {-1, 1})
        twist = std::max(twist, std::abs(height(0, 0) + height(side, side) - height(side, 0) - height(0, side)));
    return twist * scale.y / 2;
}

void Relief::measure(IVec2 middle, IVec2 half, const std::array<IVec2, 4>& dependants) {
    const Vec3 place = placeOf(middle), from = placeOf(middle - half), to = placeOf(middle + half);
    float error = std::abs(place.y - (from.y + to.y) / 2);
    const bool isFinest = std::abs(half.x) + std::abs(half.y) == 1;
    if (isFinest) error = std::max(error, twistAround(middle));
    Split split{.reach = reachOf(error), .top = place.y};
    if (const float side = distance(from, to); side > smallestFlatPiece)
        split.reach = std::max(split.reach, 1.5f * side);

    const IVec2 across(half.y, -half.x);
    const IVec2 farCorner(isFinest ? 1 : 0);  // a turned diagonal reaches that of its cell
    for (const IVec2& offset : {half, -half, across, -across, farCorner, -farCorner}) {
        if (!isOnMap(middle + offset)) continue;
        split.radius = std::max(split.radius, distance(place, placeOf(middle + offset)));
        split.top = std::max(split.top, placeOf(middle + offset).y);
    }
    for (const IVec2& offset : dependants) {
        const IVec2 point = middle + offset;
        if (offset == IVec2(0) || !isOnMap(point)) continue;
        const Split& finer = splits(point.y, point.x);
        const float gap = distance(place, placeOf(point));
        if (finer.reach > 0) split.reach = std::max(split.reach, finer.reach + gap);
        split.radius = std::max(split.radius, finer.radius + gap);
        split.top = std::max(split.top, finer.top);
    }
    splits(middle.y, middle.x) = split;
}

/// One viewer's descent through the triangles.
struct Relief::Walk {
    const Relief& relief;
    const Viewer& viewer;
    Skyline& skyline;
    Vec3 eye = viewer.eye - relief.corner;
    /// A zoom brings everything nearer. More than 1 would let a split go before those that depend on it.
    float nearness = viewer.isOrthographic ? 1 : std::min(Viewer::usualFocalLength / viewer.pixelsPerMetre(1), 1.f);
    std::vector<Triangle> triangles{};
    /// While above zero, the halves whose long side is that short are left to walks of their own.
    int sideOfParts = 0;
    std::vector<Part> parts{};

    bool isNeeded(IVec2 point) const {
        const float reach = relief.splits(point.y, point.x).reach;
        return lengthSquared(relief.placeOf(point) - eye) * nearness * nearness < reach * reach;
    }

    bool isBehindHills(IVec2 middle, IVec2 side) const {
        const Vec3 top = Vec3(middle.x, 0, middle.y) * relief.scale + axis::up * relief.splits(middle.y, middle.x).top;
        return skyline.hides(relief.corner + top, length(Vec2(side) * Vec2(relief.scale.x, relief.scale.z)) / 2);
    }

    void descend(IVec2 apex, IVec2 left, IVec2 right, bool isAllSeen) {
        const IVec2 side = right - left;
        if (std::abs(side.x) + std::abs(side.y) <= sideOfParts)
            return parts.push_back({apex, left, right, isAllSeen, triangles.size()});
        if (std::abs(side.x) == 1) return addHalfCell(apex, left, right);
        const IVec2 middle = left + side / 2;
        if (!isAllSeen) {
            const Vec3 center = relief.corner + relief.placeOf(middle);
            const float radius = relief.splits(middle.y, middle.x).radius;
            if (!viewer.frustum.touches(center, radius)) return;
            isAllSeen = viewer.frustum.holds(center, radius);
        }
        if (!isNeeded(middle)) return triangles.push_back({apex, left, right});
        // Asking at every other halving finds nearly as much, at half the price.
        if ((side.x == 0 || side.y == 0) && std::abs(side.x + side.y) > 2 && isBehindHills(middle, side)) return;
        const bool isLeftNearer =
            lengthSquared(relief.placeOf(left) - eye) < lengthSquared(relief.placeOf(right) - eye);
        if (isLeftNearer) descend(middle, apex, left, isAllSeen);
        descend(middle, right, apex, isAllSeen);
        if (!isLeftNearer) descend(middle, apex, left, isAllSeen);
    }

    /// Halving gives every other cell the wrong diagonal. Where both halves of such a cell are drawn, each turns it, so
    /// that the ground is exactly where bodies rest on it.
    void addHalfCell(IVec2 apex, IVec2 left, IVec2 right) {
        const IVec2 opposite = left + right - apex;
        const bool turns = right.x - left.x != right.y - left.y && isNeeded(opposite);
        triangles.push_back({apex, left, turns ? opposite : right});
    }
};

std::vector<Relief::Triangle> Relief::trianglesFor(const Viewer& viewer, Skyline& skyline) const {
    // The walk's upper levels find the parts in view, and walks of their own, on all cores, go down through them.
    // Put back in the place of each part, their triangles are in the order of one walk.
    constexpr int levelsOfParts = 4;
    skyline.traceAll();
    Walk walk{*this, viewer, skyline};
    walk.sideOfParts = 2 * cells >> levelsOfParts;
    std::array<Triangle, 2> halves{{{{{0, cells}, {cells, cells}, {0, 0}}}, {{{cells, 0}, {0, 0}, {cells, cells}}}}};
    if (walk.eye.x / scale.x > walk.eye.z / scale.z) std::swap(halves[0], halves[1]);
    for (const auto& [apex, left, right] : halves) walk.descend(apex, left, right, false);

    std::vector<std::vector<Triangle>> found(walk.parts.size());
    inParallel(int(found.size()), [&](int i) {
        const Part& part = walk.parts[i];
        Walk below{*this, viewer, skyline};
        below.descend(part.apex, part.left, part.right, part.isAllSeen);
        found[i] = std::move(below.triangles);
    });
    std::vector<Triangle> all;
    all.reserve(walk.triangles.size() + std::transform_reduce(found.begin(), found.end(), std::size_t(0), std::plus(),
                                                              [](const auto& some) { return some.size(); }));
    std::size_t taken = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::size_t place = walk.parts[i].place;
        all.insert(all.end(), walk.triangles.begin() + std::ptrdiff_t(taken),
                   walk.triangles.begin() + std::ptrdiff_t(place));
        all.insert(all.end(), found[i].begin(), found[i].end());
        taken = place;
    }
    all.insert(all.end(), walk.triangles.begin() + std::ptrdiff_t(taken), walk.triangles.end());
    return all;
}

}  // namespace taltrove
