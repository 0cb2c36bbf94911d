#pragma once

#include <optional>
#include <string_view>

#include "app/Options.h"
#include "engine/Engine.h"

namespace taltrove {

/// Makes the data folder of `options` this process's alone. When another copy of the game has it, the file of
/// `options` goes to that one, or `program` prints why it can't start; the result is then the exit code.
std::optional<int> claimDataFolder(const Options& options, std::string_view program);

/// The engine with the game's content on it and the first scene open. The game's state is static, so a process
/// plays one game.
class Game {
public:
    /// Throws a `StartFailure` for an unknown scene or a machine that can't show the game.
    explicit Game(const Options& options);

    Engine engine;
};

}  // namespace taltrove
