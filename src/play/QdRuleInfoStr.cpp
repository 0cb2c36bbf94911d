/*
 * Fills the icons and labels of a row from a rule, with one showLimit call per limit.
 */
#include "play/QdRuleInfoStr.h"

#include "engine/ui/Text.h"
#include "play/QdRule.h"

namespace taltrove {
namespace {

void showLimit(const Handle<SceneObject>& icon, const Handle<Text>& label, bool isLimited, std::string value) {
    // Icon and label are each optional, so a row may leave either out.
    if (icon) icon->setActive(isLimited);
    if (!label) return;
    label->show(isLimited);
    label->text = std::move(value);
}

}  // namespace

void QdRuleInfoStr::setRule(std::shared_ptr<QdRule> newRule) {
    curRule = std::move(newRule);
    // A default rule has its limits switched off, so a null pointer hides the whole row without a
    // branch of its own.
    const QdRule rule = curRule ? *curRule : QdRule{};
    showLimit(Img_Scope, TXT_LimScope, rule.isLimitScope, std::to_string(rule.LimitScope));
    showLimit(Img_Time, TXT_LimTime, rule.isLimitTime, rule.getLimitTimeStr());
    showLimit(Img_bullet, TXT_LimBullet, rule.isLimitShot, std::to_string(rule.LimitShot));
    showLimit(Img_Tiket, TXT_SumTiket, rule.isEntranceTicket, rule.getEntranceTicketStr());
    showLimit(Img_target, TXT_LimTarget, rule.isLimitTargets, std::to_string(rule.LimitTargets));
}

}  // namespace taltrove
