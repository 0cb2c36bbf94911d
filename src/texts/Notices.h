#pragma once

#include <string>
#include <string_view>

namespace taltrove {

/// What the message box says about files and the desktop's programs.
enum class Notice { ReplaceFile, NoMailProgram, NoViewer, NotDeleted, Count };

/// In the player's language. `subject` is the name, path or address that it is about.
std::string noticeAbout(Notice notice, std::string_view subject);

}  // namespace taltrove
