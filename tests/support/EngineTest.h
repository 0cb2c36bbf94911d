#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/ScratchFolder.h"
#include "engine/scene/Scenes.h"

namespace taltrove {

/// What every fixture shares: a data folder of its own, English, no programs launched, and a failure if the
/// engine had to skip a step.
class IsolatedTest : public testing::Test {
protected:
    IsolatedTest();
    ~IsolatedTest() override;

    const ScratchFolder scratch;
    const Path dataFolder = scratch.path / "data";
    int expectedSkippedSteps = 0;
};

/// A headless engine with an empty scene and none of the game's content.
class EngineTest : public IsolatedTest {
protected:
    EngineTest();

    /// Replaces the scene with one that `recipe` furnishes.
    void openScene(Scenes::Recipe recipe);

    Engine engine{{}};
    Driver driver{engine};
};

testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f);

}  // namespace taltrove
