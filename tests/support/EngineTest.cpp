/*
 * Gives each test its own settings and data folder and ends it with a check of the skipped steps.
 * The engine fixture then loads a scene from a recipe, an empty one unless the test brings its
 * own.
 */
#include "support/EngineTest.h"

#include <cstdlib>

#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/host/SingleCopy.h"
#include "engine/scene/Hooks.h"

namespace taltrove {

IsolatedTest::IsolatedTest() {
    // Both variables outrank LANG, so they must go for English to take effect.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "en", true);
    Log::setVerbose(true);
    Host::interceptLaunches(true);
    Host::setDataFolder(dataFolder);
    EXPECT_EQ(SingleCopy::claim(dataFolder, std::nullopt).claim, SingleCopy::Claim::taken);
    Settings::open(dataFolder / "settings.json");
}

IsolatedTest::~IsolatedTest() {
    EXPECT_EQ(Hooks::skippedSteps(), expectedSkippedSteps) << "a hook used a missing object or a bad index";
}

EngineTest::EngineTest() {
    openScene([] {});
}

void EngineTest::openScene(Scenes::Recipe recipe) {
    Scenes::define("Test", std::move(recipe));
    Scenes::load("Test");
    engine.finishLoading();
}

testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance) {
    // A distance equal to the tolerance still passes.
    if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    const auto show = [](Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); };
    return testing::AssertionFailure() << show(actual) << " is not within " << tolerance << " of " << show(expected);
}

}  // namespace taltrove
