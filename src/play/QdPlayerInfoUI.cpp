/*
 * Copies the player's score, its last change and the referee's counters into text labels once a
 * frame. Init decides from the current rule which counters are visible, while onFrame only
 * refreshes their text, so Init has to run again when the rule changes. Without a player the
 * labels keep what they last showed.
 */
#include "play/QdPlayerInfoUI.h"

#include <fmt/format.h>

#include "core/QdGlbOptions.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Text.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdRule.h"
#include "play/QdRuleReferee.h"

namespace taltrove {

namespace {

constexpr float changeShownFor = 5;  // seconds, at least
// A change starts large, so that the same points twice over are seen as two hits.
constexpr float freshChangeSize = 76;
constexpr float settledChangeSize = 36;
constexpr float changeSettlesIn = 0.45f;

}  // namespace

void QdPlayerInfoUI::onWake() {
    me1 = this;
}

void QdPlayerInfoUI::onStart() {
    TXT_AddScope->show(false);
    TXT_SubScope->show(false);
    Init();
}

void QdPlayerInfoUI::Init() {
    const QdRule* rule = QdGlbOptions::CurRule.get();
    Img_bullet->setActive(rule && rule->isLimitShot);
    TXT_LimBullet->show(rule && rule->isLimitShot);
    Img_target->setActive(rule && rule->isLimitTargets);
    TXT_LimTarget->show(rule && rule->isLimitTargets);
}

void QdPlayerInfoUI::onFrame() {
    const QdCurPlaeyr* player = QdGlbOptions::CurPlayer.get();
    if (!player) return;
    const QdRule* rule = QdGlbOptions::CurRule.get();
    TXT_curScope->text = rule && rule->isLimitScope ? fmt::format("{} \\ {}", player->curScope, rule->LimitScope)
                                                    : std::to_string(player->curScope);
    showLastChange(*player);
    showCounters();
}

void QdPlayerInfoUI::showCounters() {
    const QdRule* rule = QdGlbOptions::CurRule.get();
    const QdRuleReferee* referee = QdRuleReferee::me1.get();
    if (!rule || !referee) return;
    // Widened to 64 bits, so the subtraction can't overflow an int. With 3 hits needed, 1 made and
    // 5 targets in play the label reads "2/5".
    const std::int64_t hitsNeeded = std::int64_t{rule->LimitTargets} - referee->getHitTarget();
    TXT_LimBullet->text = std::to_string(referee->getNumBullets());
    TXT_LimTarget->text = fmt::format("{}/{}", hitsNeeded, referee->getTargets());
}

void QdPlayerInfoUI::showLastChange(const QdCurPlaeyr& player) {
    const int change = player.lastAddScope;
    const float age = Clock::now() - player.lastTimeAddScope;
    for (Text* text : {TXT_AddScope.get(), TXT_SubScope.get()})
        text->style.size = blend(freshChangeSize, settledChangeSize, smoothProgress(0, changeSettlesIn, age));
    // A zero change leaves the labels alone for the first five seconds, then falls through and
    // hides both. A change that isn't zero is shown whatever its age.
    if (change == 0 && age <= changeShownFor) return;

    TXT_AddScope->show(change > 0);
    TXT_SubScope->show(change < 0);
    (change > 0 ? TXT_AddScope : TXT_SubScope)->text = fmt::format("{:+}", change);
}

}  // namespace taltrove
