#include "content/editor/EditorForms.h"
#include "content/kit/Widgets.h"
#include "editor/QdRuleEditorUI.h"

namespace taltrove::content {
namespace {

using Form = QdRuleEditorUI;

struct LimitLine {
    Form::Limit limit;
    const char* name;
    float step;
};

constexpr LimitLine lines[] = {
    {Form::LimitScope, "LimitScope", 1},         {Form::LimitTime, "LimitTime", 5},       {Form::LimitShot, "LimitShot", 1},
    {Form::EntranceTicket, "EntranceTicket", 1}, {Form::LimitTargets, "LimitTargets", 1},
};

void addLimit(Widget& parent, Form& form, const LimitLine& line) {
    const std::string name = line.name;
    Form::LimitRow& row = form.rows[line.limit];
    Widget& band = kit::row(parent, {.width = fill, .height = theme::controlHeight});
    row.toggle = kit::toggle(band, "TG_is" + name, action(form, &Form::onSwitchChg, line.limit), {.width = 350});
    row.label = row.toggle->label;

    Widget& panel = kit::named(name + "Panel", kit::row(band));
    row.panel = panel.object();
    row.slider = kit::slider(panel, "Sld_" + name, 0, 1);
    row.slider->step = line.step;
    row.slider->onChange = action(form, &Form::onValueChg, line.limit);
    row.value = kit::label(panel, "", kit::Role::Strong, {.width = 72});
    row.value->style.align = anchor::right;
}

}  // namespace

Canvas& makeRuleForm() {
    SceneObject& host = SceneObject::create("RuleForm");
    Form& form = host.add<Form>();
    const kit::Dialog dialog = kit::dialog(host, 1060);
    form.Text_LabelName = dialog.title;
    for (const LimitLine& line : lines) addLimit(dialog.body, form, line);

    form.Text_BtnCancel = kit::button(dialog.buttons, "", action(form, &Form::onButtomCancle)).label;
    Button& ok = kit::button(dialog.buttons, "", action(form, &Form::onButtomOk), kit::Tone::Primary);
    form.Btn_Ok = ok.object();
    form.Text_BtnOk = ok.label;
    return dialog.canvas;
}

}  // namespace taltrove::content
