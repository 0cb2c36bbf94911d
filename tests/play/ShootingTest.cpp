/*
 * Fires guns in the running game and checks what is hit, what it scores and what it leaves behind
 * on glass, paper, walls and bottles. A test launches the game, fills the range and then plays it,
 * in that order, and reads the outcome from the referee's counters or from the scene. Two suites
 * repeat at several frame rates, since the way a bullet or a walking player covers in one frame
 * depends on the rate.
 */
#include "content/objects/Catalogue.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "location/QdFile.h"
#include "play/RangeTest.h"

#include <algorithm>
#include <limits>

#include "drive/Aiming.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "play/FW_GlassBreak.h"
#include "play/HitScore.h"
#include "play/QdItemDisruption.h"

namespace taltrove {
namespace {

// At 100 m and 0.5 m a zoom of 4 halves the points from 6 to 3. The last cases guard the edges: a
// measure of zero still gives a finite 25, and a measure that is not a number gives 0.
TEST(HitScore, GrowsWithDistanceAndSmallnessWithinItsLimits) {
    const struct {
        float distance, measure, zoom;
        int points;
    } cases[] = {
        {10, 0.5f, 1, 0}, {50, 0.5f, 1, 2}, {100, 0.5f, 1, 6}, {100, 0.5f, 4, 3},
        {20, 0.1f, 1, 5}, {20, 0, 1, 25},   {0, 0, 1, 0},      {20, std::numeric_limits<float>::quiet_NaN(), 1, 0},
    };
    for (const auto& [distance, measure, zoom, points] : cases)
        EXPECT_EQ(scoreOfHit(distance, measure, zoom, 1), points) << distance << " m at " << measure;
}

class Shooting : public RangeTest {
protected:
    /// Two metres square, and thin.
    void putWall(float z) { range.put("MazeWall100", {0, 1, z}, Vec3{0}, {2, 2, 0.05f}); }
};

// The parameter is the frame rate; the guns are looped over inside the test.
class EveryGun : public Shooting, public testing::WithParamInterface<int> {};

TEST_P(EveryGun, HitsABottleAt20MetresAndNothingBehindAWall) {
    constexpr std::array guns{"PM", "Ak-47", "M4A1rifle", "Scar", "MachineGun_00", "SVD", "L96A1", "ksvk"};
    options.framesPerSecond = GetParam();
    launch();
    Settings::setInt("DefaultSlot_SelectSlot", 0);
    for (int slot = 0; slot < std::ssize(guns); ++slot) {
        // Writes the loadout in the form the game stores it. For the first gun,
        // `DefaultSlot_QdPCSlotList_0_GObjList_Count` is 1 and the same prefix with `0_PrefabName`
        // holds `QdiWeapons/PM`. It has to be there before `play()` for the player to start with
        // all eight guns.
        const std::string key = "DefaultSlot_QdPCSlotList_" + std::to_string(slot) + "_GObjList_";
        Settings::setInt(key + "Count", 1);
        Settings::setString(key + "0_PrefabName", std::string{"QdiWeapons/"} + guns[slot]);
        range.put(bottle, {3.0f + static_cast<float>(slot), 0, 20});
    }
    // The wall reaches from x = -1 to 1 and covers the vase behind it, while the bottles, from x =
    // 3 to 10, stand clear of it.
    putWall(10);
    range.put("QdVase01", {0, 0, 10.6f});
    play();

    for (int slot = 0; slot < std::ssize(guns); ++slot) {
        // Relies on the digit keys having consecutive values, so slot 0 gives `Digit1` and slot 7
        // gives `Digit8`.
        driver->key(static_cast<Key>(static_cast<int>(Key::Digit1) + slot));
        driver->wait(0.5f);
        shoot(bottle);
        shoot("QdVase01");
        // Each gun adds its bottle and nothing for the vase. The two sounds checked next prove
        // that the shot at the wall was really fired.
        EXPECT_EQ(referee().curHitTarget, slot + 1) << guns[slot];
        EXPECT_EQ(Audio::timesPlayed(std::string{"Shot "} + guns[slot]), 2);
    }

    driver->aimAt(Range::at({0, 1, 10}));
    // Walks right up to the wall, where the barrel can reach through it. A bullet that started at
    // the muzzle would then hit the vase and make the count 9.
    driver->key(Key::W, 4);
    shoot("QdVase01");
    EXPECT_EQ(referee().curHitTarget, 8) << "a muzzle that pokes through the wall";
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, EveryGun, testing::Values(30, 60, 144));

TEST_F(Shooting, PaperKeepsItsHolesAndScoresMoreNearTheCentre) {
    launch();
    range.put("QdiTarget01", {0, 1, 15});
    play();
    const SceneObject& paper = driver->findObject("QdiTarget01");
    const auto scoreAt = [&](float offset) {
        driver->aimAt(paper.get<BoxCollider>()->bounds().center() + axis::right * offset);
        driver->key(Key::MouseLeft);
        driver->wait(0.5f);
        return player().lastAddScope;
    };
    const int outer = scoreAt(0.2f);
    EXPECT_GT(scoreAt(0.02f), outer);
    // Holes must not vanish with time. They are children of the paper, one for each of the two
    // shots, until using the target clears them.
    driver->wait(20);
    EXPECT_EQ(paper.transform().childCount(), 2);
    use("QdiTarget01");
    EXPECT_EQ(paper.transform().childCount(), 0);
}

TEST_F(Shooting, AFlashShowsOnlyWhereABulletFirstHitsWhatHasNoHitEffect) {
    launch();
    range.put("QdiTarget01", {0, 1, 15});
    range.put(bottle, {3, 0, 12});
    range.put("MazeWall100", {-3, 1, 20}, Vec3{0}, {2, 2, 0.05f});
    play();
    const auto flashes = [] {
        // A flash is an object of its own at the top of the scene, not a child of what was hit, so
        // it is found by the start of its name.
        const std::vector<SceneObject*> tops = Scenes::topObjects();
        return std::ranges::count_if(tops, [](const SceneObject* top) { return top->name.starts_with("Impact"); });
    };
    const auto fireAt = [&](Vec3 point) {
        driver->aimAt(point);
        driver->key(Key::MouseLeft);
        driver->wait(0.2f);
        return flashes();
    };
    EXPECT_EQ(fireAt(driver->findObject("QdiTarget01").get<BoxCollider>()->bounds().center()), 0) << "paper";
    shoot(bottle);
    EXPECT_EQ(flashes(), 0) << "a bottle";
    // The wall comes last because the counts are totals: its flash could still be there when a
    // later shot is counted.
    EXPECT_EQ(fireAt(Range::at({-3, 1, 20})), 1) << "a wall";
}

TEST_F(Shooting, APaneShattersLetsTheBulletThroughAndIsNoTarget) {
    launch();
    range.put("QdWallGlass", {0, 0.5f, 8});
    range.put(bottle, {0, 0, 9});
    range.put("MazeWall100", {3, 0.5f, 9});
    range.put("QdiBall", {3, 1.3f, 9});
    play();
    // Four objects are placed, but the bottle alone is a target; pane, wall and ball do not count.
    EXPECT_EQ(referee().maxNumTarget, 1);
    const FW_GlassBreak& pane = find<FW_GlassBreak>("QdWallGlass");
    // The pane stands one metre before the bottle on the line of fire, so this one bullet has to
    // break the first and still reach the second.
    shoot(bottle);
    EXPECT_TRUE(pane.isBroken);
    EXPECT_EQ(referee().curHitTarget, 1);
    EXPECT_EQ(referee().maxNumTarget, 0);
    EXPECT_TRUE(Scenes::find("Glass Splinter"));

    driver->wait(7);
    EXPECT_FALSE(Scenes::find("Glass Splinter"));
    EXPECT_GT(driver->findObject("QdiBall").transform().position().y, Range::at({0, 0.95f, 0}).y);

    pressStripButton("Save");
    driver->click("Save");
    // The ball is written to the save, but a broken pane is left out, or loading would bring it
    // back whole.
    EXPECT_THAT(QdGlbOptions::curSaveFile->Load(),
                testing::AllOf(testing::HasSubstr("QdiBall"), testing::Not(testing::HasSubstr("QdWallGlass"))));
}

TEST_F(Shooting, SplintersMadeInAdvanceWaitHiddenAndAgeMeanwhile) {
    launch();
    // Set on the template, so both panes already have it when they are made from it.
    Templates::load(content::Catalogue::pathOf("QdWallGlass"))->get<FW_GlassBreak>()->preCalculate = true;
    range.put("QdWallGlass", {0, 0.5f, 8});
    range.put("QdWallGlass", {3, 0.5f, 8});
    play();
    const std::vector<FW_GlassBreak*> panes = Scenes::findComponents<FW_GlassBreak>();
    EXPECT_FALSE(Scenes::find("Glass Splinter"));
    // Two splinters for each cell of the grid: 3 by 4 parts would give 24.
    EXPECT_EQ(std::ssize(panes[0]->breakWindow()), 2 * panes[0]->partsX * panes[0]->partsY);
    EXPECT_TRUE(Scenes::find("Glass Splinter"));

    // The second pane's splinters reach the end of their lifetime while still hidden, so breaking
    // it now shows none. Those of the first pane are gone by then as well.
    driver->wait(panes[1]->destroySplintersTime);
    panes[1]->breakWindow();
    EXPECT_FALSE(Scenes::find("Glass Splinter"));
}

TEST_F(Shooting, TheEyeStaysOnItsSideOfAWallAlsoWhenLookingDown) {
    launch();
    range.put("MazeWall100", {0, 1.5f, 2}, Vec3{0}, {4, 3, 1});
    play();
    driver->key(Key::W, 1.5f);
    driver->look({0, 600});
    driver->wait(0.5f);
    const Camera& eye = *Camera::main();
    // The wall is 1 m thick around z = 2, so its near face lies at 1.5. The near plane counts too:
    // if it passed the face, the view would cut into the wall.
    EXPECT_LT(eye.transform().position().z + eye.nearPlane, Range::at({0, 0, 1.5f}).z);
}

TEST_F(Shooting, WhatLiesUnderTheAimMarkIsHitThoughTheBarrelIsBesideTheEye) {
    launch();
    play();
    driver->wait(1);
    const Vec3 eye = Camera::main()->transform().position();
    // Takes the direction from the eye to the aim point and goes 4 m along it. The place is known
    // only once the player stands, so the bottle is added during play.
    const Vec3 underMark =
        eye + normalized(slots().getSelectObject()->get<QdItemDevGun>()->findAimPoint() - eye) * 4.0f;
    SceneObject& target =
        Templates::load(content::Catalogue::pathOf(bottle))->copy(underMark + axis::down * 0.1f, noRotation);
    // Keeps the bottle hanging in the air; otherwise it would fall away from the mark before the
    // bullet comes.
    if (RigidBody* body = target.get<RigidBody>()) body->setKinematic(true);
    driver->key(Key::MouseLeft);
    driver->wait(0.3f);
    EXPECT_EQ(referee().curHitTarget, 1);
}

// Walked up to, a bottle on a pillar stands nearer the eye than the muzzle does, beside the barrel: what the aim mark
// lies on, as the eye sees it, is hit all the same.
class AtEveryRate : public Shooting, public testing::WithParamInterface<int> {};

TEST_P(AtEveryRate, ABottleUnderTheAimMarkIsHitAlsoFromUpClose) {
    options.framesPerSecond = GetParam();
    launch();
    // The pillar is 1.25 m high with its centre at half that, so its top is where the bottle
    // stands. Enlarged 2.4 times, the 8 cm bottle is about 19 cm across.
    range.put("MazeWall100", {0, 0.625f, 3}, Vec3{0}, {0.5f, 1.25f, 0.5f});
    range.put(bottle, {0, 1.25f, 3}, Vec3{0}, Vec3{2.4f});
    play();
    SceneObject& target = driver->findObject(bottle);
    driver->aimAt(target);
    driver->key(Key::W, 3);
    const auto eye = [] { return Camera::main()->transform().position(); };
    ASSERT_LT(distance(eye(), target.transform().position()), 0.8f) << "walked up to the pillar";

    const QdItemDevGun& gun = *slots().getSelectObject()->get<QdItemDevGun>();
    // Turning also moves the eye and the aim point, so a single correction leaves an error;
    // repeating it closes in on the bottle.
    for (int step = 0; step < 20; ++step)
        driver->turnTowards(
            aiming::turnBetweenDirections(gun.findAimPoint() - eye(), aiming::middleOf(target) - eye()));
    const Ray sight{eye(), normalized(gun.findAimPoint() - eye())};
    // Looks along the sight line without the player's own body in the way. If this fails, the
    // aiming was off and not the shot.
    const std::optional<RayHit> seen = Physics::castRay(sight, 2, {.ignoring = &player().object()});
    ASSERT_TRUE(seen && seen->object() == &target) << "the aim mark lies on the bottle";
    driver->key(Key::MouseLeft);
    driver->wait(0.3f);
    EXPECT_EQ(referee().curHitTarget, 1);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, AtEveryRate, testing::Values(8, 60, 144));

TEST_F(Shooting, APenaltyTargetCostsItsPointsAndCountsAsNoHit) {
    launch();
    range.put(bottle, {0, 0, 8});
    play();
    // A negative multiplier turns the hit into a loss of points, and the hit counter must stay at
    // 0.
    find<QdItemDisruption>(bottle).ScopeMult = -5.7f;
    shoot(bottle);
    driver->expect("-5");
    EXPECT_EQ(referee().curHitTarget, 0);
}

}  // namespace

}  // namespace taltrove
