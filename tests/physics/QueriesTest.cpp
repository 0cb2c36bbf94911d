/*
 * Checks rays, swept spheres and overlaps against colliders whose exact surfaces are known. Each
 * test builds a small scene and queries it directly, mostly without running a frame, so a change
 * has to show in the very next query. Misses matter as much as hits: queries that start inside a
 * shape, filtered objects and unusable directions must find nothing. Randomised tests compare many
 * hits with a formula or with the objects' own state.
 */
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "physics/PhysicsFixture.h"

namespace taltrove {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, RaysMeetATurnedScaledBoxOnItsFaceHoweverItIsDescribed) {
    // The same unit block as a box, a mesh and a convex hull, so that all three must give the same
    // answers.
    const std::function<void(SceneObject&)> shapes[] = {
        [](SceneObject& object) { object.add<BoxCollider>(); },
        [](SceneObject& object) { object.add<MeshCollider>().setMesh(Mesh::box()); },
        [](SceneObject& object) { object.add<ConvexCollider>().setPoints(Mesh::box()->positions); },
    };
    Random random;
    for (const auto& addShape : shapes) {
        SceneObject& object = SceneObject::create("Block", {310, 42, 270}, {25, 140, 70});
        Transform& block = object.transform();
        // The negative factor mirrors the block, and normals must still point outwards.
        block.setLocalScale({3, 0.25f, -1.5f});
        addShape(object);
        for (int i = 0; i < 200; ++i) {
            const Vec3 target = block.pointToWorld({random.range(-0.45f, 0.45f), 0.5f, random.range(-0.45f, 0.45f)});
            // The offset of up to 15 cannot use up the 20 along the normal, so the eye stays at
            // least 5 above the face.
            const Vec3 eye = target + block.up() * 20.0f + random.inSphere() * 15.0f;
            const auto hit = Physics::castRay({eye, normalized(target - eye)});
            ASSERT_TRUE(hit);
            // Half the block's height, scaled: 0.5 * 0.25 = 0.125.
            EXPECT_NEAR(dot(hit->point - block.position(), block.up()), 0.125f, 1e-4f);
            EXPECT_TRUE(isNear(hit->normal, block.up()));
            EXPECT_EQ(hit->object(), &object);
        }
        EXPECT_FALSE(Physics::castRay({block.position(), axis::up})) << "from inside";
        // Makes room for the next shape, which takes the same place.
        object.setActive(false);
    }
}

TEST_F(Queries, RaysMeetSpheresAndCapsulesExactlyAndMissThemFromInside) {
    // The sphere follows its largest scale factor and stays round, with a radius of 1.
    ball({0, 0, 10}, 0.5f).transform().setLocalScale({1, 2, 1});
    SceneObject::create("Capsule", {5, 0, 0}).add<CapsuleCollider>().setRadius(0.5f).setHeight(3);

    // At 0.6 off the axis the surface lies sqrt(1 - 0.36) = 0.8 before the centre, at 9.2.
    EXPECT_TRUE(isNear(Physics::castRay({{0.6f, 0, 0}, axis::forward}).value().point, {0.6f, 0, 9.2f}));
    EXPECT_TRUE(isNear(Physics::castRay({{0, 0.9f, 0.3f}, axis::right}).value().normal, {-0.8f, 0, 0.6f}));
    // The upper cap is centred at y = 1, and at 0.3 off its axis it rises another 0.4.
    EXPECT_TRUE(isNear(Physics::castRay({{5.3f, 9, 0}, axis::down}).value().point, {5.3f, 1.4f, 0}));
    EXPECT_FALSE(Physics::castRay({{0, 1.51f, 0}, axis::right}));
    EXPECT_FALSE(Physics::castRay({{5, 0.5f, 0}, axis::down}));
    EXPECT_FALSE(Physics::castRay({{0, 0, 9.5f}, axis::forward}));
    EXPECT_FALSE(Physics::castLine({0, 0, 0}, {0, 0, 8.99f}));
}

TEST_F(Queries, RaysMeetTerrainAndItsTreesAsTheyAreNow) {
    Terrain& land = terrain(hills, {100, 5, 200});
    Random random;
    for (int i = 0; i < 500; ++i) {
        // Every other ray goes straight down a line of the grid, between triangles.
        const Vec3 target{100 + random.integer(2, 63), 11, 200 + random.range(2, 62)};
        const Vec3 eye = i % 2 ? target + axis::up * 90.0f : Vec3{132, 40, 232};
        const auto hit = Physics::castRay({eye, normalized(target - eye)});
        ASSERT_TRUE(hit) << i;
        EXPECT_NEAR(hit->point.y, land.heightAt(hit->point), 1e-3f);
    }
    land.data->setHeights(Grid<float>(65, 0.5f));
    land.data->treeKinds = {{.trunkRadius = 0.4f}};
    land.data->setTrees({{.position = {10, 0, 10}}});
    // 5 + 0.5 * 64 = 37.
    EXPECT_NEAR(Physics::castRay({{120, 99, 220}, axis::down}).value().point.y, 37, 1e-4f);
    // Passes 1 above the flat land and meets the trunk around x = 110 at its radius of 0.4.
    EXPECT_NEAR(Physics::castRay({{90, 38, 210}, axis::right}).value().point.x, 109.6f, 1e-4f);
    // Terrain is not hit from below.
    EXPECT_FALSE(Physics::castRay({{120, 10, 220}, axis::up}));
}

