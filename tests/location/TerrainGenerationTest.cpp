/*
 * Runs the terrain generator on fresh land for one method at a time and checks the heights and
 * layer weights it leaves behind. Its parameters are static fields of QdGlbOptions, so a test sets
 * them before it calls generated().
 */
#include <gtest/gtest.h>

#include "core/QdGlbOptions.h"
#include "engine/terrain/TerrainData.h"
#include "location/QdTerrainInfo.h"

namespace taltrove {
namespace {

using enum QdTerreinMakeMetod;

// The heights go into the land between the two steps, so that MakeAlfaTexture works on land that
// already has them.
TerrainData generated(QdTerreinMakeMetod method) {
    TerrainData land({500, 600, 500}, 129, 128);
    QdTerrainInfo generator(land, method);
    generator.MakeTerrain();
    land.setHeights(generator.heightmap);
    generator.MakeAlfaTexture();
    return land;
}

TEST(TerrainGeneration, TheCircleIsAWallBetweenItsRadii) {
    const TerrainData land = generated(circle);
    // Counted in cells from the middle sample, 64: 40 is still flat, 41 to 60 are raised, and 61
    // is flat again.
    for (const auto& [cells, height] : {std::pair{0, 0.f}, {40, 0.f}, {41, 0.05f}, {60, 0.05f}, {61, 0.f}})
        EXPECT_EQ(land.heights()(64, 64 + cells), height) << cells;
}

TEST(TerrainGeneration, HillsFollowTheirParametersAndAreCoveredByHeight) {
    QdGlbOptions::GenTrn_Noise_scale = 4;
    for (QdTerreinMakeMetod method : {PerlinNoise, diamond_square}) {
        const TerrainData land = generated(method);
        // Keeps the largest weight of each layer. Ending at 1 in all four means that each layer
        // covers some spot entirely.
        Vec4 used{0};
        for (Vec4 weights : land.weights().values()) {
            ASSERT_NEAR(weights.x + weights.y + weights.z + weights.w, 1, 1e-5);
            used = glm::max(used, weights);
        }
        EXPECT_EQ(used, Vec4(1));
    }
    // With no strength left, both hill methods must come out as flat as the plane.
    QdGlbOptions::GenTrn_Noise_power = 0;
    QdGlbOptions::GenTrn_diamond_square_R = 0;
    for (QdTerreinMakeMetod method : {plane, PerlinNoise, diamond_square})
        EXPECT_EQ(std::ranges::max(generated(method).heights().values()), 0);
}

TEST(TerrainGeneration, TheDefaultNoiseRaisesHills) {
    EXPECT_GT(std::ranges::max(generated(PerlinNoise).heights().values()), 0.05f);
}

}  // namespace
}  // namespace taltrove
