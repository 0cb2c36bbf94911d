/*
 * Checks the calendar, phases, rain and colours of the sky, first with the controller in a small
 * scene, then in whole scenes of the game. Much of the state is static in the sky class, so tests
 * set time, season and dice directly and read results from the same class. Where a test sets such
 * a field, it steps the engine before it reads the outcome.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Image.h"
#include "sky/DayNightController.h"
#include "sky/QdActiveRain.h"
#include "sky/QdSkyProject.h"
#include "support/GameTest.h"

namespace taltrove {
namespace {

using Sky = QdSkyProject;
using sky::Phase;
using sky::Season;

float rainRate() {
    return Sky::weather.rainSettings.rain->get<ParticleEmitter>()->rate;
}

/// The controller alone, with a physics step in every frame.
class Calendar : public EngineTest {
protected:
    Calendar() {
        // Nothing here hands these objects to the controller, which is added last, when all of
        // them exist.
        openScene([this] {
            SceneObject::create("Camera").add<Camera>().object().tag = "MainCamera";
            SceneObject::create("SunLight").add<Light>();
            SceneObject::create("Moon");
            SceneObject::create("SunRise", {-100, 0, 0});
            SceneObject::create("SunSet", {100, 0, 0});
            SceneObject::create("Rain").add<ParticleEmitter>();
            controller = SceneObject::create("QdSkySphere").add<Sky>();
        });
        step(60);
    }

    void step(int count = 1) {
        while (count-- > 0) engine.step(0.02);
    }
    void stopAt(int hour, int minutes) {
        // Speed 0 keeps the clock on the given minute while two steps bring the sky into line with
        // it.
        Sky::timeGame = {.month = 3, .days = 21, .hour = hour, .minutes = minutes, .timeSpeed = 0};
        step(2);
    }

    Handle<Sky> controller;
};

TEST_F(Calendar, RunsTwiceAsFastAsItsSpeedAndCarriesIntoTheNewYear) {
    // The fixture's 60 steps of 0.02 seconds make 1.2 seconds, in which the calendar goes on 12
    // minutes from 7:45: 465 + 12 = 477.
    EXPECT_EQ(Sky::curTimeInMinutes, 7 * 60 + 45 + 12);
    // Month and day come back as 0 after the carry, and the speed of 5000 is cut to 2000.
    Sky::timeGame = {.month = 12, .days = 30, .hour = 23, .minutes = 59, .timeSpeed = 5000};
    step();
    const sky::GameCalendar& now = Sky::timeGame;
    EXPECT_EQ((std::array{now.year, now.month, now.days, now.hour, now.minutes}), (std::array{1, 0, 0, 0, 0}));
    EXPECT_EQ(now.timeSpeed, 2000);
}

TEST_F(Calendar, PhasesBeginOnTheMinuteAndMoveSunAndMoon) {
    const std::tuple<int, int, Phase> cases[] = {{7, 44, Phase::Night},
                                                 {7, 45, Phase::Sunrise},
                                                 {8, 30, Phase::Day},
                                                 {20, 45, Phase::Sunset},
                                                 {21, 30, Phase::Night}};
    for (const auto& [hour, minutes, phase] : cases) {
        stopAt(hour, minutes);
        EXPECT_EQ(controller->phase(), phase) << hour << ":" << minutes;
        EXPECT_EQ(Sky::lightSettings.Moon->isActive(), phase == Phase::Night);
    }
    // The clock still shows 21:30 from the last case, so the sun rests where SunSet stands.
    EXPECT_TRUE(isNear(Sky::lightSettings.Sun->transform().position(), {100, 0, 0}, 0.01f));
    // 14:15 is halfway between 7:45 and 20:45, so the sun is midway between both ends, at x 0.
    stopAt(14, 15);
    EXPECT_TRUE(isNear(Sky::lightSettings.Sun->transform().position(), {0, 99.9f, 0}, 0.01f));
    stopAt(2, 0);
    // Night lasts 615 minutes, from 21:30 to 7:45, and 2:00 is 270 minutes into it: 270 / 615 =
    // 0.439.
    EXPECT_NEAR(Sky::frac2, 0.439f, 1e-3f);
}

TEST_F(Calendar, ColoursApproachTheirPhase) {
    stopAt(12, 0);
    Sky::topColor = colors::black;
    step(50);
    // Fits a step that closes 0.02 of the gap to a red of 1: after 50 steps 0.98 to the power of
    // 50, or 0.364, is left.
    EXPECT_NEAR(Sky::topColor.r, 0.636f, 1e-3f);
}

TEST_F(Calendar, TheDiceDecideTheRainOnlyInASeason) {
    stopAt(12, 0);
    sky::Rain& dice = Sky::weather.rainSettings;
    // Sets the dice and clears both rain flags, so that no call starts with those of the one
    // before, then takes a single step.
    const auto rainWith = [&](int chance, int kind, float warmth) {
        dice.randomNumber = chance;
        dice.randomType = kind;
        Sky::temperature.actualtemperature = warmth;
        Sky::rainlight = Sky::rainheavy = false;
        step();
        return rainRate();
    };
    EXPECT_EQ(rainWith(0, 99, 20), 0);

    Sky::currentSeason = Season::Summer;
    // In summer a chance of 50 rains and 51 doesn't; kind 51 gives a rate of 800, 49 gives 2000.
    // At a warmth of 25 it stays dry even with a chance of 0.
    EXPECT_EQ(rainWith(50, 51, 20), 800);
    EXPECT_EQ(rainWith(50, 49, 20), 2000);
    EXPECT_FALSE(Sky::lightSettings.Sun->isActive());
    EXPECT_EQ(rainWith(51, 49, 20), 0);
    EXPECT_TRUE(Sky::lightSettings.Sun->isActive()) << "the sun returns after rain";
    EXPECT_EQ(rainWith(0, 49, 25), 0);
}

TEST_F(Calendar, TheRainSwitchHoldsInAPhasesFirstStep) {
    Sky::currentSeason = Season::Summer;
    SceneObject::create().add<QdActiveRain>();
    Sky::timeGame.timeSpeed = 2000;
    // Checked after each of 7200 steps, so rain that falls for a single step is caught.
    for (int minute = 0; minute < 5 * 24 * 60; ++minute) {
        step();
        ASSERT_EQ(rainRate(), 0);
    }
}

using LocationSky = GameTest;

float sunlight() {
    const Light& sun = *DayNightController::me1->sunLight;
    // A sun that isn't running counts as 0, whatever its intensity still says.
    return sun.isRunning() ? sun.intensity * sun.color.r : 0;
}

TEST_F(LocationSky, AStoppedNoonStaysNoonInFogAndClouds) {
    start("Terrain01");
    driver->click("Show main menu");
    driver->click("Show fog");
    driver->click("Show clouds");
    DayNightController::me1->currentTime = 12;
    DayNightController::me1->daySpeedMultiplier = 0;
    // Lets the switches and the jump to noon settle before the reference is taken, since the
    // colours are later compared exactly.
    driver->wait(3);

    const auto look = [] {
        const Environment& air = Environment::current();
        return std::array{air.fog.color, air.ambient.sky, Sky::topColor, Sky::bottomColor};
    };
    const auto noon = look();
    for (int second = 0; second < 180; second += 5) {
        driver->wait(5);
        ASSERT_EQ(look(), noon);
        ASSERT_GT(sunlight(), 0.5f);
    }
}

TEST_F(LocationSky, RainHidesTheSunAndTheSwitchesOutliveTheScene) {
    start("Terrain01");
    driver->click("Show main menu");
    driver->click("Start the rain");
    EXPECT_GT(rainRate(), 0);
    EXPECT_GT(sunlight(), 0.5f) << "the sun fades; it doesn't go out";
    driver->wait(2);
    EXPECT_EQ(sunlight(), 0);
    driver->click("Stop the rain");
    driver->wait(2);
    EXPECT_GT(sunlight(), 0.9f);

    driver->click("Hide sun");
    driver->click("Hide moon");
    Scenes::load("Terrain04");
    driver->wait(1);
    EXPECT_FALSE(Sky::lightSettings.Sun->isActive() || Sky::lightSettings.Moon->isActive());
    EXPECT_EQ(Terrain::active()->data->grassKinds.at(0).dryColor, Sky::seasons.spring.grassColorDry.withAlpha(1));
}

using SeasonsScene = GameTest;

TEST_F(SeasonsScene, AYearShowsEverySeasonWithItsSplashAndGround) {
    options.framesPerSecond = 10;
    start("Seasons");
    Sky::timeGame.timeSpeed = 2000;
    for (const Season season : {Season::Summer, Season::Auttumn, Season::Winter, Season::Spring}) {
        // Read before the season turns, so that the last check in the loop can see a new
        // temperature.
        const float warmth = Sky::temperature.actualtemperature;
        ASSERT_TRUE(driver->waitUntil([&] { return Sky::currentSeason == season; }, 40));
        const Image& splash = *Sky::splashScreen.splashTextures[season];
        EXPECT_TRUE(driver->waitUntil([&] { return splash.tint.a > 0.5f; }, 3));
        EXPECT_TRUE(driver->waitUntil([&] { return !splash.isEnabled(); }, 5));
        EXPECT_EQ(Terrain::active()->data->layers.at(0).texture, Sky::seasons[season].textures.at(0));
        EXPECT_NE(Sky::temperature.actualtemperature, warmth);
    }
    EXPECT_EQ(Sky::timeGame.year, 1);
}

}  // namespace
}  // namespace taltrove
