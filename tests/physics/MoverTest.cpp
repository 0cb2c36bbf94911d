/*
 * Drives a CapsuleMover over steps, stairs, walls, slopes and rough terrain, and checks where its
 * feet end up. Most tests place it with standAt, which lets it settle for half a second, and then
 * push it with walk, whose result tells whether it lost the ground. Fall speed is kept in the
 * fixture between walks, so a fall begun in one goes on in the next. The last test moves it from a
 * component instead, to watch it frame by frame.
 */
#include "engine/math/Random.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/scene/Clock.h"
#include "physics/PhysicsFixture.h"

namespace taltrove {
namespace {

class Mover : public PhysicsTest {
protected:
    // The centre lies at half the height, so the object's position is the point between its feet.
    Mover() { mover.setRadius(0.4f).setHeight(1.8f).setCenter({0, 0.9f, 0}); }

    /// As a walking body does it: pressed to the ground, or falling. Returns the number of steps in the air.
    int walk(Vec3 velocity, float seconds) {
        int airborne = 0;
        for (int i = 0; i < roundToInt(seconds / Clock::physicsStep); ++i) {
            // Reads the grounded state left by the previous move, so landing resets the speed one
            // step later.
            fallSpeed = mover.isGrounded() ? 0 : fallSpeed + 20 * Clock::physicsStep;
            mover.move((velocity + axis::down * (mover.isGrounded() ? 10 : fallSpeed)) * Clock::physicsStep);
            airborne += !mover.isGrounded();
        }
        return airborne;
    }
    void standAt(Vec3 place) {
        mover.transform().setPosition(place);
        walk(Vec3{0}, 0.5f);
    }
    Vec3 feet() const { return mover.transform().position(); }

