/*
 * Stores heights and layer shares in square grids and answers for places between their points. The
 * lookups share `locate`, which turns metres into a cell and a position inside it; heights then
 * follow the cell's two triangles, while normals and weights blend its four corners.
 */
#include "engine/terrain/TerrainData.h"

#include <bit>

namespace taltrove {
namespace {

constexpr int fewestCells = 16;

/// A cell of a grid, and how far into it a place lies.
struct GridPlace {
    int x, z;
    Vec2 inside;
};

GridPlace locate(float x, float z, const Vec3& size, int resolution) {
    const Vec2 place = Vec2(clamp01(x / size.x), clamp01(z / size.z)) * float(resolution - 1);
    // Held to the last cell, so that its far neighbours exist: with 17 points, the far edge is
    // cell 15 with 1 inside, not cell 16.
    const IVec2 cell = glm::min(IVec2(place), resolution - 2);
    return {cell.x, cell.y, place - Vec2(cell)};
}

template <class Sample>
auto interpolate(const GridPlace& at, Sample sample) {
    return glm::mix(glm::mix(sample(at.z, at.x), sample(at.z, at.x + 1), at.inside.x),
                    glm::mix(sample(at.z + 1, at.x), sample(at.z + 1, at.x + 1), at.inside.x), at.inside.y);
}

template <class T, class Limit>
void copyLimited(const Grid<T>& from, Grid<T>& to, Limit limit) {
    // Nothing is stretched. Points beyond the smaller grid keep their old values.
    const int common = std::min(from.resolution(), to.resolution());
    for (int z = 0; z < common; ++z)
        for (int x = 0; x < common; ++x) to(z, x) = limit(from(z, x));
}

}  // namespace

// Rounds the cells up to a power of two, which `Relief` needs to halve them evenly: asking for 100
// points means 99 cells, which become 128, so 129 points.
TerrainData::TerrainData(Vec3 size, int heightResolution, int weightResolution)
    : extent(size),
      heightGrid(int(std::bit_ceil(unsigned(std::max(heightResolution - 1, fewestCells)))) + 1),
      weightGrid(std::max(weightResolution, 2), Vec4(1, 0, 0, 0)) {}

Vec2 TerrainData::cellSize() const {
    return Vec2(extent.x, extent.z) / float(heightResolution() - 1);
}

void TerrainData::setHeights(const Grid<float>& heights) {
    copyLimited(heights, heightGrid, clamp01);
    ++changes;
}

void TerrainData::setWeights(const Grid<Vec4>& weights) {
    copyLimited(weights, weightGrid,
                [](Vec4 w) { return Vec4(clamp01(w.x), clamp01(w.y), clamp01(w.z), clamp01(w.w)); });
    ++changes;
}

void TerrainData::setTrees(std::vector<Tree> trees) {
    treeList = std::move(trees);
    ++changes;
}

float TerrainData::heightAt(float x, float z) const {
    const GridPlace at = locate(x, z, extent, heightResolution());
    const float first = heightGrid(at.z, at.x), last = heightGrid(at.z + 1, at.x + 1);
    const float between = at.inside.x > at.inside.y ? heightGrid(at.z, at.x + 1) : heightGrid(at.z + 1, at.x);
    const auto [less, more] = std::minmax(at.inside.x, at.inside.y);
    // With corners 0.2, 0.4 and 0.8 and a place 0.75, 0.25 inside, this is 0.2 + 0.15 + 0.1 = 0.45
    // of the full height.
    return (first + (between - first) * more + (last - between) * less) * extent.y;
}

Vec3 TerrainData::normalAt(float x, float z) const {
    // Blends the drops at the four corners, each taken between the neighbours on either side, and
    // normalizes once at the end.
    const Vec2 drop = interpolate(locate(x, z, extent, heightResolution()), [&](int row, int column) {
        return Vec2(heightGrid.clamped(row, column - 1) - heightGrid.clamped(row, column + 1),
                    heightGrid.clamped(row - 1, column) - heightGrid.clamped(row + 1, column));
    });
    const Vec2 slope = drop * extent.y / (2.f * cellSize());
    return glm::normalize(Vec3(slope.x, 1, slope.y));
}

Vec4 TerrainData::weightsAt(float x, float z) const {
    return interpolate(locate(x, z, extent, weightResolution()),
                       [&](int row, int column) { return weightGrid(row, column); });
}

}  // namespace taltrove
