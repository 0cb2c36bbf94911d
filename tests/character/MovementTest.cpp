/*
 * Runs, jumps, crouches and climbs a character through small scenes made of blocks, and compares
 * where it ends up with distances in metres. `moveTo` puts it in place, the driver holds keys for
 * a time or a number of frames, and `position` tells the result relative to the practice range.
 * Tests that look for hops, slips or falls check each frame, since the final position would hide
 * them. Expected distances follow from a run of 4.8 m a second at 60 frames a second.
 */
#include "character/PlayFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/terrain/Terrain.h"

namespace taltrove {
namespace {

using Movement = PlayFixture;

TEST_F(Movement, RunsInEightDirectionsWithoutSlidingItsFeet) {
    play();
    // Clockwise from straight ahead in steps of 45 degrees, to match `heading` in the loop: the
    // third chord, D alone, belongs to 90 degrees.
    const std::vector<Key> chords[] = {{Key::W}, {Key::W, Key::D}, {Key::D}, {Key::S, Key::D},
                                       {Key::S}, {Key::S, Key::A}, {Key::A}, {Key::W, Key::A}};
    const Transform& foot = *actions().transform().findBelow("LeftFoot");
    for (float heading = 0; const auto& chord : chords) {
        SCOPED_TRACE(heading);
        moveTo(Vec3{0});
        for (const Key key : chord) driver->down(key);
        // The character gets up to speed first, so that the measured second holds no start.
        driver->wait(0.5f);

        const Vec3 before = position();
        int plantedFrames = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 footBefore = foot.position();
            driver->frame();
            // The body moves 8 cm in a frame, so a foot that moves less than 1.2 cm is standing on
            // the ground. A sliding foot would yield too few such frames.
            if (distance(foot.position(), footBefore) < 0.012f) ++plantedFrames;
        }
        EXPECT_TRUE(isNear(position() - before, fromEuler(0, heading, 0) * axis::forward * 4.8f, 0.05f));
        EXPECT_GE(plantedFrames, 4);
        for (const Key key : chord) driver->up(key);
        heading += 45;
    }
}

TEST_F(Movement, CoversTheSameGroundAndTurnsAlikeAtAnyFrameRate) {
    play();
    for (const int rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        // Replaces the driver by one with another frame rate on the same engine, so the scene
        // carries on.
        driver.emplace(driver->engine, rate);
        moveTo(Vec3{0});
        driver->key(Key::W, 2);
        driver->wait(0.5f);
        // Two seconds at 4.8 m a second, whatever the rate.
        EXPECT_NEAR(position().z, 9.6f, 0.2f);
        // 270 points of pointer movement make 45 degrees, or one degree for 6 points.
        driver->look({270, 0});
        EXPECT_NEAR(actions().transform().euler().y, 45, 0.1f);
    }
}

TEST_F(Movement, StopsWhenTheKeyIsReleasedEvenWhileLookingAround) {
    play();
    driver->key(Key::W, 0.5f);
    const Vec3 released = position();
    for (int frame = 0; frame < 60; ++frame) driver->look({1, 0});
    // Half a metre is allowed for coming to a halt, about a tenth of a second at full speed. A run
    // that went on would cover almost 5 m.
    EXPECT_LT(distance(position(), released), 0.5f);
}

TEST_F(Movement, HugsAHillAndStandsStillOnIt) {
    play();
    constexpr float slope = 15;
    SceneObject& hill = block({-3, -0.5f, -10}, {3, 0.5f, 10});
    // Tilted to rise ahead of the player. The near edge of its top lies about 0.1 m below the
    // ground, so the run meets a slope and no step.
    hill.transform().setPose(origin + Vec3{0, 2, 10}, fromEuler(-slope, 0, 0));
    for (const Key key : {Key::W, Key::S}) {
        driver->down(key);
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = position();
            driver->frame();
            const Vec3 step = position() - before;
            // No frame may rise or drop faster than the slope itself: 8 cm forwards allow about
            // 2.1 cm of height and 0.5 cm of tolerance. A hop on the way up or a short fall on the
            // way down would exceed that.
            ASSERT_LE(std::abs(step.y), std::abs(step.z) * std::tan(radians(slope)) + 0.005f);
        }
        driver->up(key);
        driver->wait(0.3f);
        const Vec3 stopped = position();
        driver->wait(2);
        // Two seconds without a key show that the character does not creep downhill.
        EXPECT_TRUE(isNear(position(), stopped, 0.002f));
        // Only the way up ends high on the hill, as the second round runs back down.
        if (key == Key::W) {
            EXPECT_GT(stopped.y, 2);
        }
    }
}

