/*
 * Runs the towers and chest scenes through the driver and measures what happens over simulated
 * time. The towers are judged by burst sounds and object counts, the chest by the camera's yaw,
 * its distance and the lid's angle.
 */
#include "engine/audio/Audio.h"
#include "showcase/chest/ChestMouseOrbit.h"
#include "showcase/towers/Monster.h"
#include "showcase/towers/Towers.h"
#include "support/GameTest.h"

namespace taltrove {
namespace {

using Samples = GameTest;

TEST_F(Samples, BothTowersKillAndNothingPilesUpInTenMinutes) {
    start("Towers");
    const int atStart = Scenes::objectCount();
    const float middle = Scenes::find("Field")->transform().position().z;
    int nearKills = 0, farKills = 0, most = 0;
    for (int second = 0; second < 600; ++second) {
        driver->wait(1);
        most = std::max(most, Scenes::objectCount());
        // The history is read and cleared once a second, so each burst counts once. Its side of
        // Field's z decides whether it is a near or a far kill.
        for (const PlayedSound& sound : Audio::history())
            if (sound.clip == "MonsterBurst") ++(sound.position.z < middle ? nearKills : farKills);
        Audio::clearHistory();
    }
    EXPECT_GT(nearKills, 100);
    EXPECT_GT(farKills, 100);
    EXPECT_LT(most, atStart + 20);
}

TEST_F(Samples, ACannonballThatMissesIsCaughtByTheScene) {
    start("Towers");
    const CannonTower& cannon = *Scenes::findComponent<CannonTower>();
    // The handle turns false once the ball is destroyed, which is what the wait looks for.
    const Handle stray =
        cannon.m_projectileTemplate->copy(cannon.m_shootPoint->position(), cannon.m_shootPoint->rotation());
    EXPECT_TRUE(driver->waitUntil([&] { return !stray; }, 2.5f)) << "before the first monster is out";
}

TEST_F(Samples, TheChestCameraOrbitsGlidesZoomsAndOpensTheLid) {
    start("Chest");
    const ChestMouseOrbit& orbit = *Scenes::findComponent<ChestMouseOrbit>();
    const auto turnDuring = [&](float seconds) {
        const float before = orbit.transform().euler().y;
        driver->wait(seconds);
        return angleDifference(before, orbit.transform().euler().y);
    };
    const auto lidAngle = [] { return angleBetween(Scenes::find("Lid")->transform().localRotation(), noRotation); };
    EXPECT_GT(turnDuring(1), 5);

    driver->moveMouse({600, 380});
    driver->down(Key::MouseLeft);
    // Posted straight between press and release, so the whole drag is one move of 20. The camera
    // must glide on from it during the next second and stand quite still in the one after.
    InputQueue::post(event::MouseMove{{620, 380}, {20, 0}});
    driver->up(Key::MouseLeft);
    EXPECT_GT(turnDuring(1), 5) << "it glides on after a drag";
    EXPECT_EQ(turnDuring(1), 0);
    EXPECT_EQ(lidAngle(), 0) << "a drag is no click";

    driver->wheel(50);
    EXPECT_EQ(orbit.distance, orbit.distanceMin);
    for (const float expected : {105.f, 0.f}) {
        driver->clickAt({640, 420});
        driver->wait(3);
        EXPECT_NEAR(lidAngle(), expected, 1);
    }
    EXPECT_GT(orbit.distance, orbit.camVisible);
}

}  // namespace
}  // namespace taltrove
