#pragma once

#include <functional>
#include <vector>

#include "bench/Bench.h"

namespace taltrove::bench {

/// What a piece of work took, in milliseconds.
struct Timing {
    double wall = 0;
    double mainThread = 0;  // the processor time that no number of cores can share
    double allThreads = 0;

    static Timing of(const std::function<void()>& work);
};

/// Plays drawn frames and keeps their times, because a mean hides both the hitch and the usual frame.
class FrameLog {
public:
    void playFrame(const std::function<void()>& frame = drawFrame);
    /// Makes the median frame the iteration's time, and adds the slowest and the processor's times as counters.
    void report(benchmark::State& state) const;
    double slowest() const;

private:
    double median(double Timing::*part) const;

    std::vector<Timing> frames;
    double triangles = 0, draws = 0;
};

/// Reports on a second of frames, after a few to warm up.
void timeMedianFrame(benchmark::State& state, const std::function<void()>& frame = drawFrame);

}  // namespace taltrove::bench
