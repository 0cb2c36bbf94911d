/*
 * Builds the simple bodies that the physics tests share, each as a new scene object with a
 * collider and no renderer. Callers get a reference to the object, or to the Terrain, and go on
 * adjusting it.
 */
#include "physics/PhysicsFixture.h"

#include "engine/render/Mesh.h"

namespace taltrove {

SceneObject& PhysicsTest::box(Vec3 center, Vec3 size, Vec3 euler) {
    SceneObject& object = SceneObject::create("Box", center, euler);
    object.add<BoxCollider>().setSize(size);
    return object;
}

SceneObject& PhysicsTest::ball(Vec3 center, float radius) {
    SceneObject& object = SceneObject::create("Ball", center);
    object.add<SphereCollider>().setRadius(radius);
    return object;
}

SceneObject& PhysicsTest::can(Vec3 foot, float radius, float height) {
    constexpr std::uint32_t sides = 16;
    const auto mesh = std::make_shared<Mesh>();
    for (std::uint32_t i = 0; i < sides; ++i) {
        const Vec3 rim = turnAbout(axis::up, 360.0f * i / sides) * axis::forward * radius;
        mesh->positions.insert(mesh->positions.end(), {rim, rim + axis::up * height});
        // Even indices are at the foot, odd ones at the top. The remainder joins the last side to
        // the first: for i = 15, next is 0. Only the side wall gets triangles.
        const std::uint32_t at = 2 * i, next = 2 * ((i + 1) % sides);
        mesh->indices.insert(mesh->indices.end(), {at, next, at + 1, next, next + 1, at + 1});
    }
    SceneObject& object = SceneObject::create("Can", foot);
    object.add<MeshCollider>().setMesh(mesh);
    return object;
}

Terrain& PhysicsTest::terrain(const std::function<float(float, float)>& height, Vec3 corner) {
    constexpr int edge = 64;
    const auto data = std::make_shared<TerrainData>(Vec3{edge}, edge + 1, 16);
    Grid<float> heights(edge + 1);
    for (int z = 0; z <= edge; ++z) {
        // Heights are stored as fractions of the terrain's height of 64, so 32 becomes 0.5. The
        // grid is indexed by row z first, while the callback takes x first.
        for (int x = 0; x <= edge; ++x) heights(z, x) = height(x, z) / edge;
    }
    data->setHeights(heights);
    SceneObject& object = SceneObject::create("Terrain", corner);
    // The terrain gets its data before the collider is added.
    Terrain& land = object.add<Terrain>([&](Terrain& fresh) { fresh.data = data; });
    object.add<TerrainCollider>();
    return land;
}

}  // namespace taltrove
