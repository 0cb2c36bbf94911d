#pragma once

#include <array>

#include "engine/terrain/Grid.h"
#include "location/QdTerreinMakeMetod.h"

namespace taltrove {

class TerrainData;

/// Generates the ground of a new location from the `GenTrn_` options.
class QdTerrainInfo {
public:
    using Corners = std::array<float, 4>;

    TerrainData& curTerrainData;
    int TerW, TerL;         ///< The height map's resolution.
    float TerH;             ///< Metres.
    Grid<float> heightmap;  ///< Fractions of `TerH`; the terrain clamps them to 0..1.
    QdTerreinMakeMetod TerreinMakeMetod;

    QdTerrainInfo(TerrainData& terrainData, QdTerreinMakeMetod method);

    /// Fills `heightmap`.
    void MakeTerrain();
    /// Covers the terrain with its four ground layers, from the lowest ground to the highest.
    void MakeAlfaTexture();

    static float Circle_GetDepth(float distance, float holeDepth, float wallsHeight, float holeRadius,
                                 float craterRadius);
    /// The heights, in metres, round the cell whose first indices are given.
    Corners getRectHightMap(int x, int z) const;
    static float minRectHightMap(const Corners& heights) { return std::ranges::min(heights); }
    static float maxRectHightMap(const Corners& heights) { return std::ranges::max(heights); }
    static float maxDeltaRectHightMap(const Corners& heights) {
        return maxRectHightMap(heights) - minRectHightMap(heights);
    }

private:
    template <class Height>
    void fill(Height heightOf);
    void drawPlasma(float w, float h);
    void divide(float x, float y, float w, float h, const Corners& corners);
    float displace(float n) const;
};

}  // namespace taltrove
