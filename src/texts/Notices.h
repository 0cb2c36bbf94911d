#pragma once

#include <string>
#include <string_view>

#include "engine/host/Files.h"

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
    LeftOut,
    SeveralLeftOut,
    Count
};

/// In the player's language. `subject` is the name, path or address that it is about.
std::string noticeAbout(Notice notice, std::string_view subject);

/// "File copy error" about `file`, and on the next line why the last write of this thread failed, when that is known.
std::string writeFailureAbout(std::string_view file);

/// That `count` files, handed over while too many were waiting, were left out, the first of them `first`.
std::string leftOutNotice(std::string_view first, std::size_t count);

/// That `count` of the game's own files could not be installed, and why, when that is known.
std::string notInstalledNotice(std::size_t count, Files::Failure reason);

}  // namespace taltrove