    CapsuleMover& mover = SceneObject::create("Walker").add<CapsuleMover>();
    float fallSpeed = 0;
};

TEST_F(Mover, ClimbsLowStepsAtAnyPaceAndIsStoppedByHighOnes) {
    floor();
    float lane = -45;
    for (float speed : {0.5f, 4.0f, 10.0f}) {
        for (float height : {0.05f, 0.2f, 0.29f, 0.35f, 0.5f}) {
            // Lanes are 5 apart and boxes 4 wide, so no case touches its neighbour. The box's
            // front is at z = 1: a blocked walker stops at 1 - 0.4 = 0.6, a climbing one covers
            // the full 3.
            box({lane += 5, height / 2, 6}, {4, height, 10});
            standAt({lane, 0, 0});
            EXPECT_EQ(walk({0, 0, speed}, 3 / speed), 0);
            const bool climbs = height < 0.3f;
            EXPECT_TRUE(isNear(feet(), {lane, climbs ? height : 0, climbs ? 3 : 0.6f}, climbs ? 0.1f : 0.01f))
                << speed << " " << height;
        }
    }
}

TEST_F(Mover, TakesStairsUpAndDownWithoutLeavingThem) {
    floor();
    // Step i has its top at 0.2 * (i + 1) and its front at 1 + 0.28 * i, so the last one is 2 high
    // and begins at 3.52.
    for (int i = 0; i < 10; ++i) box({0, 0.1f + i * 0.2f, 6 + i * 0.28f}, {2, 0.2f, 10});
    standAt(Vec3{0});
    EXPECT_EQ(walk({0, 0, 4}, 1.5f), 0);
    EXPECT_TRUE(isNear(feet(), {0, 2, 6}, 0.2f));
    EXPECT_EQ(walk({0, 0, -4}, 1.5f), 0);
    EXPECT_NEAR(feet().y, 0, 0.01f);
}

TEST_F(Mover, SlidesAlongAWallOfBlocksIntoACornerAndRestsThere) {
    for (int i = -1; i < 12; ++i) {
        box({0, -0.5f, i}, {4, 1, 1});
        for (float y : {0.5f, 1.5f}) box({1.5f, y, i});
    }
    box({0, 1, 10.5f}, {4, 2, 1}, {0, 20, 0});
    const ContactLog& log = mover.object().add<ContactLog>();
    standAt(Vec3{0});
    EXPECT_TRUE(mover.blockedSides().isOnlyBelow());
    walk({3, 0, 4}, 2);
    // The wall's face at x = 1 less the radius gives 0.6, and 2 s at 4 give z = 8. Catching on a
    // seam between blocks would cost some of that.
    EXPECT_TRUE(isNear(feet(), {0.6f, 0, 8}, 0.02f));
    EXPECT_TRUE(mover.blockedSides().sides);
    EXPECT_EQ(log.contacts.back().kind, Contact::Kind::Mover);
    walk({3, 0, 4}, 1);
    const Vec3 cornered = feet();
    walk({3, 0, 4}, 0.02f);
    EXPECT_TRUE(isNear(feet(), cornered));
}

TEST_F(Mover, KeepsToGentleSlopesAndCannotClimbSteepOnes) {
    terrain([](float x, float z) { return std::max(z - 10, 0.0f) * (x < 32 ? 0.8f : 1.3f); });
    standAt({10, 0, 5});
    EXPECT_EQ(walk({0, 0, 10}, 3), 0);
    // 5 + 10 * 3 = 35: climbing the 0.8 slope must not slow the horizontal pace.
    EXPECT_NEAR(feet().z, 35, 0.05f);
    const Vec3 halfway = feet();
    walk(Vec3{0}, 1);
    EXPECT_TRUE(isNear(feet(), halfway, 1e-3f)) << "it slipped";
    // At 15 the slope drops by 12 a second, more than the 10 that walk presses down with, so the
    // mover has to keep contact by itself.
    EXPECT_EQ(walk({0, 0, -15}, 2), 0) << "it hopped";

    standAt({50, 0, 5});
    walk({0, 0, 10}, 3);
    EXPECT_LT(feet().y, 0.3f);
    // The steep side is 1.3 * 10 = 13 high here, so it starts one above the ground and must slide
    // to the bottom.
    standAt({50, 14, 20});
    walk(Vec3{0}, 3);
    EXPECT_LT(feet().y, 0.3f);
}

TEST_F(Mover, NeverGetsUnderTheTerrain) {
    Random random;
    const Terrain& land = terrain([&](float x, float z) { return hills(x, z) + random.range(0, 2.5f); });
    // The land is at least 10 - 1.5 - 1.2 = 7.3 high, so this starts below it and the mover has to
    // come up while settling.
    standAt({32, 0, 32});
    for (int i = 0; i < 1500; ++i) {
        if (i % 100 == 0) mover.setRadius(i % 200 ? 0.1f : 0.4f);
        // Pulls back towards the middle by 3% of the distance, and always 0.3 downwards, so that
        // it keeps pressing into the ground.
        const Vec3 homewards = (Vec3{32, feet().y - 10, 32} - feet()) * 0.03f;
        mover.move(homewards + random.inSphere() * (i % 50 ? 0.5f : 6.0f));
        ASSERT_GT(feet().y, land.heightAt(feet()) - 0.001f) << i;
    }
}

TEST_F(Mover, BumpsItsHeadFreesItselfAndIgnoresWhatItCarries) {
    floor();
    box({0, 2.5f, 0}, {2, 1, 2});
    // Overlaps the capsule, and would block it if children were not ignored.
    box({0, 1, 0.5f}).transform().setParent(&mover.transform());
    standAt(Vec3{0});
    EXPECT_TRUE(mover.move(axis::up).above);
    // The ceiling is at 2 and the capsule 1.8 high, which leaves 0.2 of the move.
    EXPECT_TRUE(isNear(feet(), {0, 0.2f, 0}, 0.01f));

    box({10.6f, 1, 0}, {1, 2, 4});
    standAt({10, 0, 0});
    // The wall begins at 10.1 and the capsule reached to 10.4, so it is pushed back by 0.3.
    EXPECT_TRUE(isNear(feet(), {9.7f, 0, 0}, 0.01f));
}

TEST_F(Mover, MovesEvenlyBetweenPhysicsSteps) {
    struct Legs : Component {
        void onPhysicsStep() override { get<CapsuleMover>()->move(axis::forward * 6.0f * Clock::delta()); }
    };
    mover.object().add<Legs>();
    driver.wait(0.1f);
    for (int i = 0; i < 20; ++i) {
        const float before = feet().z;
        // Turning the transform between physics steps must not upset the smoothed position.
        mover.transform().turnLocal({0, 1, 0});
        driver.frame();
        EXPECT_NEAR(feet().z - before, 0.1f, 1e-3f);
    }
    EXPECT_TRUE(isNear(mover.velocity(), {0, 0, 6}, 0.01f));
}

}  // namespace
}  // namespace taltrove
