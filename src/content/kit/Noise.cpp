/*
 * Computes repeatable patterns from hashed grid cells: smooth noise, layered clouds, brick-like
 * courses and irregular mosaics. The functions that take `uv` scale it to cells and wrap the cell
 * indices before hashing, so their values meet at the edges of a repeating texture. The noise over
 * a 3D point wraps nothing.
 */
#include "content/kit/Noise.h"

#include <algorithm>
#include <cmath>

namespace taltrove::kit {
namespace {

int floorOf(float value) {
    const int whole = int(value);
    // The conversion to int cuts towards zero, so negative fractions need one less: -1.2 becomes
    // -1 and then -2.
    return whole - (value < float(whole));
}

int wrapped(int index, int period) {
    if (index >= 0 && index < period) return index;  // spares nearly every division
    // The remainder of a negative index is negative or zero: for -1 and a period of 8, it is -1,
    // then 7.
    return (index % period + period) % period;
}

// The slope is zero at 0 and 1, so neighbouring cells join without a visible crease.
float eased(float t) {
    return t * t * (3 - 2 * t);
}

float betweenCorners(IVec2 low, IVec2 high, Vec2 share, int seed) {
    const float across = eased(share.x);
    return glm::mix(glm::mix(hash(low.x, low.y, seed), hash(high.x, low.y, seed), across),
                    glm::mix(hash(low.x, high.y, seed), hash(high.x, high.y, seed), across), eased(share.y));
}

}  // namespace

float noise(Vec2 uv, IVec2 cells, int seed) {
    const Vec2 point = uv * Vec2(cells);
    const IVec2 cell(floorOf(point.x), floorOf(point.y));
    return betweenCorners({wrapped(cell.x, cells.x), wrapped(cell.y, cells.y)},
                          {wrapped(cell.x + 1, cells.x), wrapped(cell.y + 1, cells.y)}, point - Vec2(cell), seed);
}

float clouds(Vec2 uv, IVec2 cells, int octaves, int seed) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.55f, cells *= 2) {
        // Shifts each finer octave by part of a cell, so that the grids' corners don't pile up in
        // the same places. Whole doublings of `cells` keep every octave repeating. At least one
        // octave is needed, as the sum is divided by the total weight.
        const Vec2 offGrid = Vec2(0.37f, 0.61f) * float(octave) / Vec2(cells);
        sum += weight * noise(uv + offGrid, cells, seed + octave * 101);
        total += weight;
    }
    return sum / total;
}

float noise(Vec3 point, int seed) {
    const IVec2 cell(floorOf(point.x), floorOf(point.y));
    const int layer = floorOf(point.z);
    const auto inLayer = [&](int z) {
        return betweenCorners(cell, cell + 1, Vec2(point) - Vec2(cell), seed + z * 977);
    };
    return glm::mix(inLayer(layer), inLayer(layer + 1), eased(point.z - float(layer)));
}

Patch courses(Vec2 uv, IVec2 cells, float shift, int seed) {
    Vec2 point = uv * Vec2(cells);
    const int row = floorOf(point.y);
    // Odd rows are shifted before the column is taken. The number of rows must be even for the
    // shift to alternate across the seam: with five, the unshifted rows 0 and 4 would meet.
    if (row & 1) point.x += shift;
    const int column = floorOf(point.x);
    const Vec2 local = point - Vec2(column, row) - 0.5f;
    // Dividing by the cells turns the distance into shares of the picture, so joints are equally
    // wide both ways even if the cells aren't square.
    const Vec2 toJoint = (0.5f - glm::abs(local)) / Vec2(cells);
    return {hash(wrapped(column, cells.x), wrapped(row, cells.y), seed), std::min(toJoint.x, toJoint.y), local};
}

Patch mosaic(Vec2 uv, IVec2 cells, float disorder, int seed) {
    struct Site {
        Vec2 offset;
        float distanceSquared = 100;
        float id = 0;
    };
    const Vec2 point = uv * Vec2(cells);
    const IVec2 home(floorOf(point.x), floorOf(point.y));
    Site sites[9];
    const Site* nearest = sites;
    for (int i = 0; i < 9; ++i) {
        const IVec2 cell = home + IVec2(i % 3 - 1, i / 3 - 1);
        const float id = hash(wrapped(cell.x, cells.x), wrapped(cell.y, cells.y), seed);
        const auto digitsOfId = [id](float scale) { return id * scale - float(int(id * scale)); };
        // The position uses the unwrapped cell, so distances stay right across the seam, while the
        // id comes from the wrapped one. A `disorder` of 0 puts every site at its cell's centre.
        const Vec2 offset = Vec2(cell) + 0.5f + (Vec2(digitsOfId(61), digitsOfId(1543)) - 0.5f) * disorder - point;
        sites[i] = {offset, dot(offset, offset), id};
        if (sites[i].distanceSquared < nearest->distanceSquared) nearest = &sites[i];
    }
    float edge = 1;
    for (const Site& site : sites) {
        if (&site == nearest) continue;
        const float apart = length((site.offset - nearest->offset) * Vec2(cells));
        // This is the distance to the line halfway between the two sites, in shares of the
        // picture. With 4 by 4 cells and sites at 0.2 and -0.8 along x, it is (0.64 - 0.04) / (2 *
        // 4) = 0.075, or 0.3 of a cell.
        edge = std::min(edge, (site.distanceSquared - nearest->distanceSquared) / (2 * apart));
    }
    return {nearest->id, edge, -nearest->offset};
}

Vec3 Dice::direction() {
    // Equal slices of height cover equal areas of a sphere, so even heights give even directions.
    // The radius keeps the length at 1: a height of 0.6 leaves 0.8.
    const float height = within(1), angle = between(0, 2 * pi), radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace taltrove::kit
