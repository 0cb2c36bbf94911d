#pragma once

#include "app/Options.h"
#include "engine/Engine.h"

namespace taltrove {

/// The engine with the game's content on it and the first scene open. The game's state is static, so a process
/// plays one game.
class Game {
public:
    /// Throws a `StartFailure` for an unknown scene or a machine that can't show the game.
    explicit Game(const Options& options);

    Engine engine;
};

}  // namespace taltrove