TEST_F(Movement, StandsAcrossASlopeWithBothFeetOnIt) {
    play();
    // Measures along the normal of the ground and not straight up, so that feet on a tilted
    // surface can be compared with feet on a level one.
    const auto soleHeights = [](const Transform& ground) {
        const auto above = [&](const char* foot) {
            return dot(actions().transform().findBelow(foot)->position() - ground.position(), ground.up());
        };
        return Vec2{above("LeftFoot"), above("RightFoot")};
    };
    // Taken before the move to the slope, as the reference for a normal stance.
    const Vec2 onTheFlat = soleHeights(SceneObject::create("Floor", origin).transform());
    Transform& hill = block({-5, -0.01f, -5}, {5, 0.01f, 5}).transform();
    hill.setPose(origin + axis::up * 5.f, fromEuler(0, 0, 30));
    // Just above the tilted plate, so the character settles onto it during the wait.
    moveTo(axis::up * 5.1f);
    driver->wait(2);
    EXPECT_LT(distance(soleHeights(hill), onTheFlat), 0.03f);
}

TEST_F(Movement, CrossesTheHillsOfARealTerrainWithoutLeavingTheGround) {
    play();
    const Terrain& terrain = *Terrain::active();
    Bounds covered;
    for (const float heading : {0, 90, 180, 270}) {
        SCOPED_TRACE(heading);
        actions().transform().setPose(Range::at(Vec3{0}), fromEuler(0, heading, 0));
        driver->wait(0.5f);
        driver->down(Key::W);
        int framesAloft = 0;
        // Twenty seconds, about 96 m, in each of the four directions.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            driver->frame();
            const Vec3 feet = actions().transform().position();
            // Counts a frame when the character is falling or its feet are over 20 cm away from
            // the terrain, above or below.
            framesAloft += actions().isFalling || std::abs(feet.y - terrain.heightAt(feet)) > 0.2f;
            covered.include(feet);
        }
        driver->up(Key::W);
        EXPECT_EQ(framesAloft, 0);
    }
    // Proves that the way led over real hills; on flat ground the check above would mean little.
    EXPECT_GT(covered.size().y, 5);
}

TEST_F(Movement, MountsAStepWithoutHoppingAndIsStoppedByAWall) {
    play();
    // A step of 20 cm that can be walked up, followed by a wall that rises another 50 cm and
    // cannot.
    block({-2, 0, 2}, {2, 0.2f, 6});
    block({-2, 0, 6}, {2, 0.7f, 7});
    driver->down(Key::W);
    for (int frame = 0; frame < 150; ++frame) {
        driver->frame();
        ASSERT_LT(position().y, 0.22f);
    }
    // The body stops with its middle 28 cm in front of the wall at 6 m.
    EXPECT_TRUE(isNear(position(), {0, 0.2f, 5.72f}, 0.02f));
}

TEST_F(Movement, AHeldJumpNeverRisesHigherThanOneAndReachesALedge) {
    play();
    block({-2, 0, 12}, {2, 1, 40});
    driver->down(Key::Space);
    float highest = 0;
    // Four seconds with the key held are enough for several jumps, so any gain from one jump to
    // the next would show.
    for (int frame = 0; frame < 240; ++frame) {
        driver->frame();
        highest = std::max(highest, position().y);
    }
    driver->up(Key::Space);
    EXPECT_NEAR(highest, 1.2f, 0.1f);

    driver->wait(1);
    // One metre before the ledge. The run presses the character against it first, so the jump has
    // to carry it up and over from there.
    moveTo({0, 0, 11});
    driver->down(Key::W);
    driver->wait(0.5f);
    driver->key(Key::Space);
    driver->wait(1.5f);
    EXPECT_NEAR(position().y, 1, 0.02f);
}

TEST_F(Movement, FallsFromARoofAndIsNotStuckOnAPost) {
    play();
    block({-2, 0, 5}, {2, 4, 8});
    // One metre from the far edge of the roof, which the run crosses well within the second
    // allowed.
    moveTo({0, 4, 7});
    driver->down(Key::W);
    EXPECT_TRUE(driver->waitUntil([] { return bodyState() == "Fall"; }, 1));
    driver->up(Key::W);
    EXPECT_TRUE(driver->waitUntil([] { return bodyState() == "Land"; }, 2));

    // A post 20 cm wide, too narrow to stand on. After a short push the character must end up on
    // the ground and not hang on its edge.
    block({9.9f, 0, -0.1f}, {10.1f, 3, 0.1f});
    moveTo({10, 3.1f, 0});
    driver->key(Key::W, 0.5f);
    driver->wait(1.5f);
    EXPECT_NEAR(position().y, 0, 0.02f);
}

