/*
 * Shows the limits of a `QdRule` and writes them back, driven by `Limit` entries that tie the
 * widgets of a limit to its fields in the rule. `loadParam` picks the rule before `setForm` fills
 * the widgets; a switch then writes to the rule at once through `followSwitch`, and `getForm`
 * collects the sliders on Ok. In the editor, Cancel and Escape store the form as well, and leaving
 * returns to the editor's interface instead of the previous scene.
 */
#include "editor/QdRuleEditorUI.h"

#include <fmt/format.h>

#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "editor/QdEditorGUI.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "menus/Captions.h"
#include "play/QdRule.h"

namespace taltrove {
namespace {

int wholeValue(const Handle<Slider>& slider) {
    return truncateToInt(slider->value());
}

// Both parts count: `ExitPanel` calls through `me1`, so the flag alone isn't enough.
bool isInEditor() {
    return QdGlbOptions::isEditorMode && QdEditorGUI::me1;
}

}  // namespace

// clang-format off
QdRuleEditorUI::Limit QdRuleEditorUI::scoreLimit() {
    return {TG_isLimitScope, Label_isLimitScope, LimitScopePanel, Sld_LimitScope, TXT_LimitScope,
            IDsInfo::RULE_LABEL_LIMITSCOPE, &QdRule::isLimitScope, &QdRule::LimitScope, 1, 500};
}

// The time has no int field, hence the null member pointer; `setForm` and `getForm` handle
// `LimitTime` on their own. The range of 10 to 2700 seconds reads as 0:10 to 45:00.
QdRuleEditorUI::Limit QdRuleEditorUI::timeLimit() {
    return {TG_isLimitTime, Label_isLimitTime, LimitTimePanel, Sld_LimitTime, TXT_LimitTime,
            IDsInfo::RULE_LABEL_LIMITTIME, &QdRule::isLimitTime, nullptr, 10, 2700};
}

QdRuleEditorUI::Limit QdRuleEditorUI::shotLimit() {
    return {TG_isLimitShot, Label_isLimitShot, LimitShotPanel, Sld_LimitShot, TXT_LimitShot,
            IDsInfo::RULE_LABEL_LIMITSHOT, &QdRule::isLimitShot, &QdRule::LimitShot, 1, 250};
}

QdRuleEditorUI::Limit QdRuleEditorUI::ticket() {
    return {TG_isEntranceTicket, Label_isEntranceTicket, EntranceTicketPanel, Sld_EntranceTicket, TXT_EntranceTicket,
            IDsInfo::RULE_LABEL_TICKET, &QdRule::isEntranceTicket, &QdRule::EntranceTicket, 1, 250};
}

QdRuleEditorUI::Limit QdRuleEditorUI::targetLimit() {
    return {TG_isLimitTargets, Label_isLimitTargets, LimitTargetsPanel, Sld_LimitTargets, TXT_LimitTargets,
            IDsInfo::RULE_LABEL_LIMITTARDETS, &QdRule::isLimitTargets, &QdRule::LimitTargets, 1, 50};
}
// clang-format on

void QdRuleEditorUI::onStart() {
    setCaption(Text_LabelName, IDsInfo::RULE_FORM_TITLE);
    setCaption(Text_BtnOk, IDsUIButton::OK);
    setCaption(Text_BtnCancel, IDsUIButton::CANCEL);
    for (const Limit& limit : limits()) setCaption(limit.label, limit.caption);
    loadParam();
    setForm();
}

void QdRuleEditorUI::onFrame() {
    if (Input::wasPressed(Key::Escape)) onButtomCancle();
}

void QdRuleEditorUI::loadParam() {
    // A rule that is already current is shared, not copied, so switches change it before Ok.
    // Otherwise a new one is filled by `loadCurParam`, and becomes the current rule only on Ok.
    CurRule = QdGlbOptions::CurRule;
    if (CurRule) return;
    CurRule = std::make_shared<QdRule>();
    CurRule->loadCurParam();
}

void QdRuleEditorUI::saveParam() const {
    CurRule->SaveCurParam();
}

void QdRuleEditorUI::setForm() {
    const QdRule& rule = *CurRule;
    for (const Limit& limit : limits()) {
        limit.toggle->setOn(rule.*limit.isOn);
        limit.slider->setRange(limit.minimum, limit.maximum);
        limit.slider->setValue(limit.count ? float(rule.*limit.count) : rule.LimitTime);
        limit.toggle->isInteractive = limit.slider->isInteractive = !rule.isNotChange;
        followSwitch(limit);
    }
    // Ok has no use for a locked rule, nor in the editor, where closing stores the form anyway.
    Btn_Ok->setActive(!rule.isNotChange && !isInEditor());
    onLimitScopeChg();
    onLimitTimeChg();
    onLimitShotChg();
    onEntranceTicketChg();
    onLimitTargetsChg();
}

void QdRuleEditorUI::getForm() {
    QdRule& rule = *CurRule;
    for (const Limit& limit : limits()) {
        rule.*limit.isOn = limit.toggle->isOn();
        if (limit.count) rule.*limit.count = wholeValue(limit.slider);
    }
    // Kept with its fraction, unlike the other limits, which are cut to whole numbers.
    rule.LimitTime = Sld_LimitTime->value();
}

void QdRuleEditorUI::followSwitch(const Limit& limit) {
    if (CurRule) (*CurRule).*limit.isOn = limit.toggle->isOn();
    limit.panel->setActive(limit.toggle->isOn());
}

void QdRuleEditorUI::onLimitScopeChg() {
    TXT_LimitScope->text = std::to_string(wholeValue(Sld_LimitScope));
}

void QdRuleEditorUI::onLimitTimeChg() {
    const int seconds = wholeValue(Sld_LimitTime);
    // A slider at 125.9 is cut to 125 seconds and shown as 2:05; without the padding it would read
    // 2:5.
    TXT_LimitTime->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void QdRuleEditorUI::onLimitShotChg() {
    TXT_LimitShot->text = std::to_string(wholeValue(Sld_LimitShot));
}

void QdRuleEditorUI::onEntranceTicketChg() {
    TXT_EntranceTicket->text = std::to_string(wholeValue(Sld_EntranceTicket)) + QdGlbOptions::currencyChar;
}

void QdRuleEditorUI::onLimitTargetsChg() {
    TXT_LimitTargets->text = std::to_string(wholeValue(Sld_LimitTargets));
}

void QdRuleEditorUI::onButtomOk() {
    if (CurRule && !CurRule->isNotChange) {
        // Must come first, so that the rule that is published and saved holds the sliders' values.
        getForm();
        QdGlbOptions::CurRule = CurRule;
        saveParam();
    }
    ExitPanel();
}

void QdRuleEditorUI::onButtomCancle() {
    if (isInEditor()) return onButtomOk();
    ExitPanel();
}

void QdRuleEditorUI::ExitPanel() {
    if (isInEditor()) return QdEditorGUI::me1->onRulesBtnExit();
    QdSceenRetSteck::LoadReturn();
}

}  // namespace taltrove