TEST_F(Queries, EveryChangeIsSeenAtOnce) {
    // A miss gives the distance of an empty RayHit, which the checks below expect to be 0.
    const auto reach = [] { return Physics::castRay({Vec3{0}, axis::forward}).value_or(RayHit{}).distance; };
    SceneObject& parent = SceneObject::create("Parent");
    SceneObject& block = box({0, 0, 5});
    EXPECT_FLOAT_EQ(reach(), 4.5f);
    block.transform().setParent(&parent.transform());
    for (int i = 1; i <= 5; ++i) {
        parent.transform().move(axis::forward);
        // Asked before the frame runs, so the parent's move must already count for the child's
        // collider.
        EXPECT_FLOAT_EQ(reach(), 4.5f + i);
        driver.frame();
    }
    driver.wait(1);
    block.get<BoxCollider>()->setSize(Vec3{2});
    // The block is now centred at 10 and reaches 1 towards the ray.
    EXPECT_FLOAT_EQ(reach(), 9);
    block.setLayer(layers::bullets);
    EXPECT_EQ(reach(), 0);
    block.setLayer(layers::standard);
    parent.setActive(false);
    EXPECT_EQ(reach(), 0);
    parent.setActive(true);
    // A body on the parent also governs the collider of its child.
    parent.add<RigidBody>().setKinematic(true).setDetectCollisions(false);
    EXPECT_EQ(reach(), 0);
    parent.get<RigidBody>()->setDetectCollisions(true);
    EXPECT_FLOAT_EQ(reach(), 9);
    parent.transform().setLocalScale(Vec3{0});
    EXPECT_EQ(reach(), 0);
}

TEST_F(Queries, FiltersSkipSubtreesAndTriggers) {
    SceneObject& holder = box({0, 0, 2});
    box({0, 0, 4}).transform().setParent(&holder.transform());
    SceneObject& zone = box({0, 0, 6});
    zone.get<Collider>()->setTrigger(true);
    SceneObject& wall = box({0, 0, 8});

    EXPECT_EQ(Physics::castRay({}, 20, {.ignoring = &holder}).value().object(), &wall);
    EXPECT_EQ(Physics::castRay({}, 20, {.ignoring = &holder, .seesTriggers = true}).value().object(), &zone);
    // The sphere spans z from 4.4 to 9.6 and so reaches the holder's child, ending at 4.5, and the
    // wall. The trigger between them is not counted.
    EXPECT_EQ(Physics::overlapSphere({0, 0, 7}, 2.6f).size(), 2u);
    // The nearest edge is sqrt(0.5) = 0.71 away, though along each axis the gap is only 0.5.
    EXPECT_TRUE(Physics::overlapSphere({1, 1, 8}, 0.6f).empty()) << "only their bounds overlap";
    EXPECT_FALSE(Physics::castRay({Vec3{0}, Vec3{0}}));
    EXPECT_FALSE(Physics::castRay({Vec3{NAN}, axis::forward}));
}

TEST_F(Queries, ASphereStopsWhereItTouchesAndPassesWhatItStartsIn) {
    box({0, 0, 0});
    box({0.8f, 0, 20.5f});
    const RayHit hit = Physics::castSphere({}, 0.5f, Physics::unlimited).value();
    // The box's edge is at x = 0.3 and z = 20. A sphere of radius 0.5 touches it when its centre
    // is 0.4 short of it, at 19.6. The box at the origin is passed, as the sphere starts in it.
    EXPECT_NEAR(hit.distance, 19.6f, 1e-4f);
    EXPECT_TRUE(isNear(hit.point, {0.3f, 0, 20}));
    EXPECT_TRUE(isNear(hit.normal, {-0.6f, 0, -0.8f}));
}

TEST_F(Queries, ACrowdOfCollidersStaysFindableWhileSomeComeAndGo) {
    Random random;
    std::vector<SceneObject*> blocks;
    for (int i = 0; i < 2000; ++i) blocks.push_back(&box({2 * i, 0, 0}));
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 2000; ++i) {
            const auto hit = Physics::castRay({{2 * i, 5, 0}, axis::down});
            ASSERT_EQ(hit ? hit->object() : nullptr, blocks[i]->isActive() ? blocks[i] : nullptr);
            // One random block changes after each query, so the next query always runs on a
            // freshly altered set.
            random.pick(blocks)->setActive(random.chance(0.5f));
        }
    }
}

}  // namespace
}  // namespace taltrove
