#pragma once

#include "engine/host/Files.h"

namespace taltrove {

/// Why a game file was not read, received or written: each is a reason that the player is told.
enum class FileRefusal {
    none,
    tooManyObjects,  ///< more objects than a location may hold
    tooLarge,        ///< larger than any game file
    notAGameFile,    ///< none of its type's keys, or values that the game cannot use
    blankName,
    longName,  ///< a name whose file name would not fit in a folder
    badName,   ///< a name with a character that a file name can't hold, or "." or ".."
    nothingToSave,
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

    /// The outcome of the call of `Files` just made: `succeeded`, or the reason that it recorded.
    static FileOutcome ofFiles(bool succeeded) {
        if (succeeded) return {};
        switch (Files::lastFailure()) {
            case Files::Failure::diskFull: return FileRefusal::diskFull;
            case Files::Failure::notWritable: return FileRefusal::notWritable;
            case Files::Failure::inTheWay: return FileRefusal::inTheWay;
            case Files::Failure::tooLarge: return FileRefusal::tooLarge;
            default: return FileRefusal::other;
        }
    }

    FileRefusal refusal;
};

}  // namespace taltrove
