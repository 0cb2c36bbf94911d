/*
 * Plays a script from standard input against a running game, a line at a time, and turns the
 * result into an exit code: 0 when the input runs out, 1 when a line fails or the game can't
 * start. A "restart" line ends the game and puts a new process in its place, which reads on where
 * the input stands.
 */
#include "drive/DriveProgram.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "app/Game.h"
#include "drive/Script.h"
#include "engine/host/Host.h"
#include "engine/host/Text.h"

namespace taltrove {
namespace {

enum class Outcome { Finished, Failed, Restart };

/// Reads no further than the line's end, so that a restarted game finds the rest of the script.
std::optional<std::string> readLine() {
    std::string line;
    for (char c; read(STDIN_FILENO, &c, 1) == 1; line += c)
        if (c == '\n') return line;
    // A last line without a newline still counts. A blank line comes back as an empty string, so
    // it doesn't end the script.
    return line.empty() ? std::nullopt : std::optional{line};
}

Outcome play(const Options& options) {
    Host::interceptLaunches(true);
    Game game{options};
    Driver driver{game.engine, options.framesPerSecond};
    driver.drawsEveryFrame = options.hasWindow;
    driver.settle();

    for (int number = 1; const auto line = readLine(); ++number) {
        if (text::trimmed(*line) == "restart") return Outcome::Restart;
        try {
            runScriptLine(driver, *line);
            // Printed lines that were still buffered would be lost when a restart replaces the
            // process.
            std::fflush(stdout);
        } catch (const DriveFailure& failure) {
            fmt::print(stderr, "line {}: {}\n{}\nVisible texts:\n  {}\n", number, *line, failure.what(),
                       fmt::join(driver.texts(), "\n  "));
            return Outcome::Failed;
        }
    }
    return Outcome::Finished;
}

}  // namespace

int driveFromStandardInput(int argc, char** argv) {
    const auto parsed = parseOptions(argc, argv, Program::Driver);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    if (const auto exitCode = claimDataFolder(std::get<Options>(parsed), "taltrove-drive")) return *exitCode;
    try {
        const Outcome outcome = play(std::get<Options>(parsed));
        // The game is already destroyed here, as `play` has returned. On success execv doesn't
        // return; if it fails, the next line gives exit code 1.
        if (outcome == Outcome::Restart) execv("/proc/self/exe", argv);
        return outcome == Outcome::Finished ? 0 : 1;
    } catch (const StartFailure& failure) {
        fmt::print(stderr, "taltrove-drive: {}\n", failure.what());
        return 1;
    }
}

}  // namespace taltrove
