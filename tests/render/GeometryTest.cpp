/*
 * Checks the geometry that drawing rests on by its numbers, without looking at pictures. A point
 * goes through the camera and back, mesh normals are recomputed from the triangles, and what
 * Relief and Skyline choose for a Viewer is compared with the heights in TerrainData.
 */
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/terrain/Relief.h"
#include "engine/terrain/Terrain.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

using CameraTest = EngineTest;
using SkylineTest = EngineTest;

TEST_F(CameraTest, ScreenPointsAndRaysAgree) {
    Camera& camera = SceneObject::create("Camera", {3, 2, 1}, {20, 40, 0}).add<Camera>();
    camera.viewport = {0.5f, 0, 0.5f, 0.5f};
    // One to the right, two up and nine ahead in the camera's own space. On screen it must
    // therefore lie right of and above the middle of the viewport, at depth 9 in both projections.
    const Vec3 point = camera.transform().pointToWorld({1, 2, 9});
    for (const bool isOrthographic : {false, true}) {
        camera.isOrthographic = isOrthographic;
        const Vec3 onScreen = camera.worldToScreenPoint(point);
        EXPECT_GT(onScreen.x, camera.pixelRect().center().x);
        EXPECT_GT(onScreen.y, camera.pixelRect().center().y);
        EXPECT_NEAR(onScreen.z, 9, 1e-4f);
        EXPECT_TRUE(isNear(camera.screenToWorldPoint(onScreen), point, 2e-3f));
    }
}

TEST(MeshTest, BuiltInShapesWindClockwiseSeenFromOutside) {
    for (const MeshPtr& mesh : {Mesh::box({1, 2, 3}), Mesh::quad(), Mesh::sphere()}) {
        Mesh recomputed = *mesh;
        recomputed.computeNormals();
        // The recomputed normals follow the order of the corners, so a triangle wound the other
        // way gives a product near -1. The limit of 0.9 leaves about 26 degrees for the facets of
        // the sphere.
        for (const std::uint32_t i : mesh->indices) ASSERT_GT(dot(recomputed.normals[i], mesh->normals[i]), 0.9f);
    }
    EXPECT_TRUE(isNear(Mesh::quad()->normals[0], axis::back));
}

TEST(ReliefTest, NearGroundIsDrawnExactlyWhereBodiesRestAndFarGroundIsCoarse) {
    // 129 samples make 128 cells, each 2 wide. Their heights are random, so a triangle spanning
    // several cells would miss the ground between its corners.
    TerrainData land({256, 1, 256}, 129, 2);
    Grid<float> heights(129);
    Random random;
    for (float& height : heights.values()) height = random.value();
    land.setHeights(heights);
    const Relief relief(land, Vec3(0));
    const auto trianglesFrom = [&](float height) {
        const Mat4 view = viewFrom({128, height, 128}, fromEuler(90, 0, 0));
        const Viewer viewer(view, CameraSettings{}.projection(1), {720, 720}, layers::all);
        Skyline skyline(viewer);
        return relief.trianglesFor(viewer, skyline);
    };

    const std::vector<Relief::Triangle> near = trianglesFrom(8);
    const auto strays = std::ranges::count_if(near, [&](const Relief::Triangle& corners) {
        // The middle is measured because the corners of a coarse triangle can lie on the ground
        // while its inside does not.
        const Vec3 middle =
            (relief.placeOf(corners[0]) + relief.placeOf(corners[1]) + relief.placeOf(corners[2])) / 3.f;
        return std::abs(middle.y - land.heightAt(middle.x, middle.z)) > 0.02f;
    });
    // Keeps the count of strays from passing on an empty list.
    EXPECT_GT(near.size(), 50u);
    EXPECT_EQ(strays, 0);
    EXPECT_LT(trianglesFrom(2000).size(), 50u);
}

TEST_F(SkylineTest, HidesMuchOfWhatLiesBehindHillsAndNothingThatShows) {
    const auto land = std::make_shared<TerrainData>(Vec3(400, 40, 400), 129, 2);
    Grid<float> heights(129);
    for (int z = 0; z < 129; ++z)
        for (int x = 0; x < 129; ++x)
            heights(z, x) = 0.3f + 0.3f * std::sin(float(x) * 0.2f) * std::sin(float(z) * 0.3f);
    land->setHeights(heights);
    SceneObject::create("Land").add<Terrain>().data = land;
    const auto above = [&](float x, float z, float height) { return Vec3(x, land->heightAt(x, z) + height, z); };
    const auto skylineFrom = [](Vec3 eye) {
        return Skyline({viewFrom(eye, noRotation), CameraSettings{}.projection(1), {720, 720}, layers::all});
    };
    const Vec3 eye = above(200, 200, 6);
    // Walks the line of sight in about 500 steps and looks for ground above it, a slow yardstick
    // that does not depend on Skyline.
    const auto isBlocked = [&](Vec3 point) {
        for (float share = 0; share < 1; share += 0.002f)
            if (const Vec3 at = blend(eye, point, share); at.y < land->heightAt(at.x, at.z)) return true;
        return false;
    };

    Skyline skyline = skylineFrom(eye), underground = skylineFrom(above(200, 200, -1));
    Random random;
    int blocked = 0, hidden = 0;
    for (int i = 0; i < 500; ++i) {
        const Vec3 top = above(random.range(0, 400), random.range(0, 400), 3);
        blocked += isBlocked(top);
        // From an eye 1 below the ground nothing may count as hidden.
        EXPECT_FALSE(underground.hides(top, 2));
        if (!skyline.hides(top, 2)) continue;
        ++hidden;
        // Hiding something that shows is an error at once, so points 2 away on four sides must be
        // blocked too.
        for (const Vec3& side : {axis::left, axis::right, axis::back, axis::forward})
            EXPECT_TRUE(isBlocked(top + side * 2.f));
    }
    // Missing a hidden thing is allowed, but fewer than about half of them.
    EXPECT_GT(hidden, blocked / 2);
}

}  // namespace
}  // namespace taltrove
