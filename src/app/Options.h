#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/host/Files.h"
#include "engine/math/Math.h"

namespace taltrove {

struct Options {
    Path dataFolder;  // empty for the user's own
    IVec2 size{1280, 720};
    bool isFullscreen = false;
    std::string scene = "StartMenu";
    bool isVerbose = false;
    std::optional<std::string> file;

    // These are the driver's; the game itself always has a window and a fresh seed.
    bool hasWindow = false;
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
};

enum class Program { Game, Driver };

/// The options, or the exit code once help, the version or a complaint has been printed.
std::variant<Options, int> parseOptions(int argc, const char* const* argv, Program program);

}  // namespace taltrove
