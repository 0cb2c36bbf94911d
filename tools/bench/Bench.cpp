#include "bench/Bench.h"

#include "app/Game.h"
#include "bench/Levels.h"
#include "drive/ScratchFolder.h"
#include "engine/host/Host.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"

namespace taltrove::bench {
namespace {

constexpr const char* ownScene = "Benchmark";

Driver* sharedDriver = nullptr;

}  // namespace

Driver& game() {
    return *sharedDriver;
}

void openScene(std::function<void()> recipe) {
    Scenes::define(ownScene, std::move(recipe));
    Scenes::load(ownScene);
    game().engine.finishLoading();
    game().frame();
}

void timeFrames(benchmark::State& state, Engine::Draw draw) {
    constexpr int warmUpFrames = 5;
    const auto frame = [&] { game().engine.step(game().secondsPerFrame(), draw); };
    for (int i = 0; i < warmUpFrames; ++i) frame();
    for (auto _ : state) frame();
}

int runAll(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    const ScratchFolder data;
    Host::interceptLaunches(true);
    Scenes::define(ownScene, [] {});
    Game running{{.dataFolder = data.path, .scene = ownScene}};
    Driver driver{running.engine};
    sharedDriver = &driver;
    running.engine.startGraphics();
    Graphics::enablePrecompiling();
    registerLevels();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

}  // namespace taltrove::bench
