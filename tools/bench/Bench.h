#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "drive/Driver.h"

namespace taltrove::bench {

/// The one game that all benchmarks share: headless, 1280x720, with a data folder of its own.
Driver& game();
/// Replaces the scene with one that `recipe` furnishes.
void openScene(std::function<void()> recipe = [] {});
/// Times whole frames, in milliseconds by the wall clock; a drawn one includes the wait for its last pixel.
void timeFrames(benchmark::State& state, Engine::Draw draw);

/// One whole frame, with the wait for its last pixel.
void drawFrame();

/// Starts the game in that scene, and makes it the one of `game` while `work` runs. Returns the exit code.
int withGame(const std::string& scene, const std::function<void()>& work);
/// The whole of `taltrove-bench`.
int runAll(int argc, char** argv);

}  // namespace taltrove::bench

/// Registers a benchmark that reports wall-clock milliseconds, since the rasteriser works on other threads.
#define TALTROVE_BENCHMARK(function) BENCHMARK(function)->Unit(benchmark::kMillisecond)->UseRealTime()
/// Registers a benchmark that runs once, and sets its time itself.
#define TALTROVE_TIMED_ONCE(function) BENCHMARK(function)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)
