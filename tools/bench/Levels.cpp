// The built-in levels and locations, as a player meets them.
#include "bench/Levels.h"

#include "bench/Bench.h"
#include "bench/FrameLog.h"
#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "drive/Bot.h"
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"
#include "location/QdFiles.h"
#include "menus/QdSaveSelectUI.h"

namespace taltrove::bench {
namespace {

constexpr int framesOfTurn = 120;
constexpr float pixelsOfTurn = 360 * 6;

void turnRound(FrameLog& log) {
    for (int i = 0; i < framesOfTurn; ++i) {
        InputQueue::post(event::MouseMove{{}, {pixelsOfTurn / framesOfTurn, 0}});
        log.playFrame();
    }
}

/// From the start pose, once round. The time is the median frame's.
void turnInLevel(benchmark::State& state, const BuiltInFile& file) {
    openScene();
    state.counters["start"] = Timing::of([&] { startGame(file); }).wall;
    for (auto _ : state) {
        FrameLog log;
        turnRound(log);
        log.report(state);
    }
}

/// The bot wins it, first shot and first burst included. The time is the median frame's.
void winLevel(benchmark::State& state, const BuiltInFile& file) {
    openScene();
    startGame(file);
    for (auto _ : state) {
        FrameLog log;
        game().framePlayer = [&log] { log.playFrame(); };
        try {
            Bot{game()}.win();
        } catch (const DriveFailure& failure) {
            state.SkipWithError(failure.what());
        }
        game().framePlayer = nullptr;
        log.report(state);
    }
}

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
    QdSaveSelectUI::MakeGameSave(file);
    Scenes::load(file->Terrain);
    game().engine.finishLoading();
    game().engine.step(game().secondsPerFrame(), Engine::Draw::Yes);
}

void registerLevels() {
    for (const auto& [name, measure] : {std::pair{"turnInLevel/", &turnInLevel}, {"winLevel/", &winLevel}}) {
        for (const BuiltInFile& file : builtInFiles()) {
            benchmark::RegisterBenchmark((name + file->name).c_str(), measure, file)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
        }
    }
}

}  // namespace taltrove::bench
