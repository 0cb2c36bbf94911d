// A stranger's location whose crates all stand at one spot, played as a player plays it.
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/host/Heap.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "support/GameTest.h"

namespace taltrove {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Each of them lies in all the others. Before physics bounded its steps, the first of them took 8.4 s, and opening
/// them and playing a second took 13 s and 855 MiB.
constexpr int crateCount = 500;
/// Far above what a frame takes on a busy machine, also under the sanitizers, and far below that first step.
constexpr double mostSecondsAFrame = 1;
constexpr double mostMebibytes = 1024;

/// A location of that many crates at one spot.
std::string pileOf(int crates) {
    std::string text = fmt::format("\nversion=12\nTerrain_name=Terrain01\nNumQdItems={}\n", crates);
    // The player starts at (50, 10.3, 26) and looks along z.
    for (int i = 0; i < crates; ++i)
        text += fmt::format("QdItem{}=QdiObject/QdiBox02Crate~0~50~11~36~0~0~0~1~1~1~0~-1\n", i);
    return text;
}

class PiledLocation : public GameTest {
protected:
    PiledLocation() {
        std::string text = fmt::format("\nversion=12\nTerrain_name=Terrain01\nNumQdItems={}\n", crateCount);
        // The player starts at (50, 10.3, 26) and looks along z.
        for (int i = 0; i < crateCount; ++i)
            text += fmt::format("QdItem{}=QdiObject/QdiBox02Crate~0~50~11~36~0~0~0~1~1~1~0~-1\n", i);
        EXPECT_TRUE(Files::write(dataFolder / "Locations/User/Terrain01~Piled~.kvsavlocat", text));
        start();
        driver->framePlayer = [this] { timeFrame(); };
    }

    /// Plays a frame as the driver does, and stops the test at the first that holds the game too long.
    void timeFrame() {
        if (Host::isQuitting()) return;
        const auto start = WallClock::now();
        game->engine.step(driver->secondsPerFrame(), Engine::Draw::No);
        slowest = std::max(slowest, Seconds{WallClock::now() - start}.count());
        if (slowest > mostSecondsAFrame) throw DriveFailure(fmt::format("a frame took {:.1f} s", slowest));
    }

    double slowest = 0;
};

TEST_F(PiledLocation, IsPlayedAndLeftWithoutAFrameThatHoldsTheGame) {
    try {
        driver->click("Game - lacations");
        driver->click("My");
        driver->click("Piled");
        driver->click("New");
        ASSERT_EQ(Scenes::activeName(), "Terrain01");
        driver->wait(2);

        // Into the pile, firing.
        driver->down(Key::W);
        driver->down(Key::MouseLeft);
        driver->wait(3);
        driver->up(Key::MouseLeft);
        driver->up(Key::W);
        // The crates are jammed and rest, also when run into and shot at.
        EXPECT_LE(Physics::awakeBodyCount(), 1);

        driver->key(Key::Tab);
        driver->click("Show main menu");
        driver->click("Exit Lacation");
        driver->click("Complete");
        driver->click("Exit");
        EXPECT_EQ(Scenes::activeName(), "QdSavaSelect");
        driver->closeWindow();
    } catch (const DriveFailure& failure) {
        FAIL() << failure.what();
    }
    EXPECT_TRUE(Host::isQuitting());
    EXPECT_LE(slowest, mostSecondsAFrame);
    EXPECT_LE(peakMemory(), mostMebibytes);
    std::printf("The slowest frame took %.3f s, and the peak of memory was %.0f MiB\n", slowest, peakMemory());
}

using DrawnPile = GameTest;

/// Drawing them all, one over the other, took 14 s a frame for 100,000. What lies behind a crowd that covers the
/// picture many times over is left out, nearest first, so that a frame costs what can be seen.
TEST_F(DrawnPile, CostsNoMoreThanWhatCanBeSeenOfIt) {
    const auto trianglesOf = [&](int crates) {
        EXPECT_TRUE(Files::write(dataFolder / "Locations/User/Terrain01~Piled~.kvsavlocat", pileOf(crates)));
        driver->click("Game - lacations");
        driver->click("My");
        driver->click("Piled");
        driver->click("New");
        EXPECT_EQ(Scenes::activeName(), "Terrain01");
        driver->shot(scratch.path / "pile.png");
        const int triangles = Graphics::statistics().triangles + Graphics::statistics().shadowTriangles;
        driver->key(Key::Tab);
        driver->click("Show main menu");
        driver->click("Exit Lacation");
        driver->click("Complete");
        driver->click("Exit");
        driver->click("Back");
        driver->click("Back");
        return triangles;
    };
    start();
    const int few = trianglesOf(200), many = trianglesOf(20'000);
    std::printf("A frame of 200 crates at one spot has %d triangles, one of 20,000 has %d\n", few, many);
    EXPECT_LT(many, 20 * few) << "a hundred times the crates, drawn in full";
}

}  // namespace
}  // namespace taltrove
