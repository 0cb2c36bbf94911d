/*
 * Turns the command line into an `Options`, or into an exit code when there is nothing to play.
 * The parser's options are bound to the fields of one `Options`, so whatever the player leaves out
 * keeps its default from the header. The driver is offered three options more than the game, which
 * sets two of those fields itself. Help, the version and complaints all leave `parse` as
 * exceptions, and these become the exit code.
 */
#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "engine/host/Text.h"

namespace taltrove {
namespace {

IVec2 parseSize(const std::string& size) {
    constexpr int largestSide = 8192;
    const auto sides = text::split(size, 'x');
    const int width = text::toInt(sides.front()).value_or(0), height = text::toInt(sides.back()).value_or(0);
    // The count matters as well as the range: "720" has one part, which is both front and back,
    // and would otherwise pass as 720x720. A side that is no number has become 0 and fails the
    // range.
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > largestSide)
        throw CLI::ValidationError{"--size", "expected a width and a height, such as 1280x720"};
    return {width, height};
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv, Program program) {
    const bool isDriver = program == Program::Driver;
    CLI::App app{isDriver ? "Plays Taltrove from a script on standard input." : "Build a location, then play it.",
                 isDriver ? "taltrove-drive" : "taltrove"};
    Options options;
    app.set_version_flag("--version", "Taltrove " TALTROVE_VERSION);
    app.add_option("--data-dir", options.dataFolder, "Where files and settings are kept")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& size) { options.size = parseSize(size); }, "The window's size")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    app.add_option("--scene", options.scene, "Open this scene in place of the start menu")->type_name("NAME");
    app.add_flag("--verbose", options.isVerbose, "Print diagnostics");
    app.add_option("FILE", options.file, "A level, location, template, maze setup or saved game to receive");
    if (isDriver) {
        app.add_option("--seed", options.seed, "Seeds the game's random numbers")->type_name("N");
        app.add_option("--fps", options.framesPerSecond, "Frames in a game second")->check(CLI::Range(10, 1000));
        app.add_flag("--window", options.hasWindow, "Draw every frame in a real window");
    } else {
        options.hasWindow = true;
        options.seed = std::random_device{}();
    }

    try {
        // The callback of `--size` runs in here, so the error of `parseSize` is reported like the
        // parser's own.
        app.parse(argc, argv);
        return options;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), error.what());
        return 2;
    }
}

}  // namespace taltrove
