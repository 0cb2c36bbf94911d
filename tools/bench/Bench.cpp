/*
 * Hosts the benchmarks in one headless game. The entry point picks a mode from the arguments; the
 * benchmark mode builds the game, publishes its driver through a shared pointer, and runs the
 * registered benchmarks, whose helpers reach the game through that pointer.
 */
#include "bench/Bench.h"

#include <cstdlib>

#include "app/Game.h"
#include "bench/FirstStart.h"
#include "bench/LargeFiles.h"
#include "bench/Levels.h"
#include "drive/ScratchFolder.h"
#include "engine/host/Host.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "location/LocationKeys.h"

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
    // These frames run before the timed loop, so one-time costs of a new scene stay out of the
    // result.
    for (int i = 0; i < warmUpFrames; ++i) frame();
    for (auto _ : state) frame();
}

void drawFrame() {
    game().engine.step(game().secondsPerFrame(), Engine::Draw::Yes);
}

int withGame(const std::string& scene, const std::function<void()>& work) {
    const ScratchFolder data;
    Host::interceptLaunches(true);
    // The scene must be defined before the game is built, because `runAll` starts the game in it.
    Scenes::define(ownScene, [] {});
    Game running{{.dataFolder = data.path, .scene = scene}};
    running.engine.startGraphics();
    Graphics::enablePrecompiling();  // as in a window
    Driver driver{running.engine};
    // The driver is a local, so `game` may be called only while `work` runs.
    sharedDriver = &driver;
    work();
    return 0;
}

int runAll(int argc, char** argv) {
    if (argc == 2 && argv[1] == firstStartArgument) return playFirstStart();
    if (argc == 3 && argv[1] == largestLocationArgument) return writeLargestLocation(argv[2]);
    if (argc >= 3 && argc <= 5 && argv[1] == piledLocationArgument) {
        return writePiledLocation(argv[2], argc >= 4 ? std::atoi(argv[3]) : locationKey::mostItems,
                                  argc == 5 ? float(std::atof(argv[4])) : 0);
    }
    benchmark::Initialize(&argc, argv);
    // `Initialize` has removed the flags it knows from `argv`; whatever is left is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    return withGame(ownScene, [] {
        registerLevels();
        benchmark::RunSpecifiedBenchmarks();
    });
}

}  // namespace taltrove::bench
