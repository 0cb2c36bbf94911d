/*
 * Lets two self-steering movers run on bare scenes and checks where they end up. Each test builds
 * its own obstacle or floor, adds the mover and then lets the driver advance the time.
 */
#include "engine/physics/CapsuleMover.h"
#include "play/QdBotMove.h"
#include "play/QdiItemMove.h"
#include "play/ThirdPersonMover.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

using Movers = EngineTest;

TEST_F(Movers, ABotGoesRoundAWallAndStopsShortOfItsFinish) {
    SceneObject& wall = SceneObject::create("Wall", {-0.5f, 0, 8});
    // The box spans x from -3.5 to 2.5, across the straight line at x = 0, so the bot has to leave
    // that line to arrive.
    wall.add<BoxCollider>().setSize({6, 2, 1});
    SceneObject& bot = SceneObject::create("Bot");
    QdBotMove& steering = bot.add<QdBotMove>();
    steering.finih = SceneObject::create("Finish", {0, 0, 20}).transform();
    steering.ForvardRay = {bot.transform()};
    steering.LeftRay = steering.RightRay = {bot.transform(), bot.addChild("Tail", {0, 0, -1}).transform()};

    const Bounds solid = wall.get<Collider>()->bounds();
    EXPECT_FALSE(driver.waitUntil([&] { return solid.contains(bot.transform().position()); }, 15));
    EXPECT_NEAR(distance(bot.transform().position(), steering.finih->position()), 3, 0.1f);
}

TEST_F(Movers, AFigureWalksOnlyWithAPatrolRadius) {
    SceneObject::create("Floor", {0, -0.5f, 0}).add<BoxCollider>().setSize({50, 1, 50});
    SceneObject& figure = SceneObject::create("Figure", {0, 1.2f, 0});
    figure.add<CapsuleMover>();
    figure.add<ThirdPersonMover>();
    QdiItemMove& patrol = figure.add<QdiItemMove>();
    driver.wait(1);
    // Without a radius the figure does not even drop; once it walks, its height settles at 1.
    EXPECT_TRUE(isNear(figure.transform().position(), {0, 1.2f, 0}));
    patrol.RadRegionPatrol = 5;
    driver.wait(2);
    EXPECT_TRUE(isNear(figure.transform().position(), {2.1f, 1, 2.1f}, 0.25f));
}

}  // namespace

}  // namespace taltrove
