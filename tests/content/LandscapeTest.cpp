/*
 * Guards the built-in landscapes: building sites must be flat, above water and free of trees, and
 * the ground must keep the heights it had.
 */
#include "content/terrains/Landscape.h"

#include <gtest/gtest.h>

#include "content/terrains/LandscapeData.h"
#include "engine/terrain/TerrainData.h"

namespace taltrove::content {
namespace {

TEST(Landscapes, EverySiteIsLevelDryAndClear) {
    for (const Landscape& land : landscapes()) {
        const auto data = makeTerrainData(land);
        for (const BuildingSite& site : land.sites) {
            EXPECT_GT(site.height, land.waterLevel) << site.name;
            for (int i = 0; i < 21 * 21; ++i) {
                // The 21 x 21 points cover the site from edge to edge: i = 0 gives -0.5 on both
                // axes, a corner, and i = 220 gives 0, the centre.
                const Vec2 place = site.centre + site.size * (Vec2{i % 21, i / 21} / 20.f - 0.5f);
                ASSERT_NEAR(data->heightAt(place.x, place.y), site.height, 1e-5) << site.name;
            }
        }
        for (const Tree& tree : data->trees()) ASSERT_GT(land.distanceToSite({tree.position.x, tree.position.z}), 0);
    }
}

// Players' locations stand on these shapes. If this fails, their objects now float or lie buried.
TEST(Landscapes, KeepTheirShapes) {
    // One mean for each landscape, in the order of `landscapes()`, taken over a 40 x 40 grid that
    // includes the edges.
    const double meanHeights[] = {11.44905, 21.42105, 40.98764, 24.50960};
    for (int i = 0; const Landscape& land : landscapes()) {
        double sum = 0;
        for (int cell = 0; cell < 40 * 40; ++cell) sum += land.heightAt(Vec2{cell % 40, cell / 40} * land.size / 39.f);
        EXPECT_NEAR(sum / (40 * 40), meanHeights[i++], 1e-4) << land.name;
    }
}

}  // namespace
}  // namespace taltrove::content
