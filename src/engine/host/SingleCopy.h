#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/host/Files.h"

namespace taltrove {

/// Keeps a data folder to one copy of the game, so that no copy writes back what another has changed. The first
/// holds a lock on the folder, which the system lets go when the process ends in whatever way, and listens for the
/// files that later starts on the folder hand over to it.
class SingleCopy {
public:
    enum class Claim {
        taken,       ///< This process has the folder, for as long as it runs.
        handedOver,  ///< Another copy has it, and took the file.
        busy,        ///< Another copy has it; there was no file to hand over, or that copy did not take it.
        failed,      ///< The folder cannot be locked.
    };

    /// The file in the data folder that bears the lock. It holds nothing.
    static constexpr std::string_view lockName = ".lock";

    /// Takes the lock on `folder`, which it creates. A second claim of the same process on the same folder is taken
    /// too. While another process holds it, `file` (a path or a "file:" address) goes to that one instead.
    static Claim claim(const Path& folder, const std::optional<std::string>& file);
    /// For every frame: a file that a later start handed over becomes `Host::handedOverFile`, and the result is true.
    /// Never waits for a start that is slow to send.
    static bool receive();
};

}  // namespace taltrove
