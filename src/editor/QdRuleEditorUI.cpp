#include "editor/QdRuleEditorUI.h"

#include <fmt/format.h>

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "core/QdSceenRetSteck.h"
#include "editor/QdEditorGUI.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "play/QdRule.h"

namespace taltrove {
namespace {

using Limit = QdRuleEditorUI::Limit;

struct LimitField {
    IDsInfo label;
    bool QdRule::*isOn;
    int QdRule::*count;  // none for the time, which is a float
    float minimum, maximum;
};

constexpr LimitField fields[QdRuleEditorUI::limitCount] = {
    {IDsInfo::RULE_LABEL_LIMITSCOPE, &QdRule::isLimitScope, &QdRule::LimitScope, 1, 500},
    {IDsInfo::RULE_LABEL_LIMITTIME, &QdRule::isLimitTime, nullptr, 10, 2700},
    {IDsInfo::RULE_LABEL_LIMITSHOT, &QdRule::isLimitShot, &QdRule::LimitShot, 1, 250},
    {IDsInfo::RULE_LABEL_TICKET, &QdRule::isEntranceTicket, &QdRule::EntranceTicket, 1, 250},
    {IDsInfo::RULE_LABEL_LIMITTARDETS, &QdRule::isLimitTargets, &QdRule::LimitTargets, 1, 50},
};

std::string valueText(Limit limit, int value) {
    if (limit == Limit::LimitTime) return fmt::format("{}:{:02}", value / 60, value % 60);
    return std::to_string(value) + (limit == Limit::EntranceTicket ? QdGlbOptions::currencyChar : "");
}

bool isInEditor() {
    return QdGlbOptions::isEditorMode && QdEditorGUI::me1;
}

}  // namespace

void QdRuleEditorUI::onStart() {
    Text_LabelName->text = QdLocale::getInfoString(IDsInfo::RULE_FORM_TITLE);
    Text_BtnOk->text = QdLocale::getUIButtonString(IDsUIButton::OK);
    // In the editor that button keeps the changes, and "Cancel" would promise the opposite.
    Text_BtnCancel->text = QdLocale::getUIButtonString(isInEditor() ? IDsUIButton::BACK : IDsUIButton::CANCEL);
    for (int limit = 0; limit < limitCount; ++limit) rows[limit].label->text = QdLocale::getInfoString(fields[limit].label);
    loadParam();
    setForm();
}

void QdRuleEditorUI::onFrame() {
    if (Input::wasPressed(Key::Escape)) onButtomCancle();
}

void QdRuleEditorUI::loadParam() {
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
    for (int limit = 0; limit < limitCount; ++limit) {
        const LimitField& field = fields[limit];
        const LimitRow& row = rows[limit];
        row.toggle->setOn(rule.*field.isOn);
        row.slider->setRange(field.minimum, field.maximum);
        row.slider->setValue(field.count ? float(rule.*field.count) : rule.LimitTime);
        row.toggle->isInteractive = row.slider->isInteractive = !rule.isNotChange;
        onSwitchChg(Limit(limit));
        onValueChg(Limit(limit));
    }
    Btn_Ok->setActive(!rule.isNotChange && !isInEditor());
}

void QdRuleEditorUI::getForm() const {
    QdRule& rule = *CurRule;
    for (int limit = 0; limit < limitCount; ++limit) {
        const LimitField& field = fields[limit];
        rule.*field.isOn = rows[limit].toggle->isOn();
        if (field.count) rule.*field.count = int(rows[limit].slider->value());
    }
    rule.LimitTime = rows[LimitTime].slider->value();
}

void QdRuleEditorUI::onSwitchChg(Limit limit) {
    const bool isOn = rows[limit].toggle->isOn();
    if (CurRule) (*CurRule).*fields[limit].isOn = isOn;
    rows[limit].panel->setActive(isOn);
}

void QdRuleEditorUI::onValueChg(Limit limit) {
    rows[limit].value->text = valueText(limit, int(rows[limit].slider->value()));
}

void QdRuleEditorUI::onButtomOk() {
    if (CurRule && !CurRule->isNotChange) {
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
