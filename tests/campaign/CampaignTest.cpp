/*
 * Plays the packaged levels and locations with a bot, to prove that each can be won and that none
 * is won for nothing. A test starts the game, with saved progress where it needs later levels,
 * lets the bot open and finish a game, and reads the outcome from `QdGlbOptions`. Tests that open
 * one game after another return to the start menu in between. The winning runs also check that the
 * rule leaves a person some slack.
 */
#include <gtest/gtest.h>

#include "content/builtin/Recipes.h"
#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "drive/Bot.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/scene/Scenes.h"
#include "location/QdFiles.h"
#include "menus/QdSaveDlg.h"
#include "play/QdMenuManager.h"
#include "play/QdRule.h"
#include "play/QdRuleReferee.h"
#include "support/GameTest.h"

namespace taltrove {
namespace {

class Campaign : public GameTest {
protected:
    // `levelCount` is declared further down but is already set, because member initialisers run
    // before this body. Without levels the loops below would pass without testing anything.
    Campaign() { EXPECT_GT(levelCount, 0) << "the build has packaged no level"; }

    // The settings are written before `start`, so that the game finds them when it starts.
    void startWithAllUnlocked() {
        Settings::setInt("GameLevel", levelCount);
        Settings::setInt("currencySum", 10'000);
        Settings::setInt("isDontAskRateAgain", 1);
        start();
    }

    void backToStartMenu() {
        QdSceenRetSteck::LoadScene("StartMenu");
        driver->settle();
    }

    /// A person misses more often than the bot, and takes longer to find the way.
    static void expectRoomToSpare(const Bot::Record& record, int shotsAllowed) {
        // Allows the bot two thirds of each limit: with 30 shots, 20 pass because 60 <= 60, and 21
        // fail because 63 > 60. A limit that the rule does not set passes, and the score must
        // exceed the price of the ticket, not just equal it.
        const QdRule& rule = *QdGlbOptions::CurRule;
        EXPECT_TRUE(!rule.isLimitShot || 3 * record.shots <= 2 * shotsAllowed) << record.shots << " shots";
        EXPECT_TRUE(!rule.isLimitTime || 3 * record.seconds <= 2 * rule.LimitTime) << record.seconds << " s";
        EXPECT_TRUE(!rule.isEntranceTicket || rule.EntranceTicket < record.score) << record.score << " points";
    }

    const int levelCount = packagedLevelCount();
};

TEST_F(Campaign, IsWonFromTheFirstLevelToTheLastWithRoomToSpare) {
    start();
    Bot{*driver}.openLevel(1);
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(fmt::format("level {}, {}", level, QdGlbOptions::baseLocationFile->name));
        // Read before the bot plays, while the bullets are still unspent.
        const int shotsAllowed = QdRuleReferee::me1->getNumBullets();
        try {
            expectRoomToSpare(Bot{*driver}.win(), shotsAllowed);
            // Winning alone does not move the game on to the next level; the click below does.
            ASSERT_EQ(QdGlbOptions::GameLevel, level);
            if (level < levelCount) driver->click(fmt::format("To level {}", level + 1));
        } catch (const DriveFailure& failure) {
            // Turns the exception into a failure of this test, so that the trace still names the
            // level.
            FAIL() << failure.what();
        }
    }
    EXPECT_FALSE(driver->sees("To level"));
    EXPECT_GT(QdGlbOptions::currencySum, 200);
    EXPECT_EQ(Log::warningCount(), 0);
}

TEST_F(Campaign, LeavingALaterLevelShowsTheFirstWithItsOwnRule) {
    start();
    Bot{*driver}.openLevel(1);
    // A copy, because the current file and its rule change as the levels go by.
    const QdRule firstRule = *QdGlbOptions::baseLocationFile->curRule;
    // Wins levels 1 and 2 here and level 3 after the loop, so that the exit happens two levels
    // past the first.
    for (const int next : {2, 3}) {
        Bot{*driver}.win();
        driver->click(fmt::format("To level {}", next));
    }
    Bot{*driver}.win();
    driver->click("Exit");
    ASSERT_EQ(Scenes::activeName(), "QdSavaSelect");
    const QdRule& shown = *QdGlbOptions::baseLocationFile->curRule;
    EXPECT_EQ(QdGlbOptions::baseLocationFile->name, "Start");
    EXPECT_EQ(shown.LimitTargets, firstRule.LimitTargets);
    EXPECT_EQ(shown.isLimitScope, firstRule.isLimitScope);
    EXPECT_EQ(shown.isLimitShot, firstRule.isLimitShot);
}

TEST_F(Campaign, NoLevelIsWonByCompletingItAtOnce) {
    startWithAllUnlocked();
    for (int level = 1; level <= levelCount; ++level) {
        Bot bot{*driver};
        bot.openLevel(level);
        ASSERT_FALSE(QdGlbOptions::isGameOver) << "level " << level;
        bot.stopGame();
        // The game must be over and lost. Checking only for the missing victory would also pass if
        // it were still running.
        EXPECT_TRUE(QdGlbOptions::isGameOver && !QdGlbOptions::isGameVictory) << "level " << level;
        backToStartMenu();
    }
}

TEST_F(Campaign, NoLevelIsWonByStandingStill) {
    constexpr float patience = 60;  // seconds
    // Few frames make the long wait cheap: a minute takes 600 of them. The option has to be set
    // before the start.
    options.framesPerSecond = 10;
    startWithAllUnlocked();
    for (int level = 1; level <= levelCount; ++level) {
        Bot bot{*driver};
        bot.openLevel(level);
        // A game that ends by itself within the minute is judged as it is; one that still runs is
        // stopped first.
        if (!driver->waitUntil([] { return QdGlbOptions::isGameOver; }, patience)) bot.stopGame();
        EXPECT_FALSE(QdGlbOptions::isGameVictory) << "level " << level;
        backToStartMenu();
    }
}

TEST_F(Campaign, TheSaveThatATicketAsksForHandsThePlayerStraightBackToPlay) {
    startWithAllUnlocked();
    const QdFiles::List& levels = QdFiles::getFileList(QdFilesType::LocationsLVL);
    // Counts the levels that were really tested, so that the test cannot pass by skipping them
    // all.
    int ticketed = 0;
    for (int level = 1; level <= levelCount; ++level) {
        if (builtin::blueprintOf(*levels[level - 1])->goal.ticket == 0) continue;
        ++ticketed;
        Bot{*driver}.openLevel(level);  // and cancels the save dialog that the ticket opens
        EXPECT_FALSE(QdSaveDlg::isSaveDlg) << "level " << level;
        EXPECT_FALSE(QdMenuManager::isMainMenu) << "the strip opens where the player opened it, on level " << level;
        // A captured pointer shows that the player has the view again and not a dialog or menu.
        EXPECT_TRUE(Input::isPointerCaptured()) << "level " << level;
        backToStartMenu();
    }
    EXPECT_GT(ticketed, 0);
}

TEST_F(Campaign, EveryLocationCanBeWon) {
    startWithAllUnlocked();
    for (const auto& location : QdFiles::getFileList(QdFilesType::Locations)) {
        SCOPED_TRACE(location->name);
        Bot bot{*driver};
        bot.openLocation(location->name);
        const int shotsAllowed = QdRuleReferee::me1->getNumBullets();
        expectRoomToSpare(bot.win(), shotsAllowed);
        backToStartMenu();
    }
    EXPECT_EQ(Log::warningCount(), 0);
}

}  // namespace
}  // namespace taltrove
