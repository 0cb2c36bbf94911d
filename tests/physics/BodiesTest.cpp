/*
 * Puts rigid bodies through short scenes and checks where they end up, when they fall asleep and
 * which contacts they report. A test builds colliders first, adds bodies to those that should
 * move, and then lets the driver run time or single frames. Balls and boxes are placed by their
 * middle, cans by their foot, so most expected heights follow from the sizes. ContactLog
 * components collect the contacts for comparison.
 */
#include <algorithm>

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Clock.h"
#include "physics/PhysicsFixture.h"

namespace taltrove {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, SmallThingsStandStillOnBlocksAndFallAsleep) {
    const Vec3 table{400, 30, 400};
    // The middle lies half the thickness down, so the top is exactly at the height of `table`.
    box(table - axis::up * 0.5f, {10, 1, 10});
    std::vector<SceneObject*> things{&can(table + Vec3{2, 0, 0}, 0.04f, 0.3f), &ball(table + Vec3{3, 0.04f, 0}, 0.04f)};
    // A pyramid of 5, 4, 3, 2 and 1 cans. Each row is shifted by half the spacing of 0.075, and
    // cans 0.066 wide leave narrow gaps between neighbours.
    for (int row = 0; row < 5; ++row) {
        for (int i = 0; i < 5 - row; ++i)
            things.push_back(&can(table + Vec3{(i + row / 2.0f) * 0.075f, row * 0.12f, 0}, 0.033f, 0.12f));
    }
    // Eight crates in a tower, each turned by 7 degrees more than the one below, so their edges do
    // not line up.
    for (int i = 0; i < 8; ++i)
        things.push_back(&box(table + Vec3{-2, 0.25f + i * 0.5f, 0}, Vec3{0.5f}, {0, i * 7, 0}));
    std::vector<Vec3> places;
    // The places are taken before any step has run. Everything starts in balance, so nothing may
    // shift by more than 0.01.
    for (SceneObject* thing : things) places.push_back(thing->add<RigidBody>().transform().position());

    EXPECT_TRUE(comesToRest(2));
    for (size_t i = 0; i < things.size(); ++i)
        EXPECT_TRUE(isNear(things[i]->transform().position(), places[i], 0.01f)) << i;
}

TEST_F(Bodies, AHeapOfEveryShapeSettlesOnTerrainTheSameWayEveryTime) {
    // Each call opens a fresh scene and makes a new Random, which has to give the same numbers
    // again for the two runs to match.
    const auto play = [this] {
        openScene([] {});
        const Terrain& land = terrain(hills);
        Random random;
        std::vector<Transform*> things;
        for (int i = 0; i < 24; ++i) {
            // The factor of 0 keeps the scatter horizontal. Things start 0.4 apart in height, from
            // 8.5 up to 17.7, and land on one another.
            const Vec3 place = Vec3{15.7f, 8.5f + i * 0.4f, 23.6f} + random.inSphere() * Vec3{0.4f, 0, 0.4f};
            SceneObject& thing = i % 3 == 0   ? ball(place, 0.1f)
                                 : i % 3 == 1 ? can(place, 0.04f, 0.25f)
                                              : box(place, {0.3f, i % 2 ? 0.005f : 0.2f, 0.2f});
            thing.transform().setRotation(random.rotation());
            things.push_back(&thing.add<RigidBody>().transform());
        }
        EXPECT_TRUE(comesToRest(40));
        std::vector<Vec3> places;
        for (const Transform* thing : things) {
            // The middle of the bounds is used because a can's own position is at its foot. It may
            // lie between 0 and 0.5 above the ground, neither sunk in nor left hanging.
            const Vec3 middle = thing->object().get<Collider>()->bounds().center();
            EXPECT_NEAR(middle.y - land.heightAt(middle), 0.25f, 0.25f);
            places.push_back(thing->position());
        }
        return places;
    };
    // Compared without tolerance: one difference in the order of the work or in rounding would
    // show.
    EXPECT_EQ(play(), play());
}

