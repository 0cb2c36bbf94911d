/*
 * Steers the builder by keys, mouse and touch and compares where it ends up with the height of the
 * terrain. Input goes through the driver, which lets game time pass, and the tests then read the
 * builder, the held item or the camera. Covered are walking, jumping, crouching, flying up to a
 * ceiling, a door, a ladder, the touch sticks and the panning of the top view. Objects are placed
 * in the editor, which is left again before the door or the ladder is used.
 */
#include "character/QdCameraMainView.h"
#include "editor/Workshop.h"
#include "engine/audio/Audio.h"
#include "engine/host/Settings.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainData.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemUse.h"

namespace taltrove {
namespace {

class Builder : public Workshop {
protected:
    // Measures the builder's own position, not its feet, hence about 0.9 when it stands on bare
    // ground. Items underfoot are not taken into account, so standing on one counts as height.
    static float altitude() { return builder().position().y - Terrain::active()->heightAt(builder().position()); }

    // Alt goes up before the other key. A letter that also acts alone, as V does by switching to
    // flying, must not do so when it is released last.
    void chord(Key key) {
        driver->down(Key::LeftAlt);
        driver->down(key);
        driver->wait(0.3f);
        driver->up(Key::LeftAlt);
        driver->up(key);
        driver->wait(1);
    }
};

TEST_F(Builder, WalksJumpsCrouchesAndStandsUp) {
    startBuilding();
    EXPECT_NEAR(altitude(), 0.9f, 0.05f);
    driver->key(Key::W, 1);
    EXPECT_NEAR(builder().position().z - origin.z, 5, 0.3f);
    EXPECT_GE(Audio::timesPlayed("BuilderStep"), 2);

    driver->key(Key::Space);
    float highest = 0;
    // Cleared so that the one landing counted below is that of this jump.
    Audio::clearHistory();
    // The peak is gathered frame by frame, as it would be over after a longer wait. Reaching 2.65
    // m at 10 m/s means a pull of 100 / (2 × 2.65) = 18.9 m/s².
    for (int frame = 0; frame < 90; ++frame) {
        driver->frame();
        highest = std::max(highest, altitude());
    }
    EXPECT_NEAR(highest, 0.9f + 2.65f, 0.05f) << "10 m/s up, under twice the gravity";
    EXPECT_EQ(Audio::timesPlayed("BuilderLanding"), 1);

    chord(Key::V);
    EXPECT_LT(altitude(), 0.2f);
    EXPECT_FALSE(QdGlbOptions::CurPlayer->isFlyMode) << "the chord's release switched to flying";
    chord(Key::X);
    EXPECT_NEAR(altitude(), 0.9f, 0.05f);
}

TEST_F(Builder, FliesBetweenTheGroundAndTheCeiling) {
    startBuilding();
    driver->key(Key::V);
    driver->key(Key::Q, 1);
    driver->key(Key::W, 0.5f);
    driver->wait(1);
    // One second of Q adds 10 m to the 0.9 m of standing; half a second of W must not change the
    // height.
    EXPECT_NEAR(altitude(), 10.9f, 0.5f);
    driver->key(Key::Z, 2);
    EXPECT_NEAR(altitude(), 0.91f, 0.02f);

    builder().move(axis::up * 700.f);
    // Read after the move, so the test needs no exact ceiling, only one that 700 m reaches. Up
    // there Q has no effect, while a second of Z still lowers the builder by 10 m.
    const float aloft = altitude();
    driver->key(Key::Q, 0.5f);
    EXPECT_NEAR(altitude(), aloft, 0.01f);
    driver->key(Key::Z, 1);
    EXPECT_NEAR(altitude(), aloft - 10, 0.5f);
}

TEST_F(Builder, OpensADoorAndClimbsALadder) {
    startBuilding();
    pickObject(Qd_CategoryType::Material, "QdiDoorCol");
    const QdItem& door = placeAt(ground(0, 1.5f));
    leaveEditor();
    aimAt(door.transform().position());
    driver->key(Key::E);
    driver->wait(2);
    EXPECT_EQ(door.get<QdItemUse>()->statusUse, QdItemUse::StatusUse::Open);

    // Turning to the spot before picking makes the held ladder face the builder squarely.
    aimAt(ground(0, -0.9f));
    pickObject(Qd_CategoryType::Material, "QdStairs01");
    placeAt(ground(0, -0.9f));
    leaveEditor();
    // Flying was not switched on, so a height above the 0.9 m of standing comes from the ladder.
    driver->key(Key::Q, 1);
    EXPECT_GT(altitude(), 1.5f);
}

TEST_F(Builder, FingersWalkFlyAndCarry) {
    Settings::setInt("isUseMobileJoystick", 1);
    startBuilding();
    const Vec2 stick = driver->pointOf("MobileJoystickMove");
    // Up the screen is towards smaller y, and it pushes the stick forward.
    driver->drag(stick, stick - Vec2{0, 100}, 1);
    EXPECT_GT(builder().position().z - origin.z, 2);

    driver->tap("MobileFly");
    driver->wait(0.5f);
    // Two drags of no length and 0.05 s each make the double tap.
    for (int taps = 0; taps < 2; ++taps) driver->drag(stick, stick, 0.05f);
    driver->wait(0.5f);
    driver->drag(stick, stick - Vec2{0, 100}, 1);
    EXPECT_GT(altitude(), 4) << "after a double tap the stick climbs";

    pickBlock();
    const Transform& held = QdEditorGUI::GobjForSet->transform();
    const Vec3 before = held.localPosition();
    driver->drag({500, 300}, {700, 300}, 0.5f);
    EXPECT_GT(held.localPosition().x, before.x + 0.1f);

    using enum Touch::Phase;
    // The spread is half the distance between the fingers, which thus part from 40 to 160 about x
    // = 640.
    for (const auto& [phase, spread] : {std::pair{Began, 20}, {Moved, 80}, {Ended, 80}}) {
        driver->touch(1, phase, {640 - spread, 300});
        driver->touch(2, phase, {640 + spread, 300});
        driver->frame();
    }
    EXPECT_LT(held.localPosition().z, before.z - 0.5f) << "spreading the fingers pulls it nearer";
}

TEST_F(Builder, TheTopViewPansToEveryEdgeOfTheLargestTerrain) {
    startBuilding("Terrain02");
    driver->key(Key::PageDown);
    driver->wheel(10);
    const Transform& camera = QdCameraMainView::me1->transform();
    // One side is used for both axes, which takes a square terrain.
    const float size = Terrain::active()->data->size().x;

    // Each way starts where the last one ended. A positive way must end near the far edge, at
    // `size`, and a negative one near 0, within 25 m. The height is checked in each frame, as the
    // camera could dip into a hill on its way.
    for (const Vec2 way : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
        for (int frame = 0; frame < 500; ++frame) {
            driver->look(way * Vec2{10, -10});
            driver->frame();
            ASSERT_GT(camera.position().y, Terrain::active()->heightAt(camera.position()));
        }
        const float reached = way.x != 0 ? camera.position().x : camera.position().z;
        EXPECT_NEAR(reached, way.x + way.y > 0 ? size : 0, 25);
    }
}

}  // namespace
}  // namespace taltrove
