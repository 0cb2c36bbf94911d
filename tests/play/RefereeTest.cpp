/*
 * Plays levels to their end and checks what ended them, which text is shown and what happens to
 * the money. Rules and objects are gathered in `range` first and take effect with the next
 * `play()` or `write()`, so a test sets them up before that call. Balances are read back from the
 * settings file, where 200 stands in as long as nothing is stored; the expected sums therefore
 * start from 200.
 */
#include "play/RangeTest.h"

#include <fmt/format.h>

#include "core/QdSceenRetSteck.h"
#include "play/QdTimer.h"

namespace taltrove {
namespace {

class Referee : public RangeTest {
protected:
    // The flag and the number are separate fields, so both are set here. They stay set for later
    // `play()` calls of the same test, because `range` lives as long as the test does.
    void limitTargets(int count) {
        range.rule.isLimitTargets = true;
        range.rule.LimitTargets = count;
    }
    void limitShots(int count) {
        range.rule.isLimitShot = true;
        range.rule.LimitShot = count;
    }
    void demandScore(int points) {
        range.rule.isLimitScope = true;
        range.rule.LimitScope = points;
    }
    void demandTicket(int price) {
        range.rule.isEntranceTicket = true;
        range.rule.EntranceTicket = price;
    }
};

TEST_F(Referee, AWonLevelPaysAndLeadsToTheNext) {
    launch();
    limitTargets(2);
    range.put(bottle, {-1, 0, 12});
    range.put(bottle, {2, 0, 16});
    range.write();
    // Copied after the rule and the bottles are in place, so the second level has them too and
    // differs in name and number alone.
    Range second = range;
    second.name = "Second";
    second.level = 2;
    second.write();

    openSavesOfRange();
    driver->click("New");
    driver->expect("2/2");
    shoot(bottle);
    const int firstHit = player().curScope;
    EXPECT_GT(firstHit, 0);
    driver->expect(fmt::format("+{}", firstHit));
    driver->expect("1/1");
    // The first bottle has burst, so the same name now finds the second one.
    shoot(bottle);

    const int score = player().curScope;
    EXPECT_EQ(Audio::timesPlayed("Shot PM"), 2);
    EXPECT_EQ(Audio::timesPlayed("Burst glass"), 2);
    driver->expect("VICTORY");
    driver->expect(fmt::format("Score:{}\n Time:0:{:02}", score, QdTimer::getSecunds(0)));
    EXPECT_EQ(storedCurrency(), 200 + score);
    EXPECT_EQ(Settings::getInt("GameLevel"), 1);

    driver->click("To level 2");
    EXPECT_EQ(QdGlbOptions::curSaveName, "Second");
    // A clock carried over from the first level could pass this limit; the new level has to start
    // its own time and score.
    EXPECT_LT(QdTimer::timeCurent, 1.5f);
    EXPECT_EQ(player().curScope, 0);
    driver->expect("2/2");
}

TEST_F(Referee, ALockedLevelIsNotOffered) {
    launch();
    Range locked;
    locked.name = "Locked";
    locked.level = 5;
    locked.write();
    limitTargets(1);
    range.put(bottle, {0, 0, 10});
    play();
    shoot(bottle);
    // Winning raises the reached level to 1, which is still short of the 5 that the other level
    // carries, so no button may lead there.
    driver->expect("New Level:1");
    EXPECT_FALSE(driver->sees("To level"));
}

TEST_F(Referee, EachEndHasItsOwnTextAndADefeatPaysNothing) {
    launch();
    demandScore(100);
    range.put(bottle, {0, 0, 10});

    play();
    pressStripButton("Exit Lacation");
    driver->click("Complete");
    driver->expect("Stopped by the user.");

    // One bottle cannot give three hits. The shot that bursts it is also the last one allowed, and
    // the missing targets are what the text names.
    limitTargets(3);
    limitShots(1);
    play();
    shoot(bottle);
    driver->expect("Out of targets.");

    driver->click("Repeat");
    fireAtTheSky();
    EXPECT_FALSE(QdGlbOptions::isGameOver) << "the last bullet is still flying";
    // Gives the bullet time to finish its flight; the game waits for it before it declares the
    // cartridges spent.
    driver->wait(2);
    driver->expect("Out of cartridges.");

    range.rule.isLimitTime = true;
    play();
    driver->expect("0:09");
    driver->wait(range.rule.LimitTime);
    driver->expect("Time is up.");
    driver->expect("DEFEAT");
    // Four defeats have gone by, one of them after a hit, and the balance is still the one from
    // the start.
    EXPECT_EQ(storedCurrency(), 200);
}

TEST_F(Referee, ABulletThatLandsAfterTheEndChangesNothing) {
    launch();
    range.rule.isLimitTime = true;
    limitTargets(1);
    range.put(bottle, {0, 0, 40});
    play();
    SceneObject& target = driver->findObject(bottle);
    // The object is destroyed when it bursts, after which the plain reference must not be used.
    // The handle can still be asked and then yields false.
    const Handle<SceneObject> burst = target;
    driver->aimAt(target);
    // Fires with less than 0.1 s left on the clock: the bullet needs longer than that for 40 m, so
    // it leaves before the end and lands after it.
    driver->waitUntil([&] { return QdTimer::timeCurent > range.rule.LimitTime - 0.1f; }, 2 * range.rule.LimitTime);
    driver->down(Key::MouseLeft);
    driver->frame();
    driver->up(Key::MouseLeft);
    driver->frame();
    ASSERT_FALSE(QdGlbOptions::isGameOver);
    driver->wait(1);

    EXPECT_EQ(QdGlbOptions::GameOverType, QdGameOverType::TimeOut);
    EXPECT_FALSE(burst) << "the bullet has landed, after the end";
    EXPECT_EQ(player().curScope, 0);
    EXPECT_EQ(referee().getHitTarget(), 0);
    EXPECT_EQ(referee().getTargets(), 1);
    driver->expect("DEFEAT");
    driver->expect("1/1");
}

TEST_F(Referee, RoundsThatAreLostLeaveTheShotCount) {
    launch();
    limitShots(10);
    range.put("PM_Mag", {0, 0, 2});
    play();
    QdItemDevA& pistol = *slots().getSelectDevice();
    pistol.MaxNumShell = 3;
    // The 10 rounds allowed plus 8 in the magazine on the ground. The pistol starts with 8 loaded
    // and 2 in reserve, so a reserve of 3 has room for one more: 10 + 1 = 11 after the pick-up.
    EXPECT_EQ(referee().maxNumBullets, 18);

    use("PM_Mag");
    EXPECT_EQ(referee().maxNumBullets, 11) << "only one round of the magazine fitted";
    fireAtTheSky();
    EXPECT_EQ(referee().getNumBulletsToSave(), 10);
    driver->key(Key::R);
    driver->wait(2);
    // One shot left 7 loaded and 3 in reserve. Reloading gives up the 7 and loads the 3, so 3 are
    // all that can still be fired.
    EXPECT_EQ(referee().maxNumBullets, 3);
    for (int shot = 0; shot < 3; ++shot) fireAtTheSky();
    driver->wait(2);
    EXPECT_EQ(QdGlbOptions::GameOverType, QdGameOverType::NoBullit);
}

TEST_F(Referee, TwoEndsAtOncePayOnce) {
    launch();
    range.rule.isLimitTime = true;
    play();
    player().addScope(7);
    referee().stopManualUser();
    referee().stopForTimeOut();
    referee().stopGame();
    EXPECT_EQ(QdGlbOptions::GameOverType, QdGameOverType::manualStop);
    // The first call settles the result and pays the 7 points; paying again for either later call
    // would give 214 or more.
    EXPECT_EQ(storedCurrency(), 207);
}

TEST_F(Referee, ATicketIsChargedOnceAndItsSavePaysOnce) {
    launch();
    demandTicket(50);
    limitTargets(1);
    range.put(bottle, {0, 0, 15});
    play();
    EXPECT_EQ(storedCurrency(), 150);
    driver->click("Save");

    int award = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        QdSceenRetSteck::ReLoadScene();
        driver->wait(1);
        shoot(bottle);
        driver->expect("VICTORY");
        award = player().curScope;
        // The second pass replays the same save. Its win must not be added to the first one, nor
        // the fare of 50 taken again.
        EXPECT_EQ(storedCurrency(), 150 + award);
    }
    EXPECT_GT(award, 0);
}

TEST_F(Referee, WithoutTheFareNothingIsChargedOrPlayable) {
    launch();
    // One more than the 200 the player starts with.
    demandTicket(201);
    limitTargets(1);  // with no targets, a running game would end at once
    play();
    driver->key(Key::MouseLeft);
    driver->wait(1);
    driver->expect("Insufficient funds");
    EXPECT_FALSE(QdGlbOptions::isGameOver);
    EXPECT_EQ(Audio::timesPlayed("Shot"), 0);
    driver->click("Ok");
    EXPECT_EQ(Scenes::activeName(), "StartMenu");

    // A negative price must not turn into a gift, which would leave 230.
    demandTicket(-30);
    play();
    EXPECT_EQ(storedCurrency(), 200);
}

}  // namespace

}  // namespace taltrove
