/*
 * Builds the form for a new location and hands its widgets to QdFormNewEditor, which reacts to
 * them through the bound actions. The form component is made first, because those actions and the
 * caption handles need it. Captions are mostly left empty here and passed on as handles, and the
 * panels for the different generation methods are all built, one below the other, for the form to
 * choose from.
 */
#include "content/scenes/MenuScenes.h"
#include "content/scenes/MenuStage.h"
#include "editor/QdFormNewEditor.h"

namespace taltrove::content {
namespace {

using Form = QdFormNewEditor;

constexpr float captionWidth = 280;

// Stores the line's label in the form's handle and returns the line, whose row takes the field.
// The fixed caption width makes all fields start at the same x.
kit::FormRow addLine(Widget& parent, Handle<Text>& caption) {
    const kit::FormRow line = kit::formRow(parent);
    line.label.place.width = captionWidth;
    caption = line.label;
    return line;
}

/// The form gives it its range.
Slider& addSlider(Widget& parent, const char* name, Handle<Text>& caption, int decimals) {
    // The range 0 to 1 only fills the place until the form sets its own.
    Slider& slider = kit::slider(addLine(parent, caption).row, name, 0, 1, decimals);
    // Sliders without decimals move in whole steps; the others get step 0.
    slider.step = decimals == 0 ? 1 : 0;
    return slider;
}

void addGenerationPanel(Form& form, Widget& parent) {
    Widget& panel = kit::column(parent);
    form.AutoGenPanel = panel;
    form.DDW_makeMethod =
        kit::dropdown(addLine(panel, form.TXT__makeMethod).row, "DDW_makeMethod", action(form, &Form::onMakeMethodChg));

    // The handle is set and then followed in one go, so that the sliders below are added to the
    // very panel the form holds.
    Widget& circle = *(form.CircleGenPanel = kit::column(panel));
    form.Sld_wallHeight = addSlider(circle, "Sld_wallHeight", form.TXT_wallHeight, 0);
    form.Sld_wallWidth = addSlider(circle, "Sld_wallWidth", form.TXT_wallWidth, 0);
    form.Sld_wallRadius = addSlider(circle, "Sld_wallRadius", form.TXT_wallRadius, 0);

    Widget& noise = *(form.NoiseGenPanel = kit::column(panel));
    form.Sld_Noise_power = addSlider(noise, "Sld_Noise_power", form.TXT_Noise_power, 2);
    form.Sld_Noise_scale = addSlider(noise, "Sld_Noise_scale", form.TXT_Noise_scale, 2);

    Widget& square = *(form.SquareGen_Panel = kit::column(panel));
    form.Sld_SquareGen_GRAIN = addSlider(square, "Sld_SquareGen_GRAIN", form.TXT__SquareGen_GRAIN, 0);
    form.Sld_SquareGen_R = addSlider(square, "Sld_SquareGen_R", form.TXT__SquareGen_R, 2);
    // A toggle carries its own label and has no caption in front. The left margin of caption width
    // plus gap lines it up with the fields above.
    form.TG_isFlat =
        kit::toggle(square, "TG_isFlat", {}, {.width = fill, .margin = {captionWidth + theme::gap, 0, 0, 0}});
    form.TXT__isFlat = form.TG_isFlat->label;
}

}  // namespace

void buildNewLocationForm() {
    menuStage();
    Form& form = SceneObject::create("QdFormNewEditor").add<Form>();
    const kit::Dialog dialog = kit::dialog(SceneObject::create("MenuCanvas"), 920);
    // Without a colour of its own the canvas lets the backdrop show around the card.
    dialog.canvas.surface.color = theme::none;
    // It grows downwards, so that the fields stay where they are when the terrain changes.
    dialog.card.place.anchor = anchor::top;
    dialog.card.place.offset.y = 52;
    form.UserNameText = dialog.title;

    form.FieldName = kit::inputField(addLine(dialog.body, form.Text_LabelName).row, "FieldName");
    // Submitting the name field runs the same handler as the OK button.
    form.FieldName->onSubmit = action(form, &Form::onButtomOk);
    form.Text_PlaceholderName = form.FieldName->placeholder;
    form.DDW_curTerrain = kit::dropdown(addLine(dialog.body, form.TXT__curTerrain).row, "DDW_curTerrain",
                                        action(form, &Form::onTerrainChg));
    addGenerationPanel(form, dialog.body);

    kit::spacer(dialog.buttons).place.weight = 2;
    form.Text_BtnCancel = kit::button(dialog.buttons, "", action(form, &Form::onButtomCancle)).label;
    form.Text_BtnOk = kit::button(dialog.buttons, "", action(form, &Form::onButtomOk), kit::Tone::Primary).label;
}

}  // namespace taltrove::content
