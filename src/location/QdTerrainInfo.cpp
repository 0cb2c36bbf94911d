/*
 * Builds the ground of a new location in two passes. MakeTerrain fills heightmap by the chosen
 * method, in fractions of the terrain's height, and MakeAlfaTexture then turns the same map into
 * layer weights. The second pass reads heightmap and not the terrain data, so the heights must be
 * there before it runs. The weights are handed to curTerrainData here, while the heights stay in
 * heightmap.
 */
#include "location/QdTerrainInfo.h"

#include <cmath>
#include <glm/gtc/noise.hpp>

#include "core/QdGlbOptions.h"
#include "engine/math/Random.h"
#include "engine/terrain/TerrainData.h"

namespace taltrove {
namespace {

using Options = QdGlbOptions;

/// Where each ground layer gives way to the next, as fractions of the terrain's height.
constexpr float layerTops[] = {0.15f, 0.3f, 0.4f};

/// From about 0 to 1, and one half at whole coordinates. At the form's first setting the whole terrain lies within a
/// quarter of the broadest swell, so the finer ones are what makes it hills rather than one slope.
float perlinNoise(Vec2 point) {
    // Both offsets are whole numbers, as are the factors 13 and 37, so whole coordinates stay on
    // lattice points, where Perlin noise is 0 and the sum is exactly one half.
    const Vec2 gentleSwell{9, 11};  // lowland in the middle, rising to one side
    return 0.5f +
           0.5f * (glm::perlin(point + gentleSwell) + glm::perlin(point * 13.f) / 16 + glm::perlin(point * 37.f) / 90);
}

// Blends at most two neighbouring layers, with weights that add up to 1. The lowest corner picks
// the first layer: at a terrain height of 600 the borders lie near 90, 180 and 240, so a lowest
// corner of 200 starts at layer 2.
Vec4 layerWeights(float lowest, float highest, float terrainHeight) {
    Vec4 weights{0};
    int layer = 0;
    while (layer < std::ssize(layerTops) && lowest >= layerTops[layer] * terrainHeight) ++layer;
    weights[layer] = 1;
    // Here lowest is below the border and highest is not, so the span is never zero. The bound on
    // layer also keeps layer + 1 within the four weights.
    if (layer < std::ssize(layerTops) && highest >= layerTops[layer] * terrainHeight) {
        weights[layer] = progress(lowest, highest, layerTops[layer] * terrainHeight);
        weights[layer + 1] = 1 - weights[layer];
    }
    return weights;
}

}  // namespace

QdTerrainInfo::QdTerrainInfo(TerrainData& terrainData, QdTerreinMakeMetod method)
    : curTerrainData(terrainData),
      TerW(terrainData.heightResolution()),
      TerL(TerW),
      TerH(terrainData.size().y),
      TerreinMakeMetod(method) {}

template <class Height>
void QdTerrainInfo::fill(Height heightOf) {
    for (int i = 0; i < TerW; ++i)
        for (int j = 0; j < TerL; ++j) heightmap(i, j) = heightOf(IVec2{i, j});
}

void QdTerrainInfo::MakeTerrain() {
    // The plane method relies on this fill with zeros, as it writes nothing itself.
    heightmap = Grid<float>(TerW, 0);
    const IVec2 size{TerW, TerL};
    switch (TerreinMakeMetod) {
        case QdTerreinMakeMetod::plane: break;
        case QdTerreinMakeMetod::circle:
            fill([&](IVec2 cell) {
                // The distance is counted in cells from the middle cell, not in metres, and so are
                // both radii.
                return Circle_GetDepth(length(Vec2(cell - size / 2)), 0, Options::GenTrn_Circle_wallsHeight,
                                       Options::GenTrn_Circle_holeRadius, Options::GenTrn_Circle_craterRadius);
            });
            break;
        case QdTerreinMakeMetod::PerlinNoise:
            fill([&](IVec2 cell) {
                const Vec2 point =
                    Options::GenTrn_Noise_startPoint + Options::GenTrn_Noise_scale * Vec2(cell) / Vec2(size);
                // Noise below one half gives a negative height, which the terrain clamps to 0, so
                // such places become flat ground.
                return Options::GenTrn_Noise_power * (perlinNoise(point) - 0.5f);
            });
            break;
        case QdTerreinMakeMetod::diamond_square: drawPlasma(float(TerW), float(TerL)); break;
    }
}

float QdTerrainInfo::Circle_GetDepth(float distance, float holeDepth, float wallsHeight, float holeRadius,
                                     float craterRadius) {
    if (distance <= holeRadius) return holeDepth;
    return distance <= craterRadius ? wallsHeight : 0;
}

void QdTerrainInfo::drawPlasma(float w, float h) {
    Corners corners;
    for (float& corner : corners) corner = Random::shared().value();
    divide(0, 0, w, h, corners);
}

// Corners run c1 at (x, y), c2 at (x + w, y), c3 at the far corner, c4 at (x, y + h). Each quarter
// keeps one of them and takes two edge midpoints and the shared middle. From 513, ten halvings
// bring the sides to about 0.5, so every cell is reached, often more than once, and the last write
// stays.
void QdTerrainInfo::divide(float x, float y, float w, float h, const Corners& corners) {
    const auto [c1, c2, c3, c4] = corners;
    const float average = (c1 + c2 + c3 + c4) / 4;
    if (w < 1 && h < 1) {
        constexpr float greyLevels = 255;
        // Heights snap to steps of 1/255: an average of 0.5 becomes 128/255. The clamp matters
        // when the FLAT option lets middle values leave 0..1.
        const float grey = std::round(clamp01(average) * greyLevels) / greyLevels;
        heightmap(int(x), int(y)) = grey * Options::GenTrn_diamond_square_R;
        return;
    }
    w /= 2;
    h /= 2;
    // The sides are already halved here, so the first displacement is at most a quarter of GRAIN
    // either way, and each level down halves that.
    float middle = average + displace(w + h);
    if (!Options::GenTrn_diamond_square_FLAT) middle = clamp01(middle);
    // Edge midpoints are plain averages without displacement, so quarters that share an edge agree
    // along it.
    const float e1 = (c1 + c2) / 2, e2 = (c2 + c3) / 2, e3 = (c3 + c4) / 2, e4 = (c1 + c4) / 2;
    divide(x, y, w, h, {c1, e1, middle, e4});
    divide(x + w, y, w, h, {e1, c2, e2, middle});
    divide(x + w, y + h, w, h, {middle, e2, c3, e3});
    divide(x, y + h, w, h, {e4, middle, e3, c4});
}

float QdTerrainInfo::displace(float n) const {
    return Random::shared().range(-0.5f, 0.5f) * n / float(TerW + TerL) * float(Options::GenTrn_diamond_square_GRAIN);
}

QdTerrainInfo::Corners QdTerrainInfo::getRectHightMap(int x, int z) const {
    const auto metres = [this](int i, int j) { return heightmap.clamped(i, j) * TerH; };
    return {metres(x, z), metres(x + 1, z), metres(x + 1, z + 1), metres(x, z + 1)};
}

void QdTerrainInfo::MakeAlfaTexture() {
    Grid<Vec4> weights(curTerrainData.weightResolution());
    for (int i = 0; i < weights.resolution(); ++i) {
        for (int j = 0; j < weights.resolution(); ++j) {
            const Corners heights = getRectHightMap(i, j);
            // Weight cell (i, j) uses the height corners from (i, j) to (i + 1, j + 1) without
            // scaling, which suits a weight map one smaller than the height map, such as 512
            // against 513.
            weights(i, j) = layerWeights(minRectHightMap(heights), maxRectHightMap(heights), TerH);
        }
    }
    curTerrainData.setWeights(weights);
}

}  // namespace taltrove