TEST_F(Bodies, WhatStartsUnderTheGroundComesUp) {
    const Terrain& land = terrain(hills);
    // The middle is 1 below the surface. A crate 0.4 high that has come up rests with its middle
    // 0.2 above the ground.
    const Transform& crate = box({15.7f, hills(15.7f, 23.6f) - 1, 23.6f}, Vec3{0.4f}).add<RigidBody>().transform();
    EXPECT_TRUE(comesToRest());
    EXPECT_NEAR(crate.position().y - land.heightAt(crate.position()), 0.2f, 0.05f);
}

TEST_F(Bodies, NothingTunnelsThroughAThinWall) {
    box({0, 0, 20}, {50, 50, 0.01f});
    // The second wall is a mesh with no thickness at all, so a shot cannot be caught inside it.
    SceneObject::create("Sheet", {0, 0, -20}).add<MeshCollider>().setMesh(Mesh::quad({50, 50}));
    std::vector<RigidBody*> shots;
    for (float speed : {5, 40, 300, 900, -5, -40, -300, -900}) {
        // Two shots join per speed, so x runs from -10 to 4 in steps of 2 and they do not meet.
        // The float operand keeps the unsigned size from wrapping below zero. Each starts 2 from
        // its wall, which the fastest reaches in about 0.002 seconds.
        const Vec3 start{shots.size() - 10.0f, 0, speed > 0 ? 18 : -18};
        for (SceneObject* shot : {&ball(start, 0.005f), &box(start + axis::up, {0.1f, 0.1f, 0.005f})}) {
            shots.push_back(&shot->add<RigidBody>().setUseGravity(false));
            shots.back()->setVelocity(axis::forward * speed);
            shot->add<ContactLog>();
        }
    }
    driver.wait(1);
    for (const RigidBody* shot : shots) {
        // Both walls are 20 from the middle, so one limit serves for both directions.
        EXPECT_LT(std::abs(shot->transform().position().z), 20);
        EXPECT_EQ(shot->get<ContactLog>()->contacts.size(), 1u);
    }
}

TEST_F(Bodies, ABallBouncesAndReportsEachImpactOnce) {
    const ContactLog& ground = floor().add<ContactLog>();
    SceneObject& dropped = ball({0, 2.1f, 0}, 0.1f);
    // The ball falls 2 and lands at about 6.3. Half of that speed carries it a quarter as high,
    // 0.5, and its radius of 0.1 puts the top of the bounce at 0.6.
    dropped.get<Collider>()->bounciness = 0.5f;
    const RigidBody& body = dropped.add<RigidBody>();
    const ContactLog& log = dropped.add<ContactLog>();

    // Moving up means that it has bounced. The first moment of moving down after that is the top
    // of the bounce, where the height is measured.
    ASSERT_TRUE(driver.waitUntil([&] { return body.velocity().y > 0; }));
    ASSERT_TRUE(driver.waitUntil([&] { return body.velocity().y < 0; }));
    EXPECT_NEAR(dropped.transform().position().y, 0.6f, 0.08f);
    ASSERT_EQ(log.contacts.size(), 1u);
    EXPECT_TRUE(isNear(log.contacts[0].normal, axis::up));
    EXPECT_NEAR(log.contacts[0].velocity.y, -6.2f, 0.2f);
    // Both sides of a contact are told, each with the other's collider.
    EXPECT_EQ(ground.contacts.at(0).other.get(), dropped.get<Collider>());

    EXPECT_TRUE(comesToRest());
    const size_t impacts = log.contacts.size();
    dropped.get<RigidBody>()->setVelocity({1, 0, 0});
    EXPECT_TRUE(comesToRest(10));
    EXPECT_EQ(log.contacts.size(), impacts) << "rolling is no new contact";
}

