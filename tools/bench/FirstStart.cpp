// What happens once in a process, and so is measured in a process of its own.
#include "bench/FirstStart.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "bench/Bench.h"
#include "bench/FrameLog.h"
#include "bench/Levels.h"
#include "drive/ScratchFolder.h"
#include "engine/host/Heap.h"
#include "engine/host/Process.h"
#include "engine/render/Graphics.h"

namespace taltrove::bench {
namespace {

/// In milliseconds, on a clock that all processes share.
double now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// As long as a quick player needs for the three clicks that lead to a level.
void lingerInMenu() {
    constexpr double milliseconds = 2000;
    for (const double end = now() + milliseconds; now() < end;) drawFrame();
}

/// The slowest frame from before the shot at the first level's bottle until its splinters lie.
double shootFirstTarget() {
    constexpr int framesOfBurst = 90;
    game().wait(1);
    game().aimAt(game().findObject("QdBottleWine01"));
    drawFrame();
    FrameLog log;
    InputQueue::post(event::KeyChange{Key::MouseLeft, true});
    for (int i = 0; i < framesOfBurst; ++i) log.playFrame();
    return log.slowest();
}

/// Runs this program again with that shader cache, and gives the lines that it printed.
std::ifstream runAgain(const Path& shaderCache, const Path& output) {
    Streams streams;
    streams.output = output;
    if (const auto child = spawn({"/proc/self/exe", std::string{firstStartArgument}}, streams,
                                 {"MESA_SHADER_CACHE_DIR=" + shaderCache.string()}))
        waitpid(*child, nullptr, 0);
    return std::ifstream(output);
}

/// The time is that from the start of the process to the first menu frame. The data folder is always new.
void processStart(benchmark::State& state) {
    const ScratchFolder scratch;
    const Path cache = scratch.path / "cache", output = scratch.path / "times";
    if (const bool areShadersCached = state.range(); areShadersCached) runAgain(cache, output);
    for (auto _ : state) {
        const double start = now();
        std::ifstream lines = runAgain(cache, output);
        double menu = 0, backdrop = 0, level = 0, shot = 0, memory = 0;
        if (!(lines >> menu >> backdrop >> level >> shot >> memory)) return state.SkipWithError("the game failed");
        state.SetIterationTime((menu - start) / 1000);
        state.counters["backdrop"] = backdrop - start;
        state.counters["firstLevel"] = level;
        state.counters["firstShot"] = shot;
        state.counters["peakMiB"] = memory;
    }
}
TALTROVE_TIMED_ONCE(processStart)->ArgName("shadersCached")->DenseRange(0, 1);

}  // namespace

int playFirstStart() {
    return withGame("StartMenu", [] {
        drawFrame();
        fmt::print("{}\n", now());
        do drawFrame();
        while (Graphics::isPreparing());
        drawFrame();
        fmt::print("{}\n", now());
        lingerInMenu();
        const BuiltInFile level = builtInFiles().front();
        fmt::print("{}\n", Timing::of([&] { startGame(level); }).wall);
        fmt::print("{}\n", shootFirstTarget());
        fmt::print("{}\n", peakMemory());
    });
}

}  // namespace taltrove::bench
