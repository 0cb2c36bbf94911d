/*
 * Measures work by reading three clocks before and after it. A log gathers one such timing per
 * frame along with the renderer's counts, and then reduces them to a median, a slowest frame and
 * averages for the benchmark.
 */
#include "bench/FrameLog.h"

#include <ctime>

#include "engine/render/Graphics.h"

namespace taltrove::bench {
namespace {

double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The order must match the fields of `Timing`. The second clock belongs to the calling thread.
Timing readClocks() {
    return {millisecondsOn(CLOCK_MONOTONIC), millisecondsOn(CLOCK_THREAD_CPUTIME_ID),
            millisecondsOn(CLOCK_PROCESS_CPUTIME_ID)};
}

}  // namespace

Timing Timing::of(const std::function<void()>& work) {
    const Timing before = readClocks();
    work();
    const Timing after = readClocks();
    return {after.wall - before.wall, after.mainThread - before.mainThread, after.allThreads - before.allThreads};
}

void FrameLog::playFrame(const std::function<void()>& frame) {
    frames.push_back(Timing::of(frame));
    triangles += Graphics::statistics().triangles + Graphics::statistics().shadowTriangles;
    draws += Graphics::statistics().draws;
}

// Sorts a copy, so the log keeps its order. Of 60 frames it takes index 30, the 31st smallest,
// without averaging the middle two. At least one frame must have been played.
double FrameLog::median(double Timing::*part) const {
    std::vector<Timing> sorted = frames;
    std::ranges::sort(sorted, {}, part);
    return sorted[sorted.size() / 2].*part;
}

double FrameLog::slowest() const {
    return std::ranges::max(frames, {}, &Timing::wall).wall;
}

void FrameLog::report(benchmark::State& state) const {
    // The library expects seconds here, while the counters stay in milliseconds.
    state.SetIterationTime(median(&Timing::wall) / 1000);
    state.counters["slowest"] = slowest();
    state.counters["mainCpu"] = median(&Timing::mainThread);
    state.counters["allCpu"] = median(&Timing::allThreads);
    state.counters["triangles"] = std::round(triangles / double(frames.size()));
    state.counters["draws"] = std::round(draws / double(frames.size()));
}

void timeMedianFrame(benchmark::State& state, const std::function<void()>& frame) {
    constexpr int warmUpFrames = 5, timedFrames = 60;
    for (int i = 0; i < warmUpFrames; ++i) frame();
    for (auto _ : state) {
        FrameLog log;
        for (int i = 0; i < timedFrames; ++i) log.playFrame(frame);
        log.report(state);
    }
}

}  // namespace taltrove::bench
