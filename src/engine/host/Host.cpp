/*
 * Holds what the process knows of its desktop in one unlocked static record that the methods
 * share, so calls are not guarded against each other across threads. A launched program is watched
 * briefly, and if it still runs it joins a list that is polled later, which reaps it and may
 * report its failure. Folders are worked out on first use unless they were set before.
 */
#include "engine/host/Host.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/host/Log.h"
#include "engine/host/Process.h"
#include "engine/host/Text.h"

namespace taltrove {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

struct Child {
    pid_t id;
    // A failure from this moment on counts as the end of a program that did run, and is not
    // reported.
    WallClock::time_point countsAsStartedAt;
    std::function<void()> onLateFailure;
};

struct {
    Path dataFolder, packagedFolder;
    // Empty while launches are real; otherwise both the switch and the answer that a launch gets.
    std::optional<bool> interceptedResult;
    std::vector<std::vector<std::string>> interceptedLaunches;
    std::vector<Child> children;
    std::string ownClipboard;  // while there is no window
    int frameRateLimit = 0;
    bool isQuitting = false;
    std::function<bool()> closeGuard;
} host;

// Unset and empty read alike, as a view cannot be made from null. The view points into the
// environment, so it must not outlive a change there.
std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

Path defaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over. With HOME=/home/a the result is then
    // /home/a/.local/share/taltrove.
    const Path base = variable("XDG_DATA_HOME");
    return (base.is_absolute() ? base : Path{variable("HOME")} / ".local/share") / "taltrove";
}

/// Whether it succeeded; none while it runs.
std::optional<bool> outcomeOf(pid_t child) {
    int status = 0;
    // Asking about a child that has ended also reaps it, so its id must not be used again
    // afterwards. Death by a signal counts as failure.
    if (waitpid(child, &status, WNOHANG) == 0) return std::nullopt;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The desktop's helpers exit soon when they find no program, and may run as long as the one they found.
bool survivesItsStart(pid_t child, std::function<void()> onLateFailure) {
    // Blocks the caller for up to 20 looks, 10 ms apart. A child that ends within them is settled
    // by the return value, and its callback is dropped.
    for (auto waited = 0ms; waited < 200ms; waited += 10ms) {
        if (const std::optional<bool> outcome = outcomeOf(child)) return *outcome;
        std::this_thread::sleep_for(10ms);
    }
    host.children.push_back({child, WallClock::now() + 15s, std::move(onLateFailure)});
    return true;
}

}  // namespace

const Path& Host::dataFolder() {
    if (host.dataFolder.empty()) setDataFolder(defaultDataFolder());
    return host.dataFolder;
}

const Path& Host::packagedFolder() {
    if (host.packagedFolder.empty()) {
        // An unreadable link gives an empty path instead of throwing, and the result is then
        // relative. A program at /opt/game/bin/x gives /opt/game/share/taltrove.
        std::error_code error;
        const Path program = std::filesystem::read_symlink("/proc/self/exe", error);
        host.packagedFolder = program.parent_path().parent_path() / "share/taltrove";
    }
    return host.packagedFolder;
}

// The empty name appended below ends every spelling in a slash, which parent_path takes off again:
// /a/b, /a/b/ and /a/./b all become /a/b.
void Host::setDataFolder(Path folder) {
    std::error_code error;
    // One spelling for one folder, since settings keys are made from the paths of files in it.
    host.dataFolder = (std::filesystem::absolute(folder, error) / "").lexically_normal().parent_path();
}

void Host::setPackagedFolder(Path folder) {
    host.packagedFolder = std::move(folder);
}

std::string Host::language() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = variable(name);
        // The first variable that is not empty decides, even without a usable code: LC_ALL=C gives
        // "en" although LANG is de_DE.UTF-8, which alone would give "de".
        if (locale.empty()) continue;
        const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
        return code.size() == 2 ? text::lowercase(code) : "en";
    }
    return "en";
}

bool Host::open(const std::string& address, std::function<void()> onLateFailure) {
    // A leading dash would make xdg-open take the address for an option.
    return !address.empty() && !address.starts_with('-') && launch({"xdg-open", address}, std::move(onLateFailure));
}

bool Host::launch(const std::vector<std::string>& command, std::function<void()> onLateFailure) {
    if (command.empty()) return false;
    if (host.interceptedResult) {
        host.interceptedLaunches.push_back(command);
        return *host.interceptedResult;
    }
    const auto child = spawn(command);
    if (child && survivesItsStart(*child, std::move(onLateFailure))) return true;
    Log::warning("{} failed", command.front());
    return false;
}

void Host::watchLaunches() {
    // The list is emptied before the loop, since a callback may launch again and append to it.
    // Children that still run are put back.
    for (Child& child : std::exchange(host.children, {})) {
        const std::optional<bool> outcome = outcomeOf(child.id);
        if (!outcome)
            host.children.push_back(std::move(child));
        else if (!*outcome && child.onLateFailure && WallClock::now() < child.countsAsStartedAt)
            child.onLateFailure();
    }
}

void Host::interceptLaunches(bool succeeds) {
    host.interceptedResult = succeeds;
}

const std::vector<std::vector<std::string>>& Host::interceptedLaunches() {
    return host.interceptedLaunches;
}

void Host::showNotice(const std::string& title, const std::string& text) {
    if ((variable("DISPLAY").empty() && variable("WAYLAND_DISPLAY").empty()) || ::isatty(STDERR_FILENO)) return;
    // Text still buffered would be copied by the fork and could come out twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child != 0) {
        if (child > 0) ::waitpid(child, nullptr, 0);  // it ends at once, leaving the box to a child of its own
        return;
    }
    // Apart from the caller's session and streams, so that nothing that waits for the caller waits for the box.
    ::setsid();
    const int nowhere = ::open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(nowhere, stream);
    if (::fork() == 0) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
        // Leaves without running the exit handlers and static destructors copied from the caller.
        _exit(0);
    }
    _exit(0);
}

std::string Host::clipboard() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return host.ownClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> content{SDL_GetClipboardText(), SDL_free};
    return content ? content.get() : "";
}

void Host::setClipboard(const std::string& text) {
    host.ownClipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

int Host::frameRateLimit() {
    return host.frameRateLimit;
}

void Host::setFrameRateLimit(int framesPerSecond) {
    host.frameRateLimit = std::max(framesPerSecond, 0);
}

void Host::quit() {
    host.isQuitting = true;
}

bool Host::isQuitting() {
    return host.isQuitting;
}

void Host::requestClose() {
    // The guard is run anew for each request, and may act as well as answer.
    if (!host.closeGuard || !host.closeGuard()) quit();
}

void Host::guardClose(std::function<bool()> guard) {
    host.closeGuard = std::move(guard);
}

}  // namespace taltrove
