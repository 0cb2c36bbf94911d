#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/host/Files.h"
#include "engine/host/HandOverQueue.h"

namespace taltrove {

/// Keeps a data folder to one copy of the game, so that no copy writes back what another has changed. The first
/// holds a lock on the folder, which the system lets go when the process ends in whatever way, and listens for the
/// files that later starts on the folder hand over to it, on a socket file beside the lock that only this account can
/// reach. A data folder is only ever used by the account that owns it.
///
/// A hand-over is told yes only when the running copy has kept the file in its queue, and the queue in the data
/// folder: the start sends the file's address, the copy answers that it has room, the start confirms while it still
/// waits, and the copy answers once the file is kept. So a start that gave up before it confirmed never has its file
/// offered, and one that was told yes always has, also after the copy has ended. Every wait of a start has an end.
class SingleCopy {
public:
    enum class Claim {
        taken,       ///< This process has the folder, for as long as it runs.
        handedOver,  ///< Another copy has it, and took the file.
        busy,        ///< Another copy has it; there was no file to hand over, or that copy did not take it.
        unanswered,  ///< Another copy has it, was sent the file and did not say whether it took it: it may still.
        failed,      ///< The folder cannot be locked, or is not this account's to use.
    };
    /// Why a claim was not taken, or a file not taken.
    enum class Refusal {
        none,                  ///< nothing more to say
        folderOfAnother,       ///< the folder is `account`'s
        insideAnothersFolder,  ///< it would be made inside `path`, which is `account`'s
        folderNotMade,         ///< for the system's `detail`
        folderNotWritable,
        lockNotPlain,
        lockLinked,         ///< the lock has another name, so it may be another file
        lockOfAnother,      ///< the lock is `account`'s
        systemFailure,      ///< the system's `detail`
        listenerOfAnother,  ///< the copy that answers runs under `account`
        listenerUnknown,
        notListening,
        queueFull,           ///< `HandOverQueue::mostWaiting` files wait already
        refused,             ///< the copy closed the connection before it kept a place
        notAnsweredInTime,   ///< before the file was confirmed, so it will not be offered
        notKept,             ///< the copy could not keep its queue in the data folder
        endedBeforeTaking,   ///< the copy ended after the file was confirmed, before it took it
        mayStillBeOffered,   ///< the copy did not answer after the file was confirmed
        fileNotFound,        ///< `path`, for the system's `detail`
        startingFolderGone,  ///< a relative `path` with no working folder to complete it
        nameTooLong,
    };
    /// What a claim came to, and why.
    struct Outcome {
        Claim claim;
        Refusal why = Refusal::none;
        std::string account;  ///< as "name (number)"
        Path path;
        std::string detail;
    };

    /// The file in the data folder that bears the lock. It holds nothing.
    static constexpr std::string_view lockName = ".lock";
    /// The socket in the data folder on which the holder of the lock listens. It goes when that copy quits; one left
    /// by a copy that was killed is replaced by the next holder.
    static constexpr std::string_view socketName = ".handover";
    /// The longest that a start waits, in all, for the copy that has the folder.
    static constexpr int longestWaitSeconds = 25;

    /// Takes the lock on `folder`, which it creates, open to this account alone, and keeps the queue of waiting files
    /// there. A second claim of the same process on the same folder is taken too. While another process holds it,
    /// `file` (a path or a "file:" address) goes to that one instead.
    static Outcome claim(const Path& folder, const std::optional<std::string>& file);
    /// For every frame: a file that a later start handed over joins the queue, and the result is true. Never waits
    /// for a start that is slow to send: what it sent so far waits for the next frame.
    static bool receive();
    /// The files waiting to be offered to the player.
    static HandOverQueue& queue();
};

}  // namespace taltrove
