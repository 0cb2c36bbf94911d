// The built-in levels and locations, as a player meets them.
#include "bench/Levels.h"

#include "bench/Bench.h"
#include "bench/FrameLog.h"
#include "core/QdGlbOptions.h"
#include "drive/Bot.h"
#include "engine/host/Heap.h"
#include "engine/scene/Scenes.h"
#include "location/QdFiles.h"
#include "menus/QdSaveSelectUI.h"

namespace taltrove::bench {
namespace {

constexpr int framesOfTurn = 60;
// Six pixels to a degree: a full turn is 2160 pixels, or 36 in each of the 60 frames.
constexpr float pixelsOfTurn = 360 * 6;

/// From the start pose once round, firing half of the way. The time is the median frame's.
void turnInLevel(benchmark::State& state, const BuiltInFile& file) {
    openScene();
    state.counters["start"] = Timing::of([&] { startGame(file); }).wall;
    for (auto _ : state) {
        FrameLog log;
        for (int i = 0; i < framesOfTurn; ++i) {
            InputQueue::post(event::MouseMove{{}, {pixelsOfTurn / framesOfTurn, 0}});
            // The button goes down before frame 30 and up before frame 58. The second argument is
            // true only at 30, so one call serves for both, and no key stays held when the loop
            // ends.
            if (i == framesOfTurn / 2 || i == framesOfTurn - 2)
                InputQueue::post(event::KeyChange{Key::MouseLeft, i == framesOfTurn / 2});
            log.playFrame();
        }
        log.report(state);
    }
    state.counters["peakMiB"] = peakMemory();
    state.counters["heapMiB"] = heapInUse();
}

/// The bot wins it, first shot and first burst included. The time is the median frame's.
void winLevel(benchmark::State& state, const BuiltInFile& file) {
    openScene();
    startGame(file);
    for (auto _ : state) {
        FrameLog log;
        // The bot plays its frames through the driver, so this hook is how each of them gets into
        // the log.
        game().framePlayer = [&log] { log.playFrame(); };
        try {
            Bot{game()}.win();
        } catch (const DriveFailure& failure) {
            // This only marks the run as failed and does not leave the function, so the steps
            // below still run.
            state.SkipWithError(failure.what());
        }
        // The hook refers to `log`, which ends with this iteration, so it has to be gone before
        // then.
        game().framePlayer = nullptr;
        log.report(state);
    }
}

/// Between the start menu and five levels, a hundred times, after one round that fills the caches.
void hundredSceneChanges(benchmark::State& state) {
    // Each level costs two scene changes, one in and one back to the menu: 5 * 2 * 10 = 100.
    constexpr std::size_t levelsInRound = 5, rounds = 10;
    const std::vector<BuiltInFile> files = builtInFiles();
    const auto playRound = [&] {
        for (std::size_t i = 0; i < levelsInRound; ++i) {
            // Spreads the five picks evenly over the list: of 20 files it takes numbers 0, 4, 8,
            // 12 and 16.
            startGame(files[i * files.size() / levelsInRound]);
            Scenes::load("StartMenu");
            game().settle();
            drawFrame();
        }
    };
    playRound();
    // Read after the first round, so that the growth below is only what the hundred changes add.
    const double heap = heapInUse(), peak = peakMemory();
    for (auto _ : state)
        for (std::size_t round = 0; round < rounds; ++round) playRound();
    state.counters["heapMiB"] = heap;
    state.counters["heapGrowthMiB"] = heapInUse() - heap;
    state.counters["peakMiB"] = peak;
    state.counters["peakGrowthMiB"] = peakMemory() - peak;
}
TALTROVE_BENCHMARK(hundredSceneChanges)->Iterations(1);

}  // namespace

std::vector<BuiltInFile> builtInFiles() {
    QdGlbOptions::Init();
    std::vector<BuiltInFile> files;
    for (const QdFilesType type : {QdFilesType::LocationsLVL, QdFilesType::Locations}) {
        QdFiles list(type);
        list.load();
        std::ranges::copy(list.FileList, std::back_inserter(files));
    }
    return files;
}

void startGame(const BuiltInFile& file) {
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::OnePlayer;
    QdGlbOptions::currencySum = 1000;  // for any ticket
    // The game type and the money are globals, set before the save is made and the scene loaded.
    QdSaveSelectUI::MakeGameSave(file);
    Scenes::load(file->Terrain);
    game().engine.finishLoading();
    drawFrame();
}

void registerLevels() {
    for (const auto& [name, measure] : {std::pair{"turnInLevel/", &turnInLevel}, {"winLevel/", &winLevel}}) {
        for (const BuiltInFile& file : builtInFiles()) {
            // The benchmark runs long after this loop, and keeps its own copy of the shared
            // pointer, so the file outlives the list. Its name joins both parts, as in "winLevel/"
            // and the file's name. The time is set by hand, because the median frame counts and
            // not the length of the loop.
            benchmark::RegisterBenchmark((name + file->name).c_str(), measure, file)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
        }
    }
}

}  // namespace taltrove::bench
