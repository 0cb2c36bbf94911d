/*
 * Times how a location of many blocks is loaded, saved and drawn, and how the fixed terrains and
 * empty locations fare. The large location travels through globals: `chooseLargeLocation` writes
 * the file and leaves it as the current save, and `openLocation` then loads the scene that picks
 * it up. So a benchmark calls `openScene`, chooses, and opens, in that order.
 */
#include <fmt/format.h>

#include "bench/Bench.h"
#include "bench/FrameLog.h"
#include "content/terrains/Landscape.h"
#include "content/terrains/LandscapeData.h"
#include "core/QdGlbOptions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "location/QdFile.h"
#include "location/QdTerrainIO.h"

namespace taltrove::bench {
namespace {

/// Makes a yard of stacked blocks the file that the editor opens next.
void chooseLargeLocation(int objectCount) {
    std::string text = fmt::format("\nversion=12\nNumQdItems={}\n", objectCount);
    // Fills rows of 50 along x, 20 rows to a layer and layers half a metre apart. Block 1234 gets
    // x = 25.1 + 34 = 59.1, y = 9.5 + 1 * 0.5 = 10 and z = 38.3 + 4 = 42.3. The division by 1000
    // is in whole numbers and has to come before the 0.5.
    for (int i = 0; i < objectCount; ++i)
        text += fmt::format("QdItem{}=QdiMaterial/QdiBlock50x50x25~0~{}~{}~{}~0~22.5~0~1~1~1~{}~-1\n", i, 25.1 + i % 50,
                            9.5 + i / 1000 * 0.5, 38.3 + i / 50 % 20, i % 5);
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::Editor;
    QdGlbOptions::isNewTerrain = false;
    QdGlbOptions::curSaveFile = std::make_shared<QdFile>("", QdFilesType::Locations, QdFileSubCateogory::User);
    benchmark::DoNotOptimize(QdGlbOptions::curSaveFile->Save("Terrain01", "Large", text));
}

/// The frame that furnishes the scene, and the one that loads the file and starts its objects.
void openLocation() {
    Scenes::load("Terrain01");
    game().frame();
    game().frame();
}

void loadObjects(benchmark::State& state) {
    openScene();
    chooseLargeLocation(int(state.range()));
    // An untimed first opening, so that the timed ones do not include what is loaded only once.
    openLocation();
    for (auto _ : state) {
        state.PauseTiming();
        openScene();
        state.ResumeTiming();
        openLocation();
    }
    state.counters["objects"] = double(QdTerrainIO::allQdItems.size());
}
TALTROVE_BENCHMARK(loadObjects)->Arg(10'000)->Arg(100'000)->Iterations(3);

void saveObjects(benchmark::State& state) {
    openScene();
    chooseLargeLocation(int(state.range()));
    openLocation();
    for (auto _ : state)
        if (!QdTerrainIO::SaveTerrain("Large")) state.SkipWithError("the location was not saved");
    state.counters["objects"] = double(QdTerrainIO::allQdItems.size());
}
TALTROVE_BENCHMARK(saveObjects)->Arg(10'000)->Arg(100'000)->Iterations(3);

/// Real blocks, with shadows, sky and interface, all in view.
void drawTenThousandBlocks(benchmark::State& state) {
    openScene();
    chooseLargeLocation(10'000);
    openLocation();
    // Ten thousand blocks span x from 25.1 to 74.1, y from 9.5 to 14 and z from 38.3 up, so this
    // view stands before their middle and above them.
    Camera& overview = SceneObject::create("Overview", {50, 30, 10}, {25, 0, 0}).add<Camera>();
    overview.settings() = Camera::main()->settings();
    // Only after its settings are copied, and so that the scene is not drawn from two views.
    Camera::main()->setEnabled(false);
    timeMedianFrame(state);
}
TALTROVE_TIMED_ONCE(drawTenThousandBlocks);

void makeFixedTerrain(benchmark::State& state) {
    openScene();
    const content::Landscape& land = content::landscapes()[state.range()];
    state.SetLabel(std::string(land.name));
    for (auto _ : state) benchmark::DoNotOptimize(content::makeTerrainData(land));
}
// Both ends count, so this makes four runs, for landscapes 0 to 3.
TALTROVE_BENCHMARK(makeFixedTerrain)->DenseRange(0, 3);

/// What the builder of a new location sees first.
void drawEmptyLocation(benchmark::State& state) {
    openScene();
    // `chooseLargeLocation` leaves the type at Editor for whatever runs later, so it is set anew.
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::None;
    Scenes::load(QdTerrainIO::TerrainList[state.range()]);
    game().settle();
    state.SetLabel(Scenes::activeName());
    timeFrames(state, Engine::Draw::Yes);
}
TALTROVE_BENCHMARK(drawEmptyLocation)->DenseRange(0, QdTerrainIO::terrainCount - 1);

}  // namespace
}  // namespace taltrove::bench
