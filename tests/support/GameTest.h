#pragma once

#include <optional>

#include "app/Game.h"
#include "support/EngineTest.h"

namespace taltrove {

/// How many built-in levels the build has packaged, in the folder in which the game finds them by itself: the number
/// that a walk through all the levels must reach, so that a level added to the game is also played.
int packagedLevelCount();

/// The whole game, played through `driver`. A test first prepares `options`, files and `Settings`, then calls `start`.
class GameTest : public IsolatedTest {
protected:
    /// Starts the game, once in a process, and lets the first scene settle.
    void start(const std::string& scene = "StartMenu");
    /// Calls `play` in a process of its own, whose game then quits: for what must survive a restart.
    /// Only before `start`.
    void inEarlierRun(const std::function<void()>& play);

    Options options{.dataFolder = dataFolder, .isVerbose = true};
    std::optional<Game> game;
    std::optional<Driver> driver;
};

}  // namespace taltrove
