/*
 * Times physics steps, ray casts, the creation of colliders, a walker with a heavy load, and a
 * bursting target. The scenes are built from the same helpers: a floor, a grid of blocks, and
 * bodies added to those blocks. What should not count is done before the loop or while the timing
 * is paused.
 */
#include "bench/Bench.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Fracture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"

namespace taltrove::bench {
namespace {

constexpr int rowLength = 100;
/// Long enough for every frame to hold a physics step.
constexpr double stepSeconds = 0.02;

void addFloor() {
    // The box is one metre thick with its middle at -0.5, so its top lies at y = 0. It reaches
    // 2500 m each way.
    SceneObject::create("Floor", {0, -0.5f, 0}).add<BoxCollider>().setSize({5000, 1, 5000});
}

/// Rows of blocks on the floor, below one object.
SceneObject& addBlocks(int count) {
    SceneObject& group = SceneObject::create("Blocks");
    for (int i = 0; i < count; ++i) {
        // Two metres apart, a hundred to a row: block 250 stands at x = 100, z = 4.
        group.addChild("Block", {i % rowLength * 2, 0.5f, i / rowLength * 2}).add<BoxCollider>();
    }
    return group;
}

void addBodies(int count) {
    for (Transform* block : addBlocks(count).transform().children()) block->object().add<RigidBody>();
}

bool castRayAcross() {
    // The ray sinks 0.05 m for each metre along x, so it passes over the first rows and comes down
    // to the blocks' middles, at 0.5, after 50 m, near x = 45, z = 42.
    return Physics::castRay({{-5, 3, -3}, normalized(Vec3{1, -0.05f, 0.9f})}).has_value();
}

void simulateRestingBodies(benchmark::State& state) {
    openScene([] {
        addFloor();
        addBodies(10'000);
    });
    // Bodies still settling would cost more, so timing starts once all are asleep.
    game().waitUntil([] { return Physics::awakeBodyCount() == 0; });
    for (auto _ : state) game().engine.step(stepSeconds);
}
TALTROVE_BENCHMARK(simulateRestingBodies);

void simulateAwakeBodies(benchmark::State& state) {
    openScene([] {
        addFloor();
        addBodies(200);
    });
    const std::vector<RigidBody*> bodies = Scenes::findComponents<RigidBody>();
    for (auto _ : state) {
        // Woken before each step, or they would come to rest and the loop would time sleeping
        // bodies.
        for (RigidBody* body : bodies) body->wake();
        game().engine.step(stepSeconds);
    }
}
TALTROVE_BENCHMARK(simulateAwakeBodies);

void createColliders(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        openScene();
        state.ResumeTiming();
        addBlocks(static_cast<int>(state.range()));
        // The hit is not used. The ray puts the work that a first query causes inside the timing.
        castRayAcross();
    }
}
TALTROVE_BENCHMARK(createColliders)->Arg(10'000)->Arg(100'000)->Iterations(2);

void castThousandRays(benchmark::State& state) {
    openScene([] { addBlocks(100'000); });
    // One ray beforehand, to keep that first work out of the timing.
    castRayAcross();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(castRayAcross());
    }
}
TALTROVE_BENCHMARK(castThousandRays)->Iterations(20);

/// As the builder does with a whole maze in hand.
void walkCarryingBlocks(benchmark::State& state) {
    openScene(addFloor);
    CapsuleMover& mover = SceneObject::create("Walker", {0, 1, 0}).add<CapsuleMover>();
    // As children of the walker, all 1700 colliders move with each of its steps.
    addBlocks(1700).transform().setParent(&mover.transform());
    for (auto _ : state) {
        // The downward part keeps the walker pressed to the floor.
        mover.move({0.01f, -0.2f, 0});
        game().engine.step(stepSeconds);
    }
}
TALTROVE_BENCHMARK(walkCarryingBlocks);

/// The whole frame in which a target of about a thousand triangles bursts.
void burstTarget(benchmark::State& state) {
    const MeshPtr mesh = Mesh::sphere(0.2f, 32);
    state.counters["triangles"] = mesh->triangleCount();
    for (auto _ : state) {
        state.PauseTiming();
        // A new scene in each pass, since the last target is in pieces.
        openScene(addFloor);
        Fracture& fracture = SceneObject::create().add<Fracture>();
        SceneObject& target = SceneObject::create("Target", {0, 0.2f, 0});
        MeshRenderer::addTo(target, mesh, {Material::lit(colors::red)});
        state.ResumeTiming();
        fracture.explode(target);
        game().engine.step(stepSeconds);
    }
}
TALTROVE_BENCHMARK(burstTarget);

}  // namespace
}  // namespace taltrove::bench
