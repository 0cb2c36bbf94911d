/*
 * Turns a landscape's height function into terrain data: a height map, weights for four ground
 * layers, and planted woods. One routine builds both the terrain proper and the coarser land
 * around it, and a piece tells it which square to take and which functions give its heights and
 * cover. The heights have to be set first, because cover and planting read altitude and slope back
 * from the finished height map.
 */
#include "content/terrains/LandscapeData.h"

#include "content/terrains/Ground.h"
#include "content/terrains/Landscape.h"
#include "content/terrains/Relief.h"
#include "content/terrains/Vegetation.h"
#include "engine/host/Parallel.h"
#include "engine/terrain/TerrainData.h"

namespace taltrove::content {
namespace {

constexpr int surroundingsResolution = 257;

/// The fourth layer is dry grass on the terrain proper, and snow in its surroundings.
enum GroundIndex { grassLayer, sandLayer, rockLayer, accentLayer };

/// A point of the land, as its cover sees it.
struct Spot {
    Vec2 place;
    float altitude;    // metres above the water
    float steepness;   // 0 level, 1 upright
    float patchiness;  // about -1 to 1; frays the borders between layers
};

// Fades what already lies there by the share, so weights that sum to 1 still do: 0.6 of dry grass
// on pure grass leaves 0.4 grass, and 0.5 of sand on that leaves 0.2, 0.3 and 0.5. What is laid
// last covers the rest, so the order of calls matters.
void layOver(Vec4& weights, GroundIndex layer, float share) {
    weights *= 1 - share;
    weights[layer] += share;
}

void addRock(Vec4& weights, const Landscape& land, const Spot& spot) {
    const float bareness = progress(land.woods.treeLine * 0.6f, land.woods.treeLine * 1.7f, spot.altitude);
    // Full bareness adds 0.3, which alone reaches the upper bound, so high ground turns to rock
    // even where it is level.
    layOver(weights, rockLayer, smoothProgress(0.2f, 0.3f, spot.steepness + 0.07f * spot.patchiness + 0.3f * bareness));
}

Vec4 terrainCover(const Landscape& land, const Spot& spot) {
    Vec4 weights{1, 0, 0, 0};
    const float fromEdge = -relief::outside(spot.place, Vec2(land.size / 2), Vec2(land.size / 2));
    // Dry grass fades in over the first 8 metres from the edge, as the land beyond has snow in
    // that layer and could not continue it.
    layOver(weights, accentLayer, 0.6f * smoothProgress(0, 0.6f, spot.patchiness) * progress(0, 8, fromEdge));
    const float beachTop = land.isIsland() ? 2.6f + spot.patchiness : 0.46f;
    // The bounds run downwards: inland, sand starts below 0.46 m and is full at 0.276 m.
    layOver(weights, sandLayer, smoothProgress(beachTop, beachTop * 0.6f, spot.altitude));
    addRock(weights, land, spot);
    return weights;
}

Vec4 mountainCover(const Landscape& land, const Spot& spot) {
    Vec4 weights{1, 0, 0, 0};
    addRock(weights, land, spot);
    // Steep ground holds less snow. Without patchiness, level ground starts to whiten at 1.25 tree
    // lines, but a steepness of 0.2 takes off 0.18 and moves that to 1.43.
    const float cold = spot.altitude / land.woods.treeLine + 0.2f * spot.patchiness - 0.9f * spot.steepness;
    layOver(weights, accentLayer, smoothProgress(1.25f, 1.4f, cold));
    return weights;
}

template <class Cell, class Sample>
Grid<Cell> sampled(int resolution, Sample sample) {
    Grid<Cell> grid(resolution);
    // Rows are filled at the same time, so `sample` must not change anything shared.
    inParallel(resolution, [&](int z) {
        for (int x = 0; x < resolution; ++x) grid(z, x) = sample(Vec2{x, z});
    });
    return grid;
}

/// A square of land: where it lies, how fine it is, and what gives it its heights and its cover.
struct Piece {
    Vec2 corner;
    float size;
    int resolution;
    int weightResolution;
    float (*height)(const Landscape&, Vec2 place);
    Vec4 (*cover)(const Landscape&, const Spot&);
    GroundLayer accent;
};

std::shared_ptr<TerrainData> build(const Landscape& land, const Piece& piece) {
    auto data = std::make_shared<TerrainData>(Vec3{piece.size, terrainHeight, piece.size}, piece.resolution,
                                              piece.weightResolution);
    data->layers = {ground::grass(), ground::sand(), ground::rock(), piece.accent};
    data->setHeights(sampled<float>(piece.resolution, [&](Vec2 cell) {
        return piece.height(land, piece.corner + cell * data->cellSize()) / terrainHeight;
    }));
    data->setWeights(sampled<Vec4>(piece.weightResolution, [&](Vec2 cell) {
        // Weights belong to the middle of their cell, hence the half. `spot` counts from the
        // piece's corner, `place` from the terrain's, so the noise runs on unbroken across the
        // edge between two pieces.
        const Vec2 spot = (cell + 0.5f) * piece.size / float(piece.weightResolution);
        const Vec2 place = piece.corner + spot;
        return piece.cover(
            land, {place, data->heightAt(spot.x, spot.y) - land.waterLevel, 1 - data->normalAt(spot.x, spot.y).y,
                   relief::hills(place / (land.woods.woodSize * 0.35f), 3, 9)});
    }));
    plantWoods(*data, land, piece.corner);
    return data;
}

float ownHeight(const Landscape& land, Vec2 place) {
    return land.heightAt(place);
}

float surroundingHeight(const Landscape& land, Vec2 place) {
    const float inside = -relief::outside(place, Vec2(land.size / 2), Vec2(land.size / 2));
    constexpr float dip = 3;  // steeper than any slope that it has to stay under
    // Outside and on the edge nothing is taken off, so both lands meet there; 10 m inside, this
    // one lies 30 m lower.
    return land.heightAt(place) - dip * std::max(inside, 0.f);
}

}  // namespace

std::shared_ptr<TerrainData> makeTerrainData(const Landscape& land) {
    const int weightResolution = std::min(2 * (land.resolution - 1), 512);
    auto data = build(
        land, {{0, 0}, land.size, land.resolution, weightResolution, ownHeight, terrainCover, ground::dryGrass()});
    data->grassKinds = ground::tufts();
    return data;
}

std::shared_ptr<TerrainData> makeSurroundings(const Landscape& land) {
    return build(land, {surroundingsCorner(land), land.surroundings, surroundingsResolution, surroundingsResolution - 1,
                        surroundingHeight, mountainCover, ground::snow()});
}

Vec2 surroundingsCorner(const Landscape& land) {
    return Vec2((land.size - land.surroundings) / 2);
}

}  // namespace taltrove::content
