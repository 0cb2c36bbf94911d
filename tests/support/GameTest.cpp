/*
 * Starts the game for a test, and can first play an earlier run in a forked process, so that files
 * and settings pass between two runs as they would across a restart.
 */
#include "support/GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/host/Host.h"
#include "engine/host/Settings.h"
#include "engine/scene/Hooks.h"
#include "location/QdFiles.h"

namespace taltrove {

int packagedLevelCount() {
    using enum QdFilesType;
    const std::string ending = "." + QdFiles::getTypeFile(LocationsLVL);
    const auto files = Files::list(Host::packagedFolder() / QdFiles::getDir(LocationsLVL));
    return int(std::ranges::count_if(files, [&](const Path& file) { return file.native().ends_with(ending); }));
}

void GameTest::start(const std::string& scene) {
    Settings::save();
    options.scene = scene;
    game.emplace(options);
    driver.emplace(game->engine, options.framesPerSecond);
    driver->settle();
}

void GameTest::inEarlierRun(const std::function<void()>& play) {
    ASSERT_FALSE(game) << "the game has already started in this process";
    Settings::save();
    // Text still buffered at the fork would otherwise be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            play();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        game.reset();
        std::fflush(nullptr);
        // Ends the child here, so that it never goes on to the tests that the parent will run.
        _exit(HasFailure() || Hooks::skippedSteps() > 0);
    }
    int status = 1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the earlier run failed";
    // The parent's settings date from before the fork; the child may have changed the file.
    Settings::open(dataFolder / "settings.json");
}

}  // namespace taltrove
