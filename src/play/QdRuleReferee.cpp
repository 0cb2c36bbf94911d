/*
 * Runs a game from entry to verdict. StartGame resets the shared game state and, for a new game,
 * sets the shot budget and charges the ticket; onFrame then watches the counters that targets and
 * bullets change. An end found there, a timeout or a manual stop passes through stopFor into
 * stopGame, which acts once until the next start. isStop guards the ending, while isGameOver stops
 * the counting.
 */
#include "play/QdRuleReferee.h"

#include <algorithm>

#include "core/QdLocale.h"
#include "core/QdSceenRetSteck.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/scene/Scenes.h"
#include "location/QdFile.h"
#include "play/PickupUsage.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemBullet.h"
#include "play/QdItemDevA.h"
#include "play/QdMenuManager.h"
#include "play/QdPCSlots.h"
#include "play/QdPlayerInfoUI.h"
#include "play/QdRule.h"
#include "play/QdTimer.h"

namespace taltrove {

using Game = QdGlbOptions;

namespace {

std::string startIdKey(int number) {
    return fmt::format("StartID_{}_{}", Game::curSaveFile ? Game::curSaveFile->getFullFileName() : "", number);
}

/// The key that holds the identifier, or else the first free one.
std::string findStartIdKey(const std::string& id) {
    for (int number = 1;; ++number) {
        // Identifiers fill the keys from 1 without gaps. With A and B stored, B finds key 2 and C
        // gets the free key 3; a key emptied in the middle would end the search early.
        const std::string stored = Settings::getString(startIdKey(number));
        if (stored.empty() || stored == id) return startIdKey(number);
    }
}

/// All that the guns and the pickups within the player's reach can fire.
int countRounds(std::vector<QdItemDevA*> guns) {
    for (QdItemDevA* device : Scenes::findComponents<QdItemDevA>())
        if (device->takesAmmunition()) guns.push_back(device);

    double rounds = 0;
    for (const QdItemDevA* gun : guns) rounds += gun->countRounds();
    for (const QdiItemUsageLoadsTake* pickup : Scenes::findComponents<QdiItemUsageLoadsTake>()) {
        const auto gun = std::ranges::find(guns, pickup->TypeLoad, &QdItemDevA::TypeLoad);
        // A pickup counts as one magazine of the first gun with its calibre, and as nothing when
        // no gun takes it.
        if (gun != guns.end()) rounds += (*gun)->NumShellInMagazine;
    }
    return truncateToInt(rounds);
}

QdGameLoseType findDefeat(const QdRule& rule, int score, int targetsHit) {
    // A score limit decides alone, and the target limit is then not looked at. With a limit of
    // 250, 249 points lose and 250 win.
    if (rule.isLimitScope) return score < rule.LimitScope ? QdGameLoseType::NoScope : QdGameLoseType::None;
    if (score < 0) return QdGameLoseType::NoScope;
    return rule.isLimitTargets && targetsHit < rule.LimitTargets ? QdGameLoseType::NoTargets : QdGameLoseType::None;
}

void raiseLevel() {
    const QdFile* level = Game::baseLocationFile.get();
    // The level only goes up here: winning a location of the same or a lower level changes
    // nothing.
    if (!level || level->SubType != QdFileSubCateogory::Dft || level->GameLevel <= Game::GameLevel) return;
    Game::GameLevel = level->GameLevel;
    Game::isGameVictoryChgLvl = true;
}

void payAward(const QdRule& rule, int score) {
    if (QdRuleReferee::isStartIDExist(rule.startID)) return Log::info("startID: '{}' already exist.", rule.startID);
    Game::currencySumLastAdd = truncateToInt(static_cast<double>(score) * rule.costScope);
    Game::currencySum = truncateToInt(static_cast<double>(Game::currencySum) + Game::currencySumLastAdd);
    QdRuleReferee::SaveStartID(rule.startID);
}

}  // namespace

void QdRuleReferee::onWake() {
    me1 = this;
}

void QdRuleReferee::onStart() {
    StartGame();
}

void QdRuleReferee::StartGame() {
    QdMenuManager::isZoom = false;
    Game::isGameOver = false;
    Game::currencySumLastAdd = 0;
    Game::GameOverType = QdGameOverType::None;
    if (Game::isEditorGame() || QdMenuManager::isLoadFailed) return;

    // Must come before chargeTicket, which sets isStop again when the player can't pay.
    isStop = false;
    // A loaded game keeps its hit count, and further down it skips the shot budget and the ticket,
    // which belong to a new game.
    if (Game::isNewGame) curHitTarget = 0;
    if (!Game::CurRule) return;
    const QdRule& rule = *Game::CurRule;
    if (QdTimer::me1) QdTimer::me1->setTimeLimit(rule.isLimitTime ? rule.LimitTime : -1);
    if (Game::isNewGame && rule.isLimitShot) setShotBudget(rule.LimitShot);
    // A negative price would add currency instead of taking it.
    if (Game::isNewGame && rule.isEntranceTicket) chargeTicket(std::max(rule.EntranceTicket, 0));
    if (QdPlayerInfoUI::me1) QdPlayerInfoUI::me1->Init();
}

void QdRuleReferee::setShotBudget(int shots) {
    QdPCSlots* slots = Game::CurPlayer ? Game::CurPlayer->m_Slots.get() : nullptr;
    // The guns are trimmed first, so that the count after it sees only the rounds left to them.
    if (slots) slots->setShotsLimit(shots);
    maxNumBullets = countRounds(slots ? slots->getQdItemDevAList(true, true) : std::vector<QdItemDevA*>{});
}

void QdRuleReferee::chargeTicket(int price) {
    if (Game::currencySum < price) return refuseEntry(price);
    Game::currencySum -= price;
    Settings::setInt(Game::SVID_CURRENSYSUM, Game::currencySum);
    Settings::save();
    isNeadSave = true;
}

void QdRuleReferee::refuseEntry(int price) {
    // With isStop set but isGameOver still false, later calls to stopFor return at once, so a
    // refused entry gets no verdict and no award.
    isStop = true;
    QdMenuManager::isMainMenuButton = false;
    if (QdMenuManager::me1) QdMenuManager::me1->setActiveControl(false);
    QdMsg::msgBox(QdLocale::format(IDsInfo::INF_NOT_ENOUUGHT_CURRENCY, Game::currencySum, Game::currencyChar, price,
                                   Game::currencyChar),
                  QdMsg::TypeDialog::Ok, ExitRuleCallBack);
}

void QdRuleReferee::ExitRuleCallBack(QdMsg::TypeButtonAnswer) {
    QdSceenRetSteck::LoadReturn();
}

void QdRuleReferee::onFrame() {
    if (std::exchange(isNeadSave, false) && QdMenuManager::me1)
        QdMenuManager::me1->ShowPanel(QdMenuManager::ShowMainPanelType::SaveDialog, false);
    if (!Game::CurRule) return;

    const QdRule& rule = *Game::CurRule;
    // When targets and bullets run out in the same frame, the target reason wins, as stopFor keeps
    // the first.
    if (rule.isLimitTargets && (maxNumTarget <= 0 || curHitTarget >= rule.LimitTargets))
        stopFor(QdGameOverType::maxTargets);
    if (rule.isLimitShot && maxNumBullets <= 0) stopFor(QdGameOverType::NoBullit);
}

void QdRuleReferee::stopManualUser() {
    stopFor(QdGameOverType::manualStop);
}

void QdRuleReferee::stopForTimeOut() {
    if (Game::CurRule && Game::CurRule->isLimitTime) stopFor(QdGameOverType::TimeOut);
}

void QdRuleReferee::stopFor(QdGameOverType reason) {
    if (isStop) return;
    Game::GameOverType = reason;
    stopGame();
}

void QdRuleReferee::stopGame() {
    if (std::exchange(isStop, true)) return;
    // No rule means no limits, and then a score of 0 or more is a victory.
    const QdRule rule = Game::CurRule ? *Game::CurRule : QdRule{};
    const int score = Game::CurPlayer ? Game::CurPlayer->curScope : 0;
    Game::isGameOver = true;
    Game::isGameVictoryChgLvl = false;
    Game::GameLoseType = findDefeat(rule, score, curHitTarget);
    Game::isGameVictory = Game::GameLoseType == QdGameLoseType::None;
    if (!Game::isGameVictory) return;

    // Level and award come before SaveGame, so that it runs with both updated.
    raiseLevel();
    payAward(rule, score);
    Game::SaveGame();
}

void QdRuleReferee::addHitTarget() {
    if (isCounting()) ++curHitTarget;
}

void QdRuleReferee::OnDestroyTarget() {
    if (isCounting()) --maxNumTarget;
}

void QdRuleReferee::discardRounds(int rounds) {
    // Stops at 0: 3 left and 5 written off give 5 - 5, while 10 left give 10 - 5.
    if (isCounting() && Game::CurRule && Game::CurRule->isLimitShot)
        maxNumBullets = std::max(maxNumBullets, rounds) - rounds;
}

int QdRuleReferee::getNumBulletsToSave() const {
    const auto inFlight = static_cast<int>(Scenes::findComponents<QdItemBullet>().size());
    return std::max(maxNumBullets, inFlight) - inFlight;
}

bool QdRuleReferee::isStartIDExist(const std::string& id) {
    // For an unknown identifier the key found is free and reads as empty, which an empty
    // identifier would match; hence the first test.
    return !id.empty() && Settings::getString(findStartIdKey(id)) == id;
}

void QdRuleReferee::SaveStartID(const std::string& id) {
    if (!id.empty()) Settings::setString(findStartIdKey(id), id);
}

}  // namespace taltrove
