/*
 * Two dialogs are built here, one for saving a location and one for the control settings. In both,
 * the component sits on an outer object and the dialog's canvas is a child of it, so the canvas
 * can be hidden while the component's own object stays active. The builders create the widgets,
 * store their handles in the component and connect the buttons to its handlers. The settings come
 * from a table, one row for each slider.
 */
#include "content/scenes/LocationDialogs.h"

#include "content/kit/Widgets.h"
#include "core/QdLocale.h"
#include "menus/QDOptionControlUI.h"
#include "menus/QdSaveDlg.h"

namespace taltrove::content {
namespace {

using Panel = QDOptionControlUI;

// One row of the settings. The pointers to members say which fields of the panel receive the
// slider and its caption, so a new setting needs a row in the table and no code in the loop.
struct ControlSlider {
    const char* name;
    Handle<Slider> Panel::*slider;
    Handle<Text> Panel::*caption;
    float minimum, maximum, step;
    // Must be enough to show a single step: a step of 0.005 needs 3, while a step of 10 needs
    // none.
    int decimals;
};

// clang-format off
constexpr ControlSlider controlSliders[] = {
    {"SLD_rotateSpeed",             &Panel::SLD_rotateSpeed,             &Panel::TXT_rotateSpeed,             50,     1000,  10,     0},
    {"SLD_verticalAngleStepInGame", &Panel::SLD_verticalAngleStepInGame, &Panel::TXT_verticalAngleStepInGame, 0.01f,  0.15f, 0.005f, 3},
    {"SLD_CameraStepMove",          &Panel::SLD_CameraStepMove,          &Panel::TXT_CameraStepMove,          0.1f,   5,     0.1f,   1},
    {"SLD_CameraViewStepMove",      &Panel::SLD_CameraViewStepMove,      &Panel::TXT_CameraViewStepMove,      0.5f,   20,    0.5f,   1},
    {"SLD_CameraViewStepZoom",      &Panel::SLD_CameraViewStepZoom,      &Panel::TXT_CameraViewStepZoom,      0.5f,   20,    0.5f,   1},
    {"SLD_UpObjTachStepMove",       &Panel::SLD_UpObjTachStepMove,       &Panel::TXT_UpObjTachStepMove,       0.001f, 0.05f, 0.001f, 3},
    {"SLD_tachSencety",             &Panel::SLD_tachSencety,             &Panel::TXT_tachSencety,             100,    4000,  50,     0},
    {"SLD_JosticSenserLeft",        &Panel::SLD_JosticSenserLeft,        &Panel::TXT_JosticSenserLeft,        0.1f,   3,     0.1f,   1},
    {"SLD_JosticSenserRight",       &Panel::SLD_JosticSenserRight,       &Panel::TXT_JosticSenserRight,       0.1f,   6,     0.1f,   1},
};
// clang-format on

void addFileChoices(QdSaveDlg& form, Widget& parent) {
    constexpr Place choice{.height = 52};
    Widget& line = kit::row(parent, kit::wide, 28);
    form.TGL_isCurRule = kit::toggle(line, "TGL_isCurRule", {}, choice);
    form.TXT_isCurRule = form.TGL_isCurRule->label;
    // This toggle has a handler and the one before it has not, so a change of level is reported to
    // the form at once.
    form.TGL_isLevel = kit::toggle(line, "TGL_isLevel", action(form, &QdSaveDlg::onChgIsLevel), choice);
    form.TXT_isLevel = form.TGL_isLevel->label;
    form.FieldLevel = kit::inputField(line, "FieldLevel", InputField::Accepts::Integer);
    form.FieldLevel->place.width = 130;
    // Six characters allow at most 999999, which fits easily in a 32-bit integer.
    form.FieldLevel->maxLength = 6;
    // Submitting the field does the same as the OK button, as it does for the name.
    form.FieldLevel->onSubmit = action(form, &QdSaveDlg::onBtnOk);
}

}  // namespace

void addSaveDialog() {
    QdSaveDlg& form = SceneObject::create("QdSaveDlg").add<QdSaveDlg>();
    const kit::Dialog dialog = kit::dialog(form.object().addChild("DlgCanvas"), 680);
    form.DlgCanvas = dialog.canvas;
    form.TXT_TitleSaveName = dialog.title;
    dialog.title.mutesLaterLines = true;

    form.FieldSaveName = kit::inputField(dialog.body, "FieldSaveName");
    form.FieldSaveName->placeholder->text = QdLocale::getInfoString(IDsInfo::FORM_PlaceholderName);
    form.FieldSaveName->onSubmit = action(form, &QdSaveDlg::onBtnOk);
    // Added after the name field, so the choices stand below it in the body.
    addFileChoices(form, dialog.body);

    form.Btn_Return = kit::button(dialog.buttons, "", action(form, &QdSaveDlg::onBtnReturn));
    form.TXT_BtnNameReturn = form.Btn_Return->label;
    form.TXT_BtnNameCancel = kit::button(dialog.buttons, "", action(form, &QdSaveDlg::onBtnCancel)).label;
    form.TXT_BtnNameOk = kit::button(dialog.buttons, "", action(form, &QdSaveDlg::onBtnOk), kit::Tone::Primary).label;
}

void addControlOptions() {
    Panel& panel = SceneObject::create("QDOptionControlUI").add<Panel>();
    const kit::Dialog dialog = kit::dialog(panel.object().addChild("PNL_OptionControl"), 860);
    panel.PNL_OptionControl = dialog.canvas.object();
    panel.TXT_Title = dialog.title;

    dialog.body.gap = 10;
    for (const ControlSlider& control : controlSliders) {
        const kit::FormRow line = kit::formRow(dialog.body);
        // The same width for each caption, so that the sliders line up in a column whatever the
        // length of the text.
        line.label.place.width = 390;
        Slider& slider = kit::slider(line.row, control.name, control.minimum, control.maximum, control.decimals);
        slider.step = control.step;
        // Writes to the field that the table row names. For the first row this is
        // panel.SLD_rotateSpeed, and the next line sets panel.TXT_rotateSpeed.
        panel.*control.slider = slider;
        panel.*control.caption = line.label;
    }

    kit::iconButton(dialog.buttons, "BtnSetDefault", "restart_alt", action(panel, &Panel::onBtnSetDefault));
    // Keeps the reset button at the left end and pushes Cancel and OK to the right, away from it.
    kit::spacer(dialog.buttons);
    kit::button(dialog.buttons, QdLocale::getUIButtonString(IDsUIButton::CANCEL), action(panel, &Panel::onBtnCancel));
    kit::button(dialog.buttons, QdLocale::getUIButtonString(IDsUIButton::OK), action(panel, &Panel::onBtnOk),
                kit::Tone::Primary);
}

}  // namespace taltrove::content
