// What one placement or deletion adds to its frame in a crowded location: compare with the idle frame.

#include "bench/Bench.h"
#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "location/QdItem.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"

namespace taltrove::bench {
namespace {

constexpr int side = 100;  // blocks along each edge of the floor
constexpr int rounds = 100;
constexpr int warmUpFrames = 5;

const SceneObject& block() {
    return *Templates::load("QdiMaterial/QdiBlock50x25x50");
}

/// Opens the editor beside a floor of blocks, and returns the middle of the first.
Vec3 openCrowdedLocation() {
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::None;
    Scenes::load("Terrain04");
    game().wait(1);
    const Vec3 corner = QdGlbOptions::CurPlayer->transform().position() + Vec3{2, 2, 2};
    for (int i = 0; i < side * side; ++i) {
        SceneObject& copy = block().copy(corner + 0.5f * Vec3{i % side, 0, i / side}, noRotation);
        copy.transform().setParent(&Terrain::active()->transform());
    }
    QdMenuManager::me1->onButtonEditMode();
    QdEditorGUI::me1->onTakeModeBtnOn();
    game().wait(1);
    return corner;
}

/// Times frames that each begin with `edit`, given a ray onto another block every time.
void timeEdits(benchmark::State& state, void (*edit)(const Ray&)) {
    const Vec3 corner = openCrowdedLocation();
    const auto draw = Engine::Draw(state.range(0));
    for (int i = 0; i < warmUpFrames; ++i) game().engine.step(game().secondsPerFrame(), draw);
    int index = 0;
    for (auto _ : state) {
        edit({corner + Vec3{0.5f * float(index % side) + 0.1f, 5, float(index / side) + 0.1f}, axis::down});
        game().engine.step(game().secondsPerFrame(), draw);
        ++index;
    }
    state.counters["objects"] = double(Scenes::findComponents<QdItem>().size());
}

void idleAmong10000(benchmark::State& state) {
    timeEdits(state, [](const Ray&) {});
}

void placeAmong10000(benchmark::State& state) {
    timeEdits(state, [](const Ray& ray) {
        QdEditorGUI::FPCInitPrefab(block());
        QdEditorGUI::FPCSetPrefabByRay(ray, true, true);
    });
}

void deleteAmong10000(benchmark::State& state) {
    QdMenuManager::GraviTakeType = QdMenuManager::GraviTakeEnum::Delete;
    timeEdits(state, QdEditorGUI::FPCGetObjectByRay);
    QdMenuManager::GraviTakeType = QdMenuManager::GraviTakeEnum::Take;
}

TALTROVE_BENCHMARK(idleAmong10000)->ArgName("drawn")->DenseRange(0, 1)->Iterations(rounds);
TALTROVE_BENCHMARK(placeAmong10000)->ArgName("drawn")->DenseRange(0, 1)->Iterations(rounds);
TALTROVE_BENCHMARK(deleteAmong10000)->ArgName("drawn")->DenseRange(0, 1)->Iterations(rounds);

}  // namespace
}  // namespace taltrove::bench
