#pragma once

#include <cstddef>

#include "engine/host/Files.h"

namespace taltrove::stress {

/// Stands between this program and the C library's calls that change files. It leaves the C library's own streams
/// alone, so the tests themselves write through those.
class Disk {
public:
    /// While it stands, creating, renaming or removing anything outside the folder is a finding.
    struct Fence {
        explicit Fence(Path folder);
        Fence(const Fence&) = delete;
        ~Fence();

        const Path folder;
    };

    /// Trades safety from power cuts for speed.
    static void skipFlushes();

    /// The steps taken so far: one for each byte written, and `stepsPerCall` for each other call.
    static std::size_t steps();
    /// After that many more steps, calls `whenFull` if given, and from then on refuses everything that needs room.
    static void fillAfter(std::size_t steps, void (*whenFull)() = nullptr);

    /// Weighty enough that a step drawn at random often falls on a call.
    static constexpr std::size_t stepsPerCall = 512;
};

}  // namespace taltrove::stress
