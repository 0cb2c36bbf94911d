#pragma once

#include "engine/host/Files.h"

namespace taltrove {

/// Why a game file was not read, received or written: each is a reason that the player is told.
enum class FileRefusal {
    none,
    tooManyObjects,  ///< more objects than a location may hold
    tooManyLines,    ///< more lines than a location of the most objects would have
    tooLarge,        ///< larger than any game file
    notAGameFile,    ///< none of its type's keys, or values that the game cannot use
    unknownTerrain,  ///< it is made for a terrain that the game does not have
    tooNew,          ///< made by a newer version of the game
    blankName,
    longName,     ///< a name whose file name would not fit in a folder
    badName,      ///< a name with a character that a file name can't hold, or "." or ".."
    controlName,  ///< a name with a line break, a tab or another character that is not shown
    nothingToSave,
    missing,   ///< nothing bears its name
    notAFile,  ///< a pipe, a device or a socket
    isFolder,
    notReadable,  ///< this account may not read it
    changing,     ///< it grew or shrank while it was read
    diskFull,
    notWritable,
    inTheWay,  ///< the name is taken, by a file or a folder
    other,     ///< the system's, with nothing that a player could do about it
};

/// What a call that reads, receives or writes a game file did: it succeeded, or it tells why not. It tests as true on
/// success, so that a caller without a message to show tests it as it would a bool.
class FileOutcome {
public:
    FileOutcome(FileRefusal why = FileRefusal::none) : refusal(why) {}
    explicit operator bool() const { return refusal == FileRefusal::none; }

    /// The outcome of a call of `Files`, with its reason.
    FileOutcome(FileStatus status) : FileOutcome(status.failure) {}
    FileOutcome(FileFailure failure) : refusal(refusalOf(failure)) {}

    static FileRefusal refusalOf(FileFailure failure) {
        switch (failure) {
            case FileFailure::none: return FileRefusal::none;
            case FileFailure::missing: return FileRefusal::missing;
            case FileFailure::notAFile: return FileRefusal::notAFile;
            case FileFailure::isFolder: return FileRefusal::isFolder;
            case FileFailure::notReadable: return FileRefusal::notReadable;
            case FileFailure::changing: return FileRefusal::changing;
            case FileFailure::tooLarge: return FileRefusal::tooLarge;
            case FileFailure::diskFull: return FileRefusal::diskFull;
            case FileFailure::notWritable: return FileRefusal::notWritable;
            case FileFailure::inTheWay: return FileRefusal::inTheWay;
            case FileFailure::other: return FileRefusal::other;
        }
        return FileRefusal::other;
    }

    FileRefusal refusal;
};

/// What a call that opens a game file made of it, or why it could not: `made` is worth using only on success.
template <class Made>
struct Opened {
    Made made{};
    FileOutcome outcome;

    explicit operator bool() const { return bool(outcome); }
};

}  // namespace taltrove
