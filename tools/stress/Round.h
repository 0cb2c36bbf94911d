#pragma once

#include <cstdint>
#include <limits>

namespace taltrove::stress {

/// How long a stress test goes on. The same seed gives the same round.
struct Round {
    std::uint64_t seed = 1;
    int count = 1000;  ///< Inputs, interrupted saves or game minutes.
    int mostSeconds = std::numeric_limits<int>::max();
    bool playsAll = false;  ///< The fuzzer plays every input that the game accepts.

    /// Whether the round is over after that many, or the process has outlived `mostSeconds`.
    bool isOverAfter(double done) const;
};

}  // namespace taltrove::stress
