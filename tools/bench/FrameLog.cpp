#include "bench/FrameLog.h"

#include <ctime>

#include "bench/Bench.h"
#include "engine/render/Graphics.h"

namespace taltrove::bench {
namespace {

double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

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

void FrameLog::playFrame() {
    frames.push_back(Timing::of([] { game().engine.step(game().secondsPerFrame(), Engine::Draw::Yes); }));
    triangles += Graphics::statistics().triangles + Graphics::statistics().shadowTriangles;
    draws += Graphics::statistics().draws;
}

double FrameLog::median(double Timing::*part) const {
    std::vector<Timing> sorted = frames;
    std::ranges::sort(sorted, {}, part);
    return sorted[sorted.size() / 2].*part;
}

void FrameLog::report(benchmark::State& state) const {
    state.SetIterationTime(median(&Timing::wall) / 1000);
    state.counters["slowest"] = std::ranges::max(frames, {}, &Timing::wall).wall;
    state.counters["slowestMain"] = std::ranges::max(frames, {}, &Timing::mainThread).mainThread;
    state.counters["mainCpu"] = median(&Timing::mainThread);
    state.counters["allCpu"] = median(&Timing::allThreads);
    state.counters["triangles"] = std::round(triangles / double(frames.size()));
    state.counters["draws"] = std::round(draws / double(frames.size()));
}

}  // namespace taltrove::bench
