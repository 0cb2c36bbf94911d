/*
 * Bursts scene objects into fragments and runs particle emitters, then compares the results with
 * figures that can be worked out by hand. Fragment meshes are measured by volume, while flight and
 * rain are judged by positions and counts after the driver has run the scene for a while. Both
 * suite names are aliases of PhysicsTest, so the tests share its scene helpers.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Fracture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "physics/PhysicsFixture.h"

namespace taltrove {
namespace {

using Fragments = PhysicsTest;
using Particles = PhysicsTest;

/// Measured from a point off the mesh, so that any gap in its surface shows.
float volumeOf(const Mesh& mesh) {
    // Adds up signed tetrahedra between the shifted origin and the triangles. Over a closed
    // surface the shift cancels out, while a gap leaves a remainder. Triangles wound the other way
    // count as negative.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]] + Vec3{1, 2, 3}; };
        volume += dot(corner(0), cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(Fragments, AreClosedAndAddUpToTheWhole) {
    Fracture& fracture = SceneObject::create().add<Fracture>();
    const MeshPtr dented = Mesh::sphere();
    // The factor swings between 0.6 and 1.4, which makes the shape concave.
    for (Vec3& position : dented->positions) position *= 1 + 0.4f * std::sin(position.y * 14);
    dented->changed();

    for (const MeshPtr& mesh : {Mesh::box(), Mesh::sphere(), dented}) {
        SceneObject& target = SceneObject::create("Target", {3, 4, 5}, {10, 20, 30});
        target.transform().setLocalScale({2, 1, -1});
        MeshRenderer::addTo(target.addChild("Look"), mesh, {Material::lit(colors::red)});
        const auto fragments = fracture.explode(target);
        EXPECT_EQ(std::ssize(fragments), fracture.fragmentCount);
        float total = 0;
        for (const auto& fragment : fragments) total += volumeOf(*fragment->get<MeshRenderer>()->mesh());
        // The scale {2, 1, -1} doubles the volume and mirrors the shape. The sum must still be
        // positive, so the fragments' faces have to point outwards despite the mirroring.
        EXPECT_NEAR(total, 2 * volumeOf(*mesh), 0.005f);
        EXPECT_TRUE(fracture.explode(target).empty()) << "it burst twice";
    }
}

TEST_F(Fragments, FlyLandAndExpire) {
    floor();
    Fracture& fracture = SceneObject::create().add<Fracture>();
    fracture.fragmentLifetime = 8;
    // Counted before the target exists, so the last check demands that the target is gone as well
    // as its fragments.
    const int objectsBefore = Scenes::objectCount();
    SceneObject& target = box({0, 0.2f, 0}, Vec3{0.4f});
    MeshRenderer::addTo(target, Mesh::box(Vec3{0.4f}), {Material::lit(colors::red)});
    const auto fragments = Fracture::instance()->explode(target);
    // The box reached up to 0.4. Neither it nor the fresh fragments may stop this ray.
    EXPECT_EQ(Physics::castRay({{0, 5, 0}, axis::down}).value().point.y, 0);

    EXPECT_TRUE(comesToRest());
    Bounds field;
    for (const auto& fragment : fragments) field.include(fragment->transform().position());
    EXPECT_GT(field.size().x, 1);
    EXPECT_GT(field.min.y, 0);
    EXPECT_LT(field.max.y, 0.25f);
    driver.wait(fracture.fragmentLifetime);
    EXPECT_EQ(Scenes::objectCount(), objectsBefore);
}

TEST_F(Particles, RainKeepsItsRateAtAnyFrameRateAndStopsAtRoofs) {
    box({0, 4.5f, 0}, {20, 1, 20});
    for (int rate : {20, 144}) {
        ParticleEmitter& rain = SceneObject::create("Rain", {0, 10, 0}, {90, 0, 0}).add<ParticleEmitter>();
        rain.rate = 1000;
        rain.speed = {10};
        rain.area = {10, 10, 0};
        rain.stopsAtColliders = true;
        Driver(engine, rate).wait(2);
        // Falling from 10 to the roof's top at 5 with speed 10 takes 0.5 s, so 1000 drops a second
        // keep 500 in the air.
        EXPECT_NEAR(rain.particleCount(), 500, 5);
        EXPECT_NEAR(rain.bounds().min.y, 4.9f, 0.05f);
        rain.rate = 0;
        // Longer than the fall of 0.5 s, so the last drops have landed too.
        driver.wait(0.6f);
        EXPECT_EQ(rain.particleCount(), 0);
    }
}

TEST_F(Particles, AFlashPlaysWithItsChildrenAndStaysOnItsGun) {
    const auto setUp = [](ParticleEmitter& emitter) {
        emitter.playOnEnable = false;
        emitter.burst = 5;
        emitter.duration = 0.1f;
        emitter.speed = {0};
    };
    ParticleEmitter& flash = SceneObject::create("Flash").add<ParticleEmitter>(setUp);
    flash.carriesParticles = true;
    const ParticleEmitter& smoke = flash.object().addChild("Smoke").add<ParticleEmitter>(setUp);
    flash.play();
    // The burst must be out before this move. The flash then takes its particles along to x = 7,
    // while the smoke's stay at the origin although its object moves too.
    flash.transform().move({7, 0, 0});
    driver.wait(0.2f);
    EXPECT_FALSE(flash.isPlaying());
    EXPECT_EQ(smoke.particleCount(), 5);
    EXPECT_TRUE(isNear(flash.bounds().center(), {7, 0, 0}));
    EXPECT_TRUE(isNear(smoke.bounds().center(), Vec3{0}));
}

}  // namespace
}  // namespace taltrove
