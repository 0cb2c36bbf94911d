/*
 * Builds the form for a maze's options: text fields and dropdowns on one card, and a wall material
 * with a live preview on the other. The form component is created first, because the widgets bind
 * their clicks to it and hand it their handles as they are made. Captions are left empty and reach
 * the form as handles to labels and placeholders. The preview is a real block in the scene, filmed
 * by its own camera into a render target that the card shows as a picture.
 */
#include <fmt/format.h>

#include "content/editor/EditorForms.h"
#include "content/kit/Icons.h"
#include "content/kit/Shapes.h"
#include "content/kit/Widgets.h"
#include "content/materials/Materials.h"
#include "content/objects/Placeable.h"
#include "core/QdLocale.h"
#include "editor/QdMenuEditorLabir.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"

namespace taltrove::content {
namespace {

using Form = QdMenuEditorLabir;

constexpr int previewPixels = 512;
constexpr Layer previewLayer = 20;

// Entry i stands for first + step * i, so code that turns a selected index back into a size has to
// use the same formula. With first and step both 0.5 and a count of 3 the texts are "0.5", "1" and
// "1.5", as {:g} drops trailing zeros. Multiplying instead of adding up keeps rounding errors from
// growing along the list.
std::vector<std::string> steps(float first, float step, int count) {
    std::vector<std::string> values;
    for (int i = 0; i < count; ++i) values.push_back(fmt::format("{:g}", first + step * float(i)));
    return values;
}

// Returns the field and writes the handles of its label and placeholder through the last two
// parameters, so one call fills three members of the form.
InputField& addField(Widget& parent, const char* name, InputField::Accepts accepts, Handle<Text>& label,
                     Handle<Text>& placeholder) {
    const kit::FormRow line = kit::formRow(parent);
    InputField& field = kit::inputField(line.row, name, accepts);
    label = line.label;
    placeholder = field.placeholder;
    return field;
}

Dropdown& addChoice(Widget& parent, const char* name, std::vector<std::string> options, Handle<Text>& label) {
    const kit::FormRow line = kit::formRow(parent);
    Dropdown& list = kit::dropdown(line.row, name);
    // No entry is selected here; the list only gets its options.
    list.setOptions(std::move(options));
    label = line.label;
    return list;
}

void addSettings(Widget& parent, Form& form) {
    using enum InputField::Accepts;
    Widget& card = kit::card(parent, {.width = fill, .height = fill, .weight = 1.6f});
    card.gap = 12;
    form.FieldName = addField(card, "FieldName", Anything, form.Text_LabelName, form.Text_PlaceholderName);
    form.FieldLabirWidht =
        addField(card, "FieldLabirWidht", Integer, form.Text_LabelLabirWidht, form.Text_PlaceholderLabirWidht);
    form.FieldLabirLeng =
        addField(card, "FieldLabirLeng", Integer, form.Text_LabelLabirLeng, form.Text_PlaceholderLabirLeng);
    using Setup = QdFileLabirOptions;
    form.DropDwLabirScale =
        addChoice(card, "DropDwLabirScale", steps(Setup::sizeStep, Setup::sizeStep, Setup::scaleChoices),
                  form.Text_LabelLabirScale);
    form.DropDwWallWidht =
        addChoice(card, "DropDwWallWidht", steps(Setup::sizeStep, Setup::sizeStep, Setup::wallWidthChoices),
                  form.Text_LabelWallWidht);
    // The + 1 makes both ends selectable: a range from 2 to 5 would need 5 - 2 + 1 = 4 entries.
    form.DropDwWallHieght =
        addChoice(card, "DropDwWallHieght", steps(Setup::lowestWall, 1, Setup::highestWall - Setup::lowestWall + 1),
                  form.Text_LabelWallHieght);
    form.DropDwWayWidht =
        addChoice(card, "DropDwWayWidht", steps(Setup::narrowestWay, 1, Setup::widestWay - Setup::narrowestWay + 1),
                  form.Text_LabelWayWidht);

    // Takes up the free height, which keeps the buttons at the bottom of the card.
    kit::spacer(card);
    Widget& buttons = kit::row(card);
    form.Text_BtnCancel = kit::button(buttons, "", action(form, &Form::onButtomCancle)).label;
    form.Text_BtnOk = kit::button(buttons, "", action(form, &Form::onButtomOk), kit::Tone::Primary).label;
}

/// A block of wall far below the stage, and the picture that a camera of its own takes of it.
SpritePtr stagePreview(Form& form) {
    SceneObject& block = SceneObject::create("PreviewBlock", {0, -500, 0}, {0, 35, 0});
    // The camera below draws this layer only, so a block on another layer would be missing from
    // the picture.
    block.setLayer(previewLayer);
    show(block, kit::box(Vec3{1.5f}, 0.02f));
    form.cubMaterial = block;

    // The eye is placed relative to the block, so the two can be moved together by changing the
    // block's position. It is about 5.4 units away, where a 30 degree view spans some 2.9 units.
    SceneObject& eye = SceneObject::create("PreviewCamera", block.transform().position() + Vec3{0, 2, -5});
    eye.transform().lookAt(block.transform().position() - axis::up * 0.05f);
    Camera& camera = eye.add<Camera>();
    camera.fieldOfView = 30;
    camera.cullingMask = maskOf(previewLayer);
    camera.background = Background::Color;
    camera.backgroundColor = theme::panel;
    camera.drawsShadows = false;
    // With a target of its own the camera draws into this square image and not onto the screen.
    camera.target = RenderTarget::create({.size = IVec2{previewPixels}, .hasDepth = true});
    return kit::picture(camera.target);
}

void addMaterialChoice(Widget& parent, Form& form) {
    Widget& card = kit::card(parent, kit::filled);
    kit::image(card, "Preview", stagePreview(form), kit::filled);
    // The form gets the list of materials to step through; the Previous and Next buttons only call
    // back into it.
    form.MaterialList = wallMaterials();

    Widget& stepper = kit::row(card);
    kit::iconButton(stepper, "Previous", "chevron_left", action(form, &Form::onButtomPrev)).tooltip =
        QdLocale::getGUIButtonString(IDsGUIButton::Previos);
    form.Text_LabelMatirial = kit::label(stepper, "", kit::Role::Strong);
    form.Text_LabelMatirial->style.align = anchor::centre;
    kit::iconButton(stepper, "Next", "chevron_right", action(form, &Form::onButtomNext)).tooltip =
        QdLocale::getGUIButtonString(IDsGUIButton::Next);
}

}  // namespace

Canvas& makeMazeForm() {
    // Both flags are set, since either may still hold the value of a menu opened earlier, and
    // before the form exists, so that it sees them from its creation.
    QdGlbOptions::isTemplateEdit = false;
    QdGlbOptions::isLabirintEdit = true;
    SceneObject& host = SceneObject::create("MazeForm");
    Form& form = host.add<Form>();
    const kit::Page page = kit::page(host);
    page.subtitle.show(false);
    page.back.onClick = action(form, &Form::onButtomCancle);
    form.UserNameText = page.title;
    form.TextStartMenu = page.back.label;
    form.TextNewGame = kit::withIcon("add", kit::button(page.actions, "", action(form, &Form::onButtomNew),
                                                        kit::Tone::Normal, {.height = theme::controlHeight}))
                           .label;
    addSettings(page.body, form);
    addMaterialChoice(page.body, form);
    return page.canvas;
}

}  // namespace taltrove::content
