/*
 * Fills and shows the dialog that ends a game. The outcome is read from the global options, so it
 * must be set there before setGameOver is called. That call gathers score and time, picks the
 * wording for victory or defeat, and decides which buttons appear. The button handlers then leave
 * the scene, reload it or go on to the next level, which setGameOver has already looked up.
 */
#include "play/QdGameOver.h"

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "core/QdSceenRetSteck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "location/QdFile.h"
#include "location/QdFiles.h"
#include "menus/QdSaveSelectUI.h"
#include "play/PlaySound.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"
#include "play/QdRule.h"
#include "play/QdRuleReferee.h"
#include "play/QdTimer.h"

namespace taltrove {

using Game = QdGlbOptions;

namespace {

std::string describeVictory(int score, int minutes, int seconds) {
    const IDsInfo text =
        Game::isGameVictoryChgLvl ? IDsInfo::INF_GAME_OVER_TEXT_VIC_LevelUp : IDsInfo::INF_GAME_OVER_TEXT_VIC;
    // Both texts receive the same arguments in the same order, so their placeholders have to agree
    // on it.
    return QdLocale::format(text, score, minutes, seconds, Game::currencySumLastAdd, Game::currencyChar,
                            Game::currencySum, Game::GameLevel);
}

std::optional<IDsInfo> defeatText(QdGameOverType reason) {
    switch (reason) {
        case QdGameOverType::TimeOut: return IDsInfo::INF_GAME_OVER_TEXT_LOS_TimeOut;
        case QdGameOverType::NoBullit: return IDsInfo::INF_GAME_OVER_TEXT_LOS_NoBullet;
        case QdGameOverType::maxTargets: return IDsInfo::INF_GAME_OVER_TEXT_LOS_maxTarget;
        case QdGameOverType::manualStop: return IDsInfo::INF_GAME_OVER_TEXT_LOS_ManualStop;
        // A reason without a text of its own leaves the dialog's description empty.
        default: return std::nullopt;
    }
}

std::string describeDefeat(int score, int minutes, int seconds) {
    const std::optional<IDsInfo> text = defeatText(Game::GameOverType);
    if (!text || !Game::CurRule) return {};
    const QdRule& rule = *Game::CurRule;
    const int leastScore = rule.isLimitScope ? rule.LimitScope : 0;
    // A score of 120 against a required 200 gives -80. With no required score the margin is the
    // score itself. The subtraction is done in double to avoid overflow.
    const int margin = truncateToInt(static_cast<double>(score) - leastScore);
    const int hits = QdRuleReferee::me1 ? QdRuleReferee::me1->getHitTarget() : 0;
    return QdLocale::format(*text, margin, score, leastScore, minutes, seconds, hits,
                            rule.isLimitTargets ? rule.LimitTargets : 0);
}

/// The level after the player's, from the list of the one just won; none while it is locked.
std::shared_ptr<QdFile> findNextLevel() {
    // The base location takes precedence; the current save stands in only when there is none. Its
    // type and subtype select the list to search.
    const QdFile* played = Game::baseLocationFile ? Game::baseLocationFile.get() : Game::curSaveFile.get();
    if (!played) return nullptr;
    QdFiles levels(played->type, played->SubType);
    // The list has to be loaded before it can be searched.
    levels.load();
    std::shared_ptr<QdFile> next = levels.getNextLvl(Game::GameLevel);
    return next && next->isMayUse ? next : nullptr;
}

}  // namespace

void QdGameOver::onStart() {
    // Registers the dialog with the menu manager, and hides it until the game ends.
    QdMenuManager::GameOverDlg = this;
    DlgCanvas->show(false);
    TXT_BtnOk->text = QdLocale::getUIButtonString(IDsUIButton::EXIT);
    TXT_BtnRepiat->text = QdLocale::getUIButtonString(IDsUIButton::REPEAT);
}

void QdGameOver::setGameOver() {
    // Only the first call has an effect, so a later one cannot replace the result on show.
    if (std::exchange(isSetGameOver, true)) return;
    const bool isVictory = Game::isGameVictory;
    const int score = Game::CurPlayer ? Game::CurPlayer->curScope : 0;
    const int minutes = QdTimer::getMinuts();
    // The minutes are read first because the seconds are worked out with them.
    const int seconds = QdTimer::getSecunds(minutes);

    TXT_Title->text = QdLocale::getInfoString(IDsInfo::INF_GAME_OVER_TITLE);
    TXT_Result->text =
        QdLocale::getInfoString(isVictory ? IDsInfo::INF_GAME_OVER_RESULT_VIC : IDsInfo::INF_GAME_OVER_RESULT_LOS);
    TXT_Result->style.color = isVictory ? theme::success : theme::danger;
    // The two functions share one signature, which lets the outcome choose between them.
    TXT_Text->text = (isVictory ? describeVictory : describeDefeat)(score, minutes, seconds);

    // A victory that did not raise the level offers no next one. Assigning null here also hides
    // the button below.
    nextFile = isVictory && Game::isGameVictoryChgLvl ? findNextLevel() : nullptr;
    if (nextFile) TXT_NextGame->text = QdLocale::format(IDsUIButton::TXT_GAME_OVER_NEXT_Level, Game::GameLevel + 1);
    Btn_NextGame->show(nextFile != nullptr);
    // Repeating is offered only after a defeat.
    Btn_Repiat->show(!isVictory);
    DlgCanvas->show(true);
    playSound(object(), isVictory ? victorySound : defeatSound);
}

void QdGameOver::onBtnOk() {
    QdSceenRetSteck::LoadReturn();
}

void QdGameOver::onBtnRepiat() {
    QdSceenRetSteck::ReLoadScene();
}

void QdGameOver::onBtnNextLevel() {
    // Empty unless setGameOver found an unlocked level.
    if (!nextFile) return;
    // The save for the new level is made before the scene is loaded.
    QdSaveSelectUI::MakeGameSave(nextFile);
    QdSceenRetSteck::LoadScene(Game::curTerrainName, false);
}

}  // namespace taltrove