TEST_F(Movement, StepsAreHeardInTimeWithTheLegsAndEverySoundHasAVoice) {
    play();
    driver->key(Key::W, 3);
    EXPECT_EQ(Audio::timesPlayed("RunStep"), 5);  // one for every two steps
    driver->key(Key::Space);
    EXPECT_EQ(Audio::timesPlayed("Jump"), 1);

    // Synthesises each clip of both tables, with 6 and 8 entries, and asks for a peak that can be
    // heard. An entry that is silent fails with its index.
    for (const auto& [table, count] : {std::pair{vok_zel_AudioLibType::Main, 6}, {vok_zel_AudioLibType::WeaponType, 8}})
        for (int i = 0; i < count; ++i)
            EXPECT_GT(std::ranges::max(actions().ChAudioLib->getAudioClip(i, table)->synthesize()), 0.05f) << i;
}

TEST_F(Movement, CrouchesUnderABeamWithALowerEye) {
    play();
    // The gap below is 1.4 m high, too low for standing and high enough for crouching.
    block({-2, 1.4f, 2}, {2, 2, 3});
    driver->key(Key::W, 1);
    EXPECT_LT(position().z, 2);
    driver->down(Key::LeftCtrl);
    driver->key(Key::W, 1.5f);
    EXPECT_GT(position().z, 3.5f);
    EXPECT_NEAR(camera().position().y - origin.y, 1.2f, 0.03f);
    // The eye must return to its full height once the key is up and nothing is overhead.
    driver->up(Key::LeftCtrl);
    driver->wait(0.5f);
    EXPECT_NEAR(camera().position().y - origin.y, 1.66f, 0.03f);
}

TEST_F(Movement, ClimbsALadderAndIsArmedAgainOnTopEveryTime) {
    play();
    addLadder();
    const QdItemDevGun& gun = arm("PM");
    for (int round = 0; round < 2; ++round) {
        moveTo({round == 0 ? 0 : 0.35f, 0, 0.8f});  // the second time, only one foot finds it
        driver->key(Key::Q, 0.5f);
        EXPECT_EQ(bodyState(), "ClimbUp");
        // The weapon is put away while the hands are on the ladder.
        EXPECT_FALSE(gun.object().isActive());
        driver->wait(0.1f);
        // With the key released the character has to hang where it is and not slide down, which
        // the second of waiting shows.
        const float resting = position().y;
        driver->wait(1);
        EXPECT_NEAR(position().y, resting, 0.01f);

        // The first round stops pressing before the top is long past, and the second holds on much
        // longer. Both have to end at the same height.
        driver->key(Key::Q, round == 0 ? 0.6f : 3);
        driver->wait(1.5f);
        EXPECT_NEAR(position().y, 3, 0.02f);
        EXPECT_GT(position().z, 2.3f);
        EXPECT_TRUE(gun.object().isActive());
        EXPECT_EQ(bodyState(), "Idle");
    }
}

TEST_F(Movement, ALadderThatEndsAgainstAWallDoesNotLeadThroughIt) {
    play();
    // The ladder leans on a wall 8 m high, with a floor behind it at 2.5 m. A climber that simply
    // stepped forward at the top would pass through the wall onto that floor.
    place("QdStairs01", {0, 0, 2.05f});
    block({-3, 0, 2.1f}, {3, 8, 2.3f});
    block({-3, 2, 2.3f}, {3, 2.5f, 8});
    moveTo({0, 0, 1});
    driver->key(Key::Q, 1.2f);
    driver->wait(3);
    // Back on the ground in front of the wall.
    EXPECT_TRUE(isNear(position(), {0, 0, 1.62f}, 0.05f));
    EXPECT_FALSE(actions().ChAtr->isWalk);
}

TEST_F(Movement, TheBuilderClimbsALadderToo) {
    start("Templ01");
    block({-40, -1, -40}, {40, 0, 40});
    addLadder();
    Transform& builder = QdGlbOptions::CurPlayer->transform();
    builder.setPose(origin + Vec3{0, 1, 1.5f}, noRotation);
    driver->wait(0.5f);
    // Height is compared with that of standing, so the test does not depend on where the builder's
    // origin lies in its body.
    const float standing = builder.position().y;
    driver->key(Key::Q, 3);
    driver->wait(1);
    EXPECT_NEAR(builder.position().y - standing, 3, 0.05f);
}

TEST_F(Movement, ClimbsBackDownAndWalksAway) {
    play();
    addLadder();
    const QdItemDevGun& gun = arm("PM");
    moveTo({0, 0, 1});
    driver->key(Key::Q, 0.85f);
    // Climbs down to the ground before S is pressed, which then walks backwards, away from the
    // ladder.
    driver->key(Key::Z, 1);
    driver->key(Key::S, 1);
    EXPECT_NEAR(position().y, 0, 0.02f);
    EXPECT_LT(position().z, 0);
    // The weapon returns at the bottom of the ladder as it does at the top.
    EXPECT_TRUE(gun.object().isActive());
}

}  // namespace
}  // namespace taltrove
