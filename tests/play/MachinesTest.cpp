/*
 * Plays whole levels with turrets, pop-up targets, carousels, doors and lamps, and reads the
 * outcome from the referee, the timer and the machines themselves. A test launches the game, puts
 * objects on the range with their saved settings, and then calls play; machines are looked up by
 * name only after that. The ids that put returns tie settings to objects, and the first one is 0.
 * Two tests leave this path: one loads the level as the editor does, the other saves a game and
 * continues it in a later run.
 */
#include "play/QdItemDisruption.h"
#include "play/RangeTest.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

#include "content/objects/Catalogue.h"
#include "core/QdSceenRetSteck.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "location/QdPreset.h"
#include "play/QdPopUpTargetController.h"
#include "play/QdTimer.h"
#include "play/QdiCaruselBehaviour.h"
#include "play/QdiDoUsageLamp01.h"
#include "play/TowerController.h"

namespace taltrove {
namespace {

constexpr const char* turret = "QdTargetTurret_1";
constexpr const char* cannonball = "QdTargetTurretBullet1";
constexpr const char* popUp = "QdiPopUpTarget01";
constexpr const char* carousel = "QdiCaruselCub";

using Machines = RangeTest;

TEST_F(Machines, ATurretLaunchesItsSupplyAsTargets) {
    launch();
    range.set(locationKey::turret, range.put(turret, {3, 0, 6}), "3~2~3~0~10~10~0~0");
    play();
    // Targets still to be launched count from the start.
    EXPECT_EQ(referee().maxNumTarget, 3);
    ASSERT_TRUE(driver->waitUntil([] { return Audio::timesPlayed("Cannon") == 1; }, 2));
    // Gives the ball time to leave the barrel before it is shot at.
    driver->wait(0.3f);
    shoot(cannonball);
    EXPECT_EQ(referee().curHitTarget, 1) << "shot out of the air";

    driver->wait(18);
    EXPECT_EQ(Audio::timesPlayed("Cannon"), 3);
    // Balls that nobody hit leave the count as well, so a spent turret holds no targets.
    EXPECT_EQ(referee().maxNumTarget, 0);
    EXPECT_FALSE(find<QdItemUse>(turret).isDo());

    // The state is read from the finished turret before play starts the level again.
    range.set(locationKey::turret, 0, find<TowerController>(turret).ToSaveString());
    play();
    EXPECT_EQ(referee().maxNumTarget, 0) << "restored as spent";
}

TEST_F(Machines, TheRubberTurretsBallsAreTargetsToo) {
    launch();
    range.set(locationKey::turret, range.put("QdTargetTurret_2", {3, 0, 6}), "2~1~5~0~10~10~0~0");
    play();
    // Here the ball itself is awaited, by its component, and not the sound of the shot.
    ASSERT_TRUE(driver->waitUntil([] { return Scenes::findComponents<QdItemDisruption>().size() == 1; }, 2));
    driver->wait(0.3f);
    shoot("QdTargetTurretBullet2");
    EXPECT_EQ(referee().curHitTarget, 1);
    EXPECT_EQ(referee().maxNumTarget, 1);
}

TEST_F(Machines, AnEndlessTurretIsOneLastingTargetAndAPauseDelaysIt) {
    launch();
    // Changes the template that placed turrets are made from, so it has to happen before play.
    Templates::load(content::Catalogue::pathOf(turret))->get<TowerController>()->numBullets = -1;
    range.put(turret, {0, 0, 2});
    play();
    driver->wait(20);
    // However many balls were launched by now, the endless turret still counts as one target.
    EXPECT_EQ(referee().maxNumTarget, 1);

    use(turret);
    const int launched = Audio::timesPlayed("Cannon");
    const std::string paused = find<TowerController>(turret).ToSaveString();
    driver->wait(10);
    // The saved state must not change at all, so the turret's own clock has to stand still as
    // well.
    EXPECT_EQ(find<TowerController>(turret).ToSaveString(), paused);
    use(turret);
    driver->wait(4);
    EXPECT_GT(Audio::timesPlayed("Cannon"), launched);
}

TEST_F(Machines, AHuntingTurretHitsNearItsQuarry) {
    launch();
    range.put(turret, {-6, 0, 10}, {0, 200, 0});
    play();
    TowerController& tower = find<TowerController>(turret);
    // The tower gets its quarry and the test keeps a reference to the same object.
    const SceneObject& quarry = *(tower.Enemy = SceneObject::create("Quarry", Range::at({4, 0, 14})));
    tower.isFindEnemy = true;
    tower.TbulletSpeed = 20;
    ASSERT_TRUE(driver->waitUntil([] { return Audio::timesPlayed("Cannon") == 1; }));
    const Transform& ball = driver->findObject(cannonball).transform();
    EXPECT_TRUE(driver->waitUntil([&] { return distance(ball.position(), quarry.transform().position()) < 1; }, 2));
}

TEST_F(Machines, APopUpTargetFollowsItsCycleWithItsHoles) {
    launch();
    range.set(locationKey::popUpTarget, range.put(popUp, {0, 0, 10}), "2~90~3~4~0~0~0~0~0~0");
    play();
    const QdPopUpTargetController& target = find<QdPopUpTargetController>(popUp);
    const auto angleAt = [&](float seconds) {
        // Waits for a moment on the level's clock, not for a span, so delays from shooting do not
        // shift the later checks.
        driver->waitUntil([&] { return QdTimer::timeCurent >= seconds; });
        return target.angleX;
    };
    EXPECT_EQ(angleAt(1.9f), 0);
    // The board starts to rise at 2 s and takes one second for 90 degrees, so it is halfway at 2.5
    // s.
    EXPECT_NEAR(angleAt(2.5f), 45, 4);
    EXPECT_EQ(angleAt(3.1f), 90);
    shoot(popUp);
    EXPECT_GT(player().curScope, 0);
    const Transform& hole = driver->findObject("Hole").transform();
    EXPECT_EQ(angleAt(8.2f), 0);
    // The hole was made in the upright board and must sink with it when it lies flat.
    EXPECT_LT(hole.position().y, Range::at({0, 0.3f, 0}).y);
    EXPECT_EQ(angleAt(12.3f), 90);
}

TEST_F(Machines, ACarouselCarriesItsTargetsAlsoAfterAHit) {
    launch();
    range.set(locationKey::carousel, range.put(carousel, {0, 0, 10}), "0~0~60");
    // The path names the carousel by id 0, so the carousel has to be put on the range first.
    const std::string head = fmt::format("/Head/{}_ID0", carousel);
    range.set(locationKey::parent, range.put("QdPumpkin_zug_01", {0.3f, 1.25f, 10}), head);
    range.set(locationKey::parent, range.put("QdiTarget01", {0, 2.5f, 10}), head);
    play();
    shoot("QdiTarget01");
    driver->waitUntil([&] { return find<QdiCaruselBehaviour>(carousel).curAngleY >= 180; });

    const Transform& paper = driver->findObject("QdiTarget01").transform();
    // The bullet hole is the paper's one child and must not stop it from turning.
    EXPECT_EQ(paper.childCount(), 1);
    EXPECT_NEAR(paper.euler().y, 180, 1);
    EXPECT_TRUE(
        isNear(driver->findObject("QdPumpkin_zug_01").transform().position(), Range::at({-0.3f, 1.25f, 10}), 0.05f));
    shoot("QdPumpkin_zug_01");
    // Both objects were shot by now, yet one hit target is counted.
    EXPECT_EQ(referee().curHitTarget, 1);
}

TEST_F(Machines, InTheEditorPresetsApplyButNothingRunsOrIsTaken) {
    launch();
    range.rule.isEntranceTicket = range.rule.isLimitTargets = true;
    const std::array machines{turret, "QdTargetTurret_2", popUp, carousel};
    for (int i = 0; i < std::ssize(machines); ++i) range.put(machines[i], {3 * i, 0, 6});
    range.put("SVD", {0, 0, 2});
    // Does by hand what leads to a level, because the game type must be Editor when the scene
    // loads.
    QdGlbOptions::curSaveFile = range.write();
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::Editor;
    QdSceenRetSteck::LoadScene("Terrain01");
    // Long enough for a turret to fire and a pop-up target to rise in a real game.
    driver->wait(15);

    EXPECT_EQ(Audio::timesPlayed("annon"), 0);
    EXPECT_EQ(find<QdPopUpTargetController>(popUp).angleX, 0);
    EXPECT_EQ(find<QdiCaruselBehaviour>(carousel).curAngleY, 0);
    EXPECT_FALSE(QdGlbOptions::isGameOver);
    // No entrance fee was taken although the rule asks for a ticket.
    EXPECT_EQ(QdGlbOptions::currencySum, 200);
    find<QdItemUse>("SVD").DoUsage(&player().object());
    EXPECT_FALSE(find<QdItemDevA>("SVD").isOnSlot);

    for (const char* machine : machines) {
        QdPreset& preset = find<QdPreset>(machine);
        const std::string asPlaced = preset.getPresetAnnotation();
        std::set<std::string> annotations;
        for (std::size_t step = 0; step < preset.presetsList.size(); ++step) {
            // Going back once for each preset must visit them all and end at the first. With three
            // presets, starting at 0, the order is 2, 1, 0.
            preset.usePreset(preset.getPrevPresetNum());
            annotations.insert(preset.getPresetAnnotation());
        }
        EXPECT_EQ(annotations.size(), preset.presetsList.size()) << machine;
        EXPECT_EQ(preset.getPresetAnnotation(), asPlaced) << machine;
    }
}

TEST_F(Machines, ADoorLetsThePlayerThroughOnlyWhileItIsOpen) {
    launch();
    range.put("QdiDoorPlank01", {0, 1.125f, 4});
    play();
    // The closed door stops the player, which walkTo reports by throwing.
    EXPECT_THROW(driver->walkTo(Range::at({0, 0, 6})), DriveFailure);
    // Steps back from the door before using it.
    driver->key(Key::S, 0.4f);
    use("QdiDoorPlank01");
    driver->walkTo(Range::at({0, 0, 6}));
    // The open leaf has swung out of the doorway, so the player aims at where its collider is now.
    driver->aimAt(find<MeshCollider>("Leaf").bounds().center());
    driver->key(Key::E);
    EXPECT_FALSE(find<BoxCollider>("QdiDoorPlank01").isEnabled()) << "not before it has swung shut";
    driver->wait(1);
    EXPECT_THROW(driver->walkTo(Range::at(Vec3{0})), DriveFailure);
}

TEST_F(Machines, ASavedGameContinuesAsItWasLeft) {
    constexpr const char* lamp = "QdiLamp02_sphere";
    // Puts everything that must survive saving into one line, so that both runs can be compared as
    // text. It reads the live scene and may only be called while the level is loaded.
    const auto describeGame = [&] {
        return fmt::format("{} {} {} {} slot {} of {} {} door {} lamp {} turret {}", player().curScope,
                           referee().curHitTarget, referee().maxNumTarget, referee().maxNumBullets,
                           slots().getSelectSlot(), slots().QdPCSlotList.InfoText(0), slots().QdPCSlotList.InfoText(1),
                           find<BoxCollider>("MetalDoor").isEnabled(), find<QdiDoUsageLamp01>(lamp).LighObj->isActive(),
                           find<TowerController>(turret).CurNumBullets);
    };
    const Path notes = scratch.path / "notes";
    inEarlierRun([&] {
        launch();
        range.rule.isLimitShot = range.rule.isLimitTargets = true;
        range.rule.LimitShot = 20;
        range.put(bottle, {3, 0, 14});
        range.put("SVD", {0, 0, 2});
        range.put("MetalDoor", {-2, 1.25f, 4});
        range.put(lamp, {2, 0, 3});
        range.put(carousel, {8, 0, 8});
        range.set(locationKey::turret, range.put(turret, {-8, 0, 8}), "5~0~100~0~9~9~0~0");
        play();
        shoot(bottle);
        // Takes the rifle, opens the door and switches the lamp, so that all three differ from how
        // they were placed.
        for (const char* thing : {"SVD", "MetalDoor", lamp}) use(thing);
        driver->key(Key::Digit2);
        fireAtTheSky();
        driver->wait(9);
        pressStripButton("Save");
        const float angle = find<QdiCaruselBehaviour>(carousel).curAngleY;
        // Written just before the click that saves, so the notes match the saved state. The second
        // half of the test reads them back from this file.
        ASSERT_TRUE(Files::write(notes, fmt::format("{}\n{}\n{}", QdTimer::timeCurent, angle, describeGame())));
        driver->click("Save");
    });

    launch();
    openSavesOfRange();
    driver->click(range.name);
    driver->wait(0.5f);
    std::istringstream noted(Files::read(notes).value());
    float time = 0, angle = 0;
    // Skips the line break after the angle, so that the rest of the stream is exactly the
    // description.
    noted >> time >> angle >> std::ws;
    const float sinceLoad = Scenes::age();
    EXPECT_NEAR(QdTimer::timeCurent, time + sinceLoad, 0.6f);
    // The carousel turns 15 degrees a second, so the tolerance of 9 degrees equals the 0.6 s
    // allowed for the clock.
    EXPECT_NEAR(find<QdiCaruselBehaviour>(carousel).curAngleY, angle + 15 * sinceLoad, 9);
    EXPECT_EQ(describeGame(), std::string(std::istreambuf_iterator<char>(noted), {}));
    // Makes sure that the run really changed things: two equal descriptions of an untouched level
    // would pass the check above.
    EXPECT_THAT(describeGame(), testing::EndsWith("door false lamp false turret 4"));
}

}  // namespace

}  // namespace taltrove