TEST_F(Bodies, SleepersFallWhenTheirSupportGoes) {
    // Three ways to lose a support: destroyed, switched off, and moved aside. None of them touches
    // the sleeping bodies themselves.
    const std::function<void(SceneObject&)> removals[] = {
        [](SceneObject& support) { support.destroy(); },
        [](SceneObject& support) { support.get<Collider>()->setEnabled(false); },
        [](SceneObject& support) {
            support.transform().move({0, 0, 5});
        },
    };
    for (const auto& remove : removals) {
        openScene([] { floor(); });
        SceneObject& support = box({0, 0.5f, 0});
        box({0, 1.5f, 0}).add<RigidBody>();
        // The ball rests on the crate, not on the support, so waking has to pass up the stack.
        // When the support of height 1 goes, the ball sinks from 2.2 to 1.2.
        const Transform& top = ball({0, 2.2f, 0}, 0.2f).add<RigidBody>().transform();
        ASSERT_TRUE(comesToRest());
        remove(support);
        driver.wait(1.5f);
        EXPECT_NEAR(top.position().y, 1.2f, 0.01f);
    }
}

TEST_F(Bodies, APileAtOneSpotStartsJammedAndStaysSoWhenRunInto) {
    floor();
    std::vector<const Transform*> crates;
    // 400 crates in one place overlap entirely and cannot be pushed apart sensibly, so they are to
    // be put to sleep where they are.
    for (int i = 0; i < 400; ++i) crates.push_back(&box({0, 2, 0}).add<RigidBody>().transform());
    // The first few came before the crowd did, and are jammed by the steps.
    driver.wait(0.2f);
    EXPECT_EQ(Physics::awakeBodyCount(), 0);

    // Starts at -5 with a speed of 10 and reaches the pile in less than half a second. It must
    // stop there without waking or shifting a single crate, which the exact comparison below
    // proves.
    RigidBody& thrown = ball({-5, 2, 0}, 0.2f).add<RigidBody>().setUseGravity(false);
    thrown.setVelocity({10, 0, 0});
    driver.wait(1);
    EXPECT_TRUE(thrown.isAsleep());
    EXPECT_LT(thrown.transform().position().x, 0);
    EXPECT_TRUE(std::ranges::all_of(crates, [](const Transform* crate) { return crate->position() == Vec3{0, 2, 0}; }));
}

