/*
 * Builds the interface of the test scene and connects it to the world. The widgets are made once
 * and keep their own values, which are read back each frame to set the lamp, the fog and the sun,
 * while the immediate controls are drawn anew on every pass and keep their values in the console.
 * What a control does is written into one status text, and presses and keys that reach the game
 * are counted, so a test can tell the two apart.
 */
#include <fmt/core.h>

#include "content/kit/Widgets.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"
#include "testbed/Testbed.h"

namespace taltrove::testbed {
namespace {

struct NumberViews : ViewsHolder {
    Handle<Button> button;
    Handle<Text> caption;

    void CollectViews() override {
        collect(button, "");
        collect(caption, "Label");
    }
};

class NumberList : public ListAdapter<int, NumberViews> {
    void UpdateViewsHolder(NumberViews& row) override {
        row.caption->text = fmt::format("Row {}", Data[row.itemIndex]);
        // Reads the caption when clicked, not now, so a row that has been given another item
        // reports that item.
        row.button->onClick = [&row] { Console::current->report("Chose " + row.caption->text); };
    }
};

void addList(Widget& canvas) {
    auto& list = kit::widget<NumberList>(kit::card(canvas, {230, 420, anchor::topRight}), "List", kit::filled);
    kit::label(kit::listRow(list, 52));
    for (int number = 1; number <= 1000; ++number) list.Data.push_back(number);
}

// Fills the handles that the console reads in every frame, so it must have run before the first
// one.
void addForm(Console& console, Widget& canvas) {
    Widget& card = kit::card(canvas, {.width = 330, .anchor = anchor::topLeft});
    Widget& heading = kit::row(card);
    kit::image(heading, "Icon", kit::badgeIcon("science"), {48, 48});
    kit::label(heading, "Año, Стенд", kit::Role::Heading);
    console.status = kit::label(card, "Ready", kit::Role::Note);
    console.field = kit::inputField(card, "Field");
    console.field->placeholder->text = "Type here";
    console.field->onSubmit = [] { Console::current->report("Typed " + Console::current->field->text()); };
    console.shape = kit::dropdown(card, "Shape");
    console.shape->setOptions({"Ball", "Crate"});
    kit::button(card, "Drop", action(console, &Console::drop), kit::Tone::Primary).tooltip = "Drops a body";
    console.lampSwitch = kit::toggle(card, "LampSwitch");
    console.lampSwitch->label->text = "Lamp";
    console.lampSwitch->setOn(true);
    console.haze = kit::slider(card, "Haze", 0, 0.04f, 3);
    console.haze->setValue(0.012f);
    // Its action would change the status text, which is how a press that got through would show.
    kit::button(card, "Disabled", action(console, &Console::report, "Pressed a disabled button")).isInteractive = false;
}

}  // namespace

void Console::drop() {
    dropBody(shape->index() == 0);
    report("Dropped a " + shape->options()[shape->index()]);
}

void Console::onFrame() {
    // Each check adds 0 or 1, so a mouse click and a finger's first contact count one press each.
    worldPresses += Input::wasPressed(Key::MouseLeft);
    for (const Touch& touch : Input::touches()) worldPresses += touch.phase == Touch::Phase::Began;
    worldKeys += Input::wasPressed(Key::W) + Input::wasPressed(Key::Escape);

    lamp->setActive(lampSwitch->isOn());
    Environment::current().fog.density = haze->value();
    // Relies on an object of this name with a light, which addWorld creates.
    SceneObject& sun = *Scenes::find("Sun");
    sun.transform().setRotation(fromEuler(sunHeight, -50, 0));
    sun.get<Light>()->castsShadows = hasShadows;
}

void Console::onGui() {
    const Rect bar{float(Screen::width()) - 530, float(Screen::height()) - 150, 520, 140};
    Gui::box(bar, {}, skin.box);
    if (Gui::button({bar.x + 10, bar.y + 10, 64, 64}, {kit::plateIcon("help"), "Ask"}, {})) isAsking = true;
    // An immediate control takes the present value and returns the new one, so the result must be
    // stored or the change is lost.
    hasShadows = Gui::toggle({bar.x + 90, bar.y + 10, 200, 30}, hasShadows, "Shadows", skin.toggle);
    sunHeight = Gui::slider({bar.x + 90, bar.y + 52, 200, 20}, sunHeight, 5, 85, skin, "Sun");
    Gui::label({bar.x + 10, bar.y + 90, 280, 40}, Gui::tooltip(), skin.label);
    drawNotes({bar.x + 310, bar.y + 10, 200, 120});
    // Comes after the button, so a press on it opens the question in the same pass.
    if (isAsking) drawQuestion();
}

void Console::drawNotes(const Rect& area) {
    constexpr int count = 20;
    // Twenty notes at 40 each make a sheet 800 high, seen through an area 120 high. The buttons
    // below are placed from the top of the sheet, which must live until the last is drawn.
    const Gui::ScrollView sheet(area, scrollPosition, count * 40, skin);
    for (int i = 0; i < count; ++i)
        if (Gui::button({0, float(i) * 40, 180, 36}, fmt::format("Note {}", i + 1), skin.button))
            report(fmt::format("Read note {}", i + 1));
}

void Console::drawQuestion() {
    const Gui::Modal modal;
    const Rect button = Rect::around(Vec2(Screen::size()) / 2.0f, {180, 48});
    if (Gui::button(button, "Close", skin.button) || modal.wasEscapePressed()) isAsking = false;
}

// The console shares the pad's object, so the pad's pointer events reach it. It is added before
// the form, which stores its handles in it, and the world comes first of all to supply the lamp
// and the sun that onFrame uses.
void build() {
    Canvas& canvas = kit::canvas(SceneObject::create("Canvas"));
    canvas.padding = 16;
    Image& pad = kit::image(canvas, "Pad", kit::discIcon("open_with"), {120, 120, anchor::bottomLeft});
    pad.takesPointer = true;
    Console& console = pad.object().add<Console>();
    console.lamp = addWorld();
    addForm(console, canvas);
    addList(canvas);
}

}  // namespace taltrove::testbed
