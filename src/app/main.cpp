/*
 * Runs the game in three steps, of which the first two may already yield the exit code: reading
 * the options, claiming the data folder, and playing until the engine stops.
 */
#include <fmt/core.h>

#include "app/Game.h"

int main(int argc, char** argv) {
    using namespace taltrove;

    const auto parsed = parseOptions(argc, argv, Program::Game);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    if (const auto exitCode = claimDataFolder(std::get<Options>(parsed), "taltrove")) return *exitCode;
    try {
        Game{std::get<Options>(parsed)}.engine.run();
    } catch (const StartFailure& failure) {
        fmt::print(stderr, "taltrove: {}\n", failure.what());
        return 1;
    }
}
