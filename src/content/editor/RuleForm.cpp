/*
 * Builds the dialog for the rules of a game, in which each limit is a line with a switch and a
 * slider. The lines come from a table of member pointers, so one function builds them all and
 * another limit needs only another entry and its methods in the form. The form is created before
 * the widgets, which bind their callbacks to it and hand it their handles.
 */
#include "content/editor/EditorForms.h"
#include "content/kit/Widgets.h"
#include "editor/QdRuleEditorUI.h"
#include "texts/Words.h"

namespace taltrove::content {
namespace {

using Form = QdRuleEditorUI;

// The strings and member pointers that tell one limit from another; step is the slider's increment
// and is 1 unless an entry sets it, as the time limit does with 5.
struct LimitLine {
    const char* name;
    Form::Limit (Form::*limit)();
    void (Form::*onSwitch)();
    void (Form::*onSlide)();
    float step = 1;
};

constexpr LimitLine lines[] = {
    {"LimitScope", &Form::scoreLimit, &Form::onIsLimitScopeChg, &Form::onLimitScopeChg},
    {"LimitTime", &Form::timeLimit, &Form::onIsLimitTimeChg, &Form::onLimitTimeChg, 5},
    {"LimitShot", &Form::shotLimit, &Form::onIsLimitShotChg, &Form::onLimitShotChg},
    {"EntranceTicket", &Form::ticket, &Form::onIsEntranceTicketChg, &Form::onEntranceTicketChg},
    {"LimitTargets", &Form::targetLimit, &Form::onIsLimitTargetsChg, &Form::onLimitTargetsChg},
};

void addLimit(Widget& parent, Form& form, const LimitLine& line) {
    const std::string name = line.name;
    // A bundle that leads to the form's own members for this limit. It is const, yet assigning
    // through it stores the widgets in the form.
    const Form::Limit limit = (form.*line.limit)();
    Widget& band = kit::row(parent, {.width = fill, .height = theme::controlHeight});
    // Object names derive from the entry: "LimitTime" gives "TG_isLimitTime", "LimitTimePanel" and
    // "Sld_LimitTime".
    limit.toggle = kit::toggle(band, "TG_is" + name, action(form, line.onSwitch), {.width = 350});
    limit.label = limit.toggle->label;

    // Slider and value share a panel of their own, so they can be hidden together while the switch
    // stays.
    Widget& panel = kit::named(name + "Panel", kit::row(band));
    limit.panel = panel.object();
    limit.slider = kit::slider(panel, "Sld_" + name, 0, 1);
    limit.slider->step = line.step;
    limit.slider->onChange = action(form, line.onSlide);
    limit.value = kit::label(panel, "", kit::Role::Strong, {.width = 72});
    limit.value->style.align = anchor::right;
}

}  // namespace

Canvas& makeRuleForm(bool isInEditor) {
    SceneObject& host = SceneObject::create("RuleForm");
    Form& form = host.add<Form>();
    const kit::Dialog dialog = kit::dialog(host, 1060);
    form.Text_LabelName = dialog.title;
    for (const LimitLine& line : lines) addLimit(dialog.body, form, line);
    // There its only button is "Cancel", which promises the opposite.
    if (isInEditor) kit::label(dialog.body, wordFor(Word::RuleIsKept), kit::Role::Note);

    form.Text_BtnCancel = kit::button(dialog.buttons, "", action(form, &Form::onButtomCancle)).label;
    Button& ok = kit::button(dialog.buttons, "", action(form, &Form::onButtomOk), kit::Tone::Primary);
    form.Btn_Ok = ok.object();
    form.Text_BtnOk = ok.label;
    return dialog.canvas;
}

}  // namespace taltrove::content
