#pragma once

#include <string>

#include "core/QdGlbOptions.h"
#include "core/QdMsg.h"
#include "engine/scene/Component.h"

namespace taltrove {

/// Watches one game under the current rule: starts it, counts targets and bullets, ends it and pays the award.
/// In the editor it does nothing.
class QdRuleReferee : public Component {
public:
    /// After the scene controller, which loads the location.
    static constexpr int order = stepOrder::sceneController + 1;
    static inline Handle<QdRuleReferee> me1;

    int curHitTarget = 0;
    int maxNumTarget = 0;     ///< Targets in play.
    int maxNumBullets = 0;    ///< Under a shot limit: rounds that can still be fired or are in flight.
    bool isNeadSave = false;  ///< A ticket was just paid; the next frame offers to save the game.
    bool isStop = true;       ///< The game is over, or has not begun.

    void StartGame();
    /// Decides victory or defeat, and pays. Acts once in a game.
    void stopGame();
    void stopManualUser();
    void stopForTimeOut();

    void addTarget(int num) { maxNumTarget += num; }
    // Once the game is over these change nothing, so that a bullet still in flight, or a target that falls, leaves
    // the result and the counts on screen as they were decided.
    void addHitTarget();
    void OnDestroyTarget();
    void UseBullet() { discardRounds(1); }
    /// Writes off rounds that will never be fired, so that a shot-limited game still comes to its end.
    void discardRounds(int rounds);
    /// False once the game is over: from then on nothing scores.
    static bool isCounting() { return !QdGlbOptions::isGameOver; }

    int getHitTarget() const { return curHitTarget; }
    int getTargets() const { return maxNumTarget; }
    int getNumBullets() const { return maxNumBullets; }
    /// Without the bullets in flight, which a saved game does not hold.
    int getNumBulletsToSave() const;
    void setHitTarget(int count) { curHitTarget = count; }
    void setNumBullets(int count) { maxNumBullets = count; }

    /// Whether a victory with that start identifier has been paid for the current save file.
    static bool isStartIDExist(const std::string& id);
    static void SaveStartID(const std::string& id);
    static void ExitRuleCallBack(QdMsg::TypeButtonAnswer answer);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    void setShotBudget(int shots);
    void chargeTicket(int price);
    void refuseEntry(int price);
    void stopFor(QdGameOverType reason);
};

}  // namespace taltrove
