#pragma once

#include <string>
#include <string_view>

#include "engine/host/Files.h"
#include "location/FileOutcome.h"

namespace taltrove {

/// What the message box says about files and the desktop's programs.
enum class Notice {
    ReplaceFile,
    NoMailProgram,
    NoViewer,
    NotDeleted,
    DiskFull,
    NotWritable,
    NameInTheWay,
    NotInstalled,
    TooManyObjects,
    TooLarge,
    NotAGameFile,
    NothingToSave,
    LeftOut,
    SeveralLeftOut,
    TooManyLines,
    UnknownTerrain,
    ControlInName,
    NotThere,
    NotAFile,
    IsAFolder,
    NotReadable,
    Changing,
    TooNew,
    Count
};

/// In the player's language. `subject` is the name, path or address that it is about.
std::string noticeAbout(Notice notice, std::string_view subject);

/// The reason of a refusal, in the player's language; empty for none and for a failure of the system's own.
std::string reasonOf(FileRefusal why);
/// `failure` and, on the next line, its reason when there is one to tell.
std::string withReason(std::string failure, FileRefusal why);
/// "File copy error" about `file`, and why.
std::string writeFailureAbout(std::string_view file, FileRefusal why);
/// "File read error" about `file`, and why.
std::string readFailureAbout(std::string_view file, FileRefusal why);

/// That `count` files, handed over while too many were waiting, were left out, the first of them `first`.
std::string leftOutNotice(std::string_view first, std::size_t count);

/// That `count` of the game's own files could not be installed, and why, when that is known.
std::string notInstalledNotice(std::size_t count, Files::Failure reason);

}  // namespace taltrove
