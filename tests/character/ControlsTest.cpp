/*
 * Drives a character by touch, gamepad and keyboard, and checks that each way of control reaches
 * the same actions: moving, looking, firing, reloading, climbing and taking over another
 * character. Most tests set up the practice range through `PlayFixture`, feed input to the driver,
 * let time pass and then read the character's state. Two small tests at the end call the
 * conversion of stick and drag directly, without a game.
 */
#include "character/PlayFixture.h"
#include "character/TouchGestures.h"

namespace taltrove {
namespace {

using Phase = Touch::Phase;

class Controls : public PlayFixture {
protected:
    // Puts the finger on the middle of the stick first and then moves it, because the offset
    // counts from where the touch began. The finger stays down until `lift`, so several sticks can
    // be held at once. A negative y points up the screen, which is forwards.
    void holdStick(int finger, const char* stick, Vec2 offset) {
        const Vec2 centre = driver->pointOf(stick);
        driver->touch(finger, Phase::Began, centre);
        driver->touch(finger, Phase::Moved, centre + offset);
    }

    // Half a second lets the character come to rest before a test reads its state.
    void lift(int finger) {
        driver->touch(finger, Phase::Ended, Vec2{0});
        driver->wait(0.5f);
    }
};

TEST_F(Controls, TwoFingersMoveLookAndFireAtOnce) {
    play(true);
    const QdItemDevGun& gun = arm("Ak-47");
    holdStick(0, "MobileJoystickMove", {0, -100});
    holdStick(1, "MobileJoystickRotate", {10, -5});
    driver->wait(1);
    // The looking finger goes first while the other still moves, so each must be tracked by its
    // own number.
    lift(1);
    lift(0);
    EXPECT_GT(position().z, 4);
    EXPECT_NEAR(actions().transform().euler().y, 42, 6);
    EXPECT_GT(view().verticalAngle, 0.1f);
    EXPECT_LT(gun.CurNumShellInMagazine, gun.NumShellInMagazine - 3);
    // Firing must end with the touch that caused it.
    EXPECT_FALSE(gun.autoFire);
    EXPECT_EQ(bodyState(), "Idle");

    driver->tap("MobileReLoad");
    EXPECT_EQ(gun.CurNumShellInMagazine, gun.NumShellInMagazine);
    driver->tap("MobileZoom");
    EXPECT_TRUE(QdMenuManager::isZoom);
}

TEST_F(Controls, AFingerLooksAroundUsesAndClimbs) {
    play(true);
    // A drag of 50 points to the right turns the character by about 40 degrees.
    driver->drag({600, 250}, {650, 250}, 0.3f);
    EXPECT_NEAR(actions().transform().euler().y, 40, 3);

    moveTo({-10, 0, 0});
    const SceneObject& other = place("C01", {-10, 0, 2});
    driver->wait(0.2f);
    driver->tap("MobileUse1");
    // Using another character takes control of it, so `actions()` now belongs to that one.
    EXPECT_EQ(&actions().object(), &other);

    addLadder();
    moveTo({0, 0, 1});
    const Vec2 stick = driver->pointOf("MobileJoystickMove");
    driver->drag(stick, stick, 0);  // the first half of a double tap
    // The second touch follows the tap at once and stays down, which makes the character climb
    // instead of walk.
    holdStick(0, "MobileJoystickMove", {0, -60});
    driver->wait(0.8f);
    lift(0);
    driver->wait(1);
    EXPECT_NEAR(position().y, 3, 0.02f);
    EXPECT_FALSE(actions().ChAtr->isWalk);
}

TEST_F(Controls, AGamepadDoesItAll) {
    play();
    addLadder();
    const QdItemDevGun& gun = arm("Ak-47");
    driver->key(Key::PadRightTrigger, 0.5f);
    EXPECT_LT(gun.CurNumShellInMagazine, gun.NumShellInMagazine);
    driver->key(Key::PadNorth);
    EXPECT_EQ(gun.CurNumShellInMagazine, gun.NumShellInMagazine);
    driver->key(Key::PadLeftTrigger);
    EXPECT_TRUE(QdMenuManager::isZoom);

    driver->tilt(PadAxis::LeftY, 1);
    driver->wait(0.6f);
    // The stick stays tilted during the climb, so the character also leaves the ladder at the top,
    // 3 m up.
    driver->key(Key::PadLeftShoulder, 2.5f);
    driver->tilt(PadAxis::LeftY, 0);
    EXPECT_NEAR(position().y, 3, 0.02f);

    driver->tilt(PadAxis::RightX, 1);
    driver->wait(0.6f);
    driver->tilt(PadAxis::RightX, 0);
    // Full tilt for 0.6 s gives about 90 degrees, or 150 degrees a second.
    EXPECT_NEAR(actions().transform().euler().y, 90, 8);

    const SceneObject& other = place("F01", position() + actions().transform().forward() * 1.5f);
    driver->wait(0.2f);
    driver->key(Key::PadWest);
    EXPECT_EQ(&actions().object(), &other);
}

TEST_F(Controls, KeysAreNamedToANewcomerAndLaterWhenTheMomentCallsForThem) {
    play();
    EXPECT_TRUE(driver->sees("Change view"));
    // A high level stands for an experienced player, who is no longer shown every key.
    QdGlbOptions::GameLevel = 10;
    addLadder();
    driver->wait(0.1f);
    EXPECT_FALSE(driver->sees("Change view") || driver->sees("Climb") || driver->sees("Reload"));

    moveTo({0, 0, 1.5f});
    EXPECT_TRUE(driver->sees("Climb"));
    // An empty magazine is the moment that calls for the reload hint.
    arm("PM").CurNumShellInMagazine = 0;
    driver->wait(0.1f);
    EXPECT_TRUE(driver->sees("Reload"));
    driver->freePointer();
    EXPECT_TRUE(driver->sees("Change view"));
}

TEST_F(Controls, EveryActionEndsThroughItsClipBeforeItsTimer) {
    play();
    for (const Key attack : {Key::X, Key::V, Key::B}) {
        driver->key(attack);
        EXPECT_TRUE(actions().isAttacking);
        EXPECT_TRUE(driver->waitUntil([] { return !actions().isAttacking; }, 1));
    }
    actions().Pain();
    driver->frame();
    EXPECT_EQ(actions().animator->getInt("PainType"), 0);
    // The limit is tight so that the test fails if the state ends later than its clip.
    EXPECT_TRUE(driver->waitUntil([] { return !actions().isPain; }, 0.39f));
}

TEST_F(Controls, TheTestSceneKillsAndRevives) {
    start("CharacterTest");
    const auto* player = Camera::main()->object().getAbove<Animator>();
    driver->key(Key::End);
    driver->key(Key::Up, 1);
    EXPECT_TRUE(player->stateName().ends_with("Dead"));
    driver->key(Key::Home);
    driver->wait(0.2f);
    EXPECT_EQ(player->stateName(), "Idle");
}

TEST(StickDirection, CountsQuarterTurnsClockwise) {
    // Direction runs from 0 for forwards through 1 for right to 3.5 for forwards and left. Speed
    // is 1.5 times the tilt, capped at a full tilt: 0.5 gives 0.75, while the diagonal of length
    // 1.41 still gives 1.5. A tilt of 0.14 is too small to count, and a tiny sideways part must
    // not upset the angle.
    const struct {
        Vec2 stick;
        float direction, speed;
    } cases[] = {{{0, 1}, 0, 1.5f},     {{1, 0}, 1, 1.5f},    {{0, -0.5f}, 2, 0.75f},
                 {{-1, 1}, 3.5f, 1.5f}, {{0.1f, 0.1f}, 0, 0}, {{1e-30f, -0.3f}, 2, 0.45f}};
    for (const auto& expected : cases) {
        float direction, speed;
        vok_zel_CharecterControllerAttribute::getMoveDirect(expected.stick.x, expected.stick.y, direction, speed);
        EXPECT_NEAR(direction, expected.direction, 1e-3f);
        EXPECT_NEAR(speed, expected.speed, 1e-5f);
    }
}

TEST(TouchDrag, IsNoMovementInAFrameThatTookNoTime) {
    // Only the phase and the movement are set. The result must be exactly zero, not infinite or
    // undefined.
    EXPECT_EQ(dragOf({.phase = Phase::Moved, .delta = {5, 5}}), Vec2{0});
}

}  // namespace
}  // namespace taltrove
