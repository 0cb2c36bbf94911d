#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Files.h"

namespace taltrove {

/// The machine and the desktop around the game.
class Host {
public:
    /// Where the player's files are kept.
    static const Path& dataFolder();
    /// Where the files that ship with the game lie: "share/taltrove" beside the program's folder.
    static const Path& packagedFolder();
    static void setDataFolder(Path folder);
    static void setPackagedFolder(Path folder);

    /// The two lower-case letters of the user's language, from the locale variables; "en" if they name none.
    static std::string language();

    /// Shows a web address or a file in the desktop's program for it.
    static bool open(const std::string& address, std::function<void()> onLateFailure = {});
    /// Starts a program from PATH with these arguments, never through a shell. False if it could not be started or
    /// failed straight away; one that keeps running counts as a success. Should that one fail within its first seconds
    /// after all, `watchLaunches` calls `onLateFailure`.
    static bool launch(const std::vector<std::string>& command, std::function<void()> onLateFailure = {});
    /// For every frame.
    static void watchLaunches();
    /// Makes `launch` and `open` only note their commands, and report `succeeds`: for runs without a desktop.
    static void interceptLaunches(bool succeeds);
    static const std::vector<std::vector<std::string>>& interceptedLaunches();

    /// Shows `text` in a message box of the desktop's, in a process of its own, so that the caller may end while the
    /// box is still open. Only where there is a desktop, and its standard error is not a terminal, which has been told.
    static void showNotice(const std::string& title, const std::string& text);

    static std::string clipboard();
    static void setClipboard(const std::string& text);

    /// The most frames a second that a real window draws; 0 follows the display.
    static int frameRateLimit();
    static void setFrameRateLimit(int framesPerSecond);

    /// Ends the game after this frame.
    static void quit();
    static bool isQuitting();
    /// The player wants the window closed. The game quits, unless a guard keeps it open.
    static void requestClose();
    /// While `guard` returns true, a request to close is left to it: it has put a question about unsaved work.
    /// It lasts until the scene changes.
    static void guardClose(std::function<bool()> guard);
};

}  // namespace taltrove
