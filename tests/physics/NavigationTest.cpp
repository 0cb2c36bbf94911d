/*
 * Sends agents across a navigation area and follows them until they arrive. The fixture creates
 * the area first, and each test then adds its ground and obstacles before asking for a path. Paths
 * are found some time after the request, so arrival is judged by two flags together.
 */
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "physics/PhysicsFixture.h"

namespace taltrove {
namespace {

class Navigation : public PhysicsTest {
protected:
    Navigation() { SceneObject::create("Area").add<NavigationArea>().region = Bounds::around(Vec3{0}, {30, 10, 30}); }

    static NavigationAgent& agentAt(Vec3 place) { return SceneObject::create("Agent", place).add<NavigationAgent>(); }
    // Checking hasPath alone could report arrival while the path is still being worked out.
    static bool hasArrived(const NavigationAgent& agent) { return !agent.isPathPending() && !agent.hasPath(); }
};

TEST_F(Navigation, AnAgentWalksRoundAWallAndUpAStep) {
    floor();
    const Bounds wall = box({0, 1, 0}, {10, 2, 0.5f}).get<Collider>()->bounds();
    box({0, 0.15f, 8}, {6, 0.3f, 6});
    NavigationAgent& agent = agentAt({0, 0, -6});
    ASSERT_TRUE(agent.setDestination({0, 0, 8}));
    EXPECT_TRUE(agent.isPathPending());
    driver.wait(0.1f);
    // Straight ahead it would be 14. Round the wall's end at x = 5 it is about 7.6 + 0.5 + 9.2 =
    // 17.3, plus some clearance.
    EXPECT_NEAR(agent.remainingDistance(), 18, 1);

    EXPECT_TRUE(driver.waitUntil([&] {
        EXPECT_FALSE(wall.grown(0.2f).contains(agent.transform().position()));
        return hasArrived(agent);
    }));
    driver.wait(0.5f);
    // The destination was given at height 0, inside the step, yet the agent ends on its top at
    // 0.3.
    EXPECT_TRUE(isNear(agent.transform().position(), {0, 0.3f, 8}, 0.25f));
    EXPECT_TRUE(isNear(agent.velocity(), Vec3{0}));
}

TEST_F(Navigation, AgentsPassEachOther) {
    floor();
    NavigationAgent &left = agentAt({-6, 0, 0}), &right = agentAt({6, 0, 0});
    left.setDestination({6, 0, 0});
    right.setDestination({-6, 0, 0});
    EXPECT_TRUE(driver.waitUntil([&] {
        EXPECT_GT(distance(left.transform().position(), right.transform().position()), 0.6f);
        return hasArrived(left) && hasArrived(right);
    }));
    EXPECT_NEAR(left.transform().position().x, 6, 0.2f);
}

TEST_F(Navigation, AnAgentRefusesWhatItCannotDoAndLetsGoWhenDisabled) {
    floor();
    NavigationAgent& agent = agentAt(Vec3{0});
    EXPECT_FALSE(agent.setDestination({500, 0, 0}));
    EXPECT_TRUE(agent.setDestination({5, 0, 0}));
    agent.setEnabled(false);
    agent.warp({-5, 1, 2});
    EXPECT_FALSE(agent.setDestination(Vec3{0}));
    // While disabled, the agent must neither drop to the floor nor walk on.
    driver.wait(0.2f);
    EXPECT_TRUE(isNear(agent.transform().position(), {-5, 1, 2}));
    agent.setEnabled(true);
    driver.wait(0.2f);
    // Enabling puts it back on the ground, and the earlier destination at x = 5 stays forgotten.
    EXPECT_TRUE(isNear(agent.transform().position(), {-5, 0, 2}, 0.11f));

    // An area without any ground offers nowhere to go.
    openScene([] { SceneObject::create().add<NavigationArea>(); });
    EXPECT_FALSE(agentAt(Vec3{0}).setDestination(Vec3{1}));
}

}  // namespace
}  // namespace taltrove
