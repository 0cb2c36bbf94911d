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

/// The whole of `taltrove-bench`.
int runAll(int argc, char** argv);

}  // namespace taltrove::bench

/// Registers a benchmark that reports wall-clock milliseconds, since the rasteriser works on other threads.
#define TALTROVE_BENCHMARK(function) BENCHMARK(function)->Unit(benchmark::kMillisecond)->UseRealTime()