TEST_F(Bodies, AStepThatWouldTakeTooLongLeavesSomeForTheNext) {
    std::vector<const RigidBody*> falling;
    // The boxes are 2 apart in a grid of 200 by 100 and do not touch, so only their number makes
    // the step long. The integer division gives the row.
    for (int i = 0; i < 20'000; ++i) falling.push_back(&box({i % 200 * 2.0f, 100, i / 200 * 2.0f}).add<RigidBody>());
    // By their speeds, in steps of falling.
    const auto stepsTaken = [&](int steps) {
        // A body that falls freely gains the same speed in each step, so its speed tells how many
        // steps it has taken.
        const float speed = Physics::gravity().y * Clock::physicsStep * float(steps);
        return std::ranges::count_if(
            falling, [&](const RigidBody* body) { return std::abs(body->velocity().y - speed) < 1e-4f; });
    };
    ASSERT_TRUE(driver.waitUntil([&] { return stepsTaken(0) < std::ssize(falling); }, Clock::physicsStep * 2));
    const auto first = stepsTaken(1);
    EXPECT_LT(first, std::ssize(falling));

    // Those that waited go first.
    engine.step(Clock::physicsStep);
    // If 8000 boxes went in the first step, 8000 others go in the second, and 16000 have then
    // taken exactly one. Were the same ones served again, the number would not grow.
    EXPECT_EQ(stepsTaken(1), std::min(2 * first, std::ssize(falling)));
    // The bound of 100 steps keeps a box that is passed over for good from hanging the test.
    for (int step = 0; step < 100 && stepsTaken(0) > 0; ++step) engine.step(Clock::physicsStep);
    EXPECT_EQ(stepsTaken(0), 0);
}

TEST_F(Bodies, ThingsGlideOverTheSeamsBetweenBlocks) {
    // Unit blocks side by side, with a seam after each. In 3 seconds at speed 5 the things cross
    // 15 of them and are still on the row.
    for (int i = -1; i < 20; ++i) box({i, -0.5f, 0}, {1, 1, 10});
    SceneObject* things[] = {&box({0, 0.15f, 0}, Vec3{0.3f}), &ball({0, 0.3f, 2}, 0.3f)};
    for (SceneObject* thing : things) {
        // Without friction nothing may slow them, so a lost or upward speed can only come from
        // catching on an edge.
        thing->get<Collider>()->friction = 0;
        thing->add<RigidBody>().setVelocity({5, 0, 0});
    }
    driver.wait(3);
    for (SceneObject* thing : things) EXPECT_TRUE(isNear(thing->get<RigidBody>()->velocity(), {5, 0, 0}, 0.05f));
}

TEST_F(Bodies, ChildCollidersMakeOneBodyThatCanBeSwitchedOnAndOff) {
    floor();
    SceneObject& table = SceneObject::create("Table", {0, 2, 0});
    // The table has no collider of its own. The trestles reach from its height to 1 below, so it
    // comes to rest at a height of 1.
    for (float x : {-1, 1}) table.addChild("Trestle", {x, -0.5f, 0}).add<BoxCollider>().setSize({0.1f, 1, 1});
    RigidBody& body = table.add<RigidBody>().setKinematic(true);
    driver.wait(0.5f);
    // A kinematic body ignores gravity, so the height is still exactly 2 after half a second.
    EXPECT_EQ(table.transform().position().y, 2);
    body.setKinematic(false);
    EXPECT_TRUE(comesToRest());
    EXPECT_TRUE(isNear(table.transform().position(), {0, 1, 0}, 0.005f));
}

TEST_F(Bodies, ABodyRidesWithItsParentWhetherThatIsMovedOrSimulated) {
    floor();
    Transform& carousel = box({10, 0.5f, 0}, {4, 1, 4}).transform();
    Transform& rider = can({11, 1, 0}, 0.04f, 0.2f).add<RigidBody>().transform();
    // The carousel has no body and is turned by the game, whereas the crate below falls by
    // simulation. Their riders have bodies of their own and must follow in both cases.
    rider.setParent(&carousel);
    Transform& crate = box({0, 2, 0}).add<RigidBody>().transform();
    Transform& load = box({0, 2.6f, 0}, Vec3{0.2f}).add<RigidBody>().transform();
    load.setParent(&crate);
    for (int i = 0; i < 180; ++i) {
        carousel.turnLocal({0, 1, 0});
        driver.frame();
    }
    // 180 turns of 1 degree carry the rider from 11 to the far side of the middle at 10, which is
    // 9. The crate falls by 1.5, and its load from 2.6 to 1.1 with it.
    EXPECT_TRUE(isNear(rider.position(), {9, 1, 0}, 0.01f));
    EXPECT_TRUE(isNear(load.position(), {0, 1.1f, 0}, 0.01f));
}

TEST_F(Bodies, MotionIsEvenAtAnyFrameRateAndKeepsWhatTheGameAdds) {
    for (int rate : {30, 60, 144}) {
        Driver player(engine, rate);
        // The rate also serves as the height, which keeps the balls of the three rounds apart in
        // the same scene.
        RigidBody& body = ball({0, rate, 0}, 0.5f).add<RigidBody>().setUseGravity(false).setFreezeRotation(true);
        body.mass = 2;
        // A force of 1000 on a mass of 2 lasts one physics step of 0.02 seconds and gives a speed
        // of 10.
        body.addForce({1000, 0, 0});
        player.wait(0.1f);
        for (int i = 0; i < 30; ++i) {
            const Vec3 before = body.transform().position();
            body.transform().move({0, 0, 0.1f});
            body.transform().turnLocal({0, 3, 0});
            player.frame();
            // At 60 frames a second, each frame must show 0.167 along x from the speed, plus the
            // 0.1 along z that the game added. Frames and physics steps do not coincide, so
            // without smoothing some frames would show no motion and others too much.
            ASSERT_TRUE(isNear(body.transform().position() - before, {10.0f / rate, 0, 0.1f}, 1e-3f));
        }
        // 30 frames of 3 degrees. The body's rotation is frozen, so this turn is the game's alone.
        EXPECT_NEAR(body.transform().euler().y, 90, 0.01f);
    }
}

TEST_F(Bodies, LayersDecideWhatCollidesAndDebrisPushesNothing) {
    floor();
    RigidBody& bottle = can({0, 0, 0}, 0.04f, 0.3f).add<RigidBody>();
    // The bottle must be asleep before the splinter comes, or the check at the end would not show
    // that it was left undisturbed.
    ASSERT_TRUE(comesToRest());
    SceneObject& splinter = ball({-1, 0.2f, 0}, 0.05f);
    splinter.setLayer(layers::splinters);
    splinter.add<RigidBody>().setVelocity({20, 0, 0});
    SceneObject& ghost = ball({5, 1, 0}, 0.1f);
    ghost.setLayer(9);
    ghost.add<RigidBody>();
    Physics::setLayersCollide(9, layers::standard, false);
    driver.wait(1);

    EXPECT_TRUE(bottle.isAsleep());
    EXPECT_LT(splinter.transform().position().x, 0);
    // The floor does not hold layer 9, so the ghost falls freely from 1 to well below it.
    EXPECT_LT(ghost.transform().position().y, -1);
    // Opening a scene restores the layer rules, so one scene's choice does not reach the next.
    openScene([] {});
    EXPECT_TRUE(Physics::layersCollide(9, layers::standard));
}

TEST_F(Bodies, ATriggerReportsEachEntryOnceAndStopsNothing) {
    floor();
    SceneObject& shot = ball({-2, 0, 0}, 0.2f);
    // The shot has no body and is moved by the game alone. The floor overlaps it all the way yet
    // adds no entry, as it has no body either.
    shot.get<Collider>()->setTrigger(true);
    const ContactLog& log = shot.add<ContactLog>();
    SceneObject& monster = box({0, 0.6f, 0});
    monster.add<RigidBody>().setUseGravity(false);
    const ContactLog& monsterLog = monster.add<ContactLog>();
    for (int i = 0; i < 160; ++i) {
        // 80 frames of 0.05 go from -2 to 2, and 80 more go back. The monster is crossed twice,
        // which makes two entries however many frames each lasts.
        shot.transform().move({i < 80 ? 0.05f : -0.05f, 0, 0});
        driver.frame();
    }
    ASSERT_EQ(log.contacts.size(), 2u);
    EXPECT_EQ(log.contacts[0].kind, Contact::Kind::Trigger);
    EXPECT_EQ(monsterLog.contacts.size(), 2u);
    EXPECT_TRUE(isNear(monster.transform().position(), {0, 0.6f, 0}));
}

TEST_F(Bodies, AContactMayDestroyAndCreateAnything) {
    struct Vandal : Component {
        // Switches off what it hit, makes a copy of itself that lives 0.1 seconds longer, and
        // destroys itself, all while contacts are still being handed out.
        void onContact(const Contact& contact) override {
            contact.other->object().setActive(false);
            object().copy().destroy(0.1f);
            object().destroy();
        }
    };
    for (int i = 0; i < 6; ++i) {
        box({i, -0.5f, 0});
        // Between two blocks, so a ball can touch both at once and the second contact may concern
        // objects that the first one has already removed.
        ball({i + 0.5f, 0.5f, 0}, 0.3f).add<RigidBody>().object().add<Vandal>();
    }
    driver.wait(2);
    // Getting this far is the main point. The count also shows that contacts did arrive and that
    // the copies went away.
    EXPECT_TRUE(Scenes::findComponents<Vandal>().size() < 6);
}

}  // namespace
}  // namespace taltrove
