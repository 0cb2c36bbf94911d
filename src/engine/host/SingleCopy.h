#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/host/Files.h"

namespace taltrove {

/// Keeps a data folder to one copy of the game, so that no copy writes back what another has changed. The first
/// holds a lock on the folder, which the system lets go when the process ends in whatever way, and listens for the
/// files that later starts on the folder hand over to it, on a socket file beside the lock that only this account can
/// reach.
///
/// A hand-over is told yes only when the running copy has kept a place for the file and the start still waits: the
/// start sends the file's address, the copy answers that it has room, and only the start's confirmation, sent while
/// it still waits, puts the file in the queue. So a start that gave up never has its file offered, and one that was
/// told yes always has.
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
    /// The socket in the data folder on which the holder of the lock listens. It goes when that copy quits; one left
    /// by a copy that was killed is replaced by the next holder.
    static constexpr std::string_view socketName = ".handover";

    /// Takes the lock on `folder`, which it creates, open to this account alone. A second claim of the same process on
    /// the same folder is taken too. While another process holds it, `file` (a path or a "file:" address) goes to
    /// that one instead.
    static Claim claim(const Path& folder, const std::optional<std::string>& file);
    /// Why the last claim was busy or failed, for the player; empty when there is nothing more to say.
    static const std::string& reason();
    /// For every frame: a file that a later start handed over joins `Host::handedOverFile`'s queue, and the result
    /// is true. Never waits for a start that is slow to send: what it sent so far waits for the next frame.
    static bool receive();
};

}  // namespace taltrove
