#pragma once

#include <string>

#include "content/kit/Icons.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widgets.h"

/// Builders of themed widgets. Each makes a child object of `parent` and returns its widget:
///
///     kit::Dialog dialog = kit::dialog(host, 640);
///     form.TXT_Title = &dialog.title;
///     kit::FormRow speed = kit::formRow(dialog.body);
///     form.TXT_Speed = &speed.label;
///     form.SLD_Speed = &kit::slider(speed.row, "SLD_Speed", 0, 10);
///     form.TXT_Ok = kit::button(dialog.buttons, "", action(form, &Form::onOk), kit::Tone::Primary).label;
///
/// Build under an inactive object when a component reads its fields as it wakes.
namespace taltrove::kit {

inline constexpr Place filled{.width = fill, .height = fill};
inline constexpr Place wide{.width = fill};

/// A new child object of `parent`.
SceneObject& childObject(Widget& parent, std::string name);

/// Any kind of widget, unstyled.
template <class T = Widget>
T& widget(Widget& parent, std::string name, const Place& place = {}) {
    T& made = childObject(parent, std::move(name)).add<T>();
    made.place = place;
    return made;
}

/// Renames the widget's object, for child paths and for tools.
template <class T>
T& named(std::string name, T& widget) {
    widget.object().name = std::move(name);
    return widget;
}

// Containers

/// Stacking order of the canvases of a scene.
namespace layer {
inline constexpr int hud = 0, screen = 10, dialog = 20;
}

/// Makes `host` the root of a tree of widgets.
taltrove::Canvas& canvas(SceneObject& host, int depth = layer::screen);
Widget& row(Widget& parent, const Place& place = wide, float gap = theme::gap);
Widget& column(Widget& parent, const Place& place = wide, float gap = theme::gap);
/// A padded column on a rounded panel that keeps presses from the world.
Widget& card(Widget& parent, const Place& place = wide);
/// Takes the free room of a row or a column.
Widget& spacer(Widget& parent);
/// A hairline across a column.
Widget& divider(Widget& parent);

// Texts and pictures

enum class Role { Body, Strong, Note, Heading, Title, Hud };

Text& label(Widget& parent, std::string text = {}, Role role = Role::Body, const Place& place = wide);
Image& image(Widget& parent, std::string name, SpritePtr sprite, const Place& place);

// Controls

enum class Tone { Normal, Primary, Danger, Quiet };

inline constexpr Place buttonPlace{.width = fill, .height = theme::controlHeight};
inline constexpr Place squarePlace{.width = theme::controlHeight, .height = theme::controlHeight};

/// Its caption is `label`.
Button& button(Widget& parent, std::string caption, Action onClick, Tone tone = Tone::Normal,
               const Place& place = buttonPlace);
/// Puts a symbol of the icon font before the caption.
Button& withIcon(std::string symbol, Button& button);
/// A symbol on a button's surface.
Button& iconButton(Widget& parent, std::string name, std::string symbol, Action onClick, Tone tone = Tone::Normal,
                   const Place& place = squarePlace);
/// Nothing but the sprite, which brings its own plate.
Button& spriteButton(Widget& parent, std::string name, SpritePtr sprite, Action onClick, const Place& place);

/// Its caption is `label`.
Toggle& toggle(Widget& parent, std::string name, Action onChange = {}, const Place& place = wide);
/// Writes its value beside the track, unless `decimals` is negative.
Slider& slider(Widget& parent, std::string name, float minimum, float maximum, int decimals = -1);
Dropdown& dropdown(Widget& parent, std::string name, Action onChange = {});
InputField& inputField(Widget& parent, std::string name, InputField::Accepts accepts = InputField::Accepts::Anything);

/// A line of a form: a caption on the left; add the control to `row`.
struct FormRow {
    Widget& row;
    Text& label;
};
FormRow formRow(Widget& parent, std::string caption = {});

// Lists

/// Gives the list its row template and returns that: a padded button that flows as a row, to be filled with children.
Button& listRow(ListView& list, float rowHeight);
/// The amber frame that marks a chosen row or slot; it lies over `parent`, ignoring its padding.
Image& selectionMark(Widget& parent, std::string name);

// Whole views

/// A card in the middle of a dimmed window; nothing behind it can be pressed.
struct Dialog {
    taltrove::Canvas& canvas;
    Widget& card;
    Text& title;
    Widget& body;     ///< A column.
    Widget& buttons;  ///< A row.
};
/// Makes `host` the dialog's canvas.
Dialog dialog(SceneObject& host, float width = 640);

/// A menu page that fills the window: a back button and the title along the top, and the body under them.
struct Page {
    taltrove::Canvas& canvas;
    Button& back;  ///< Captioned "Back" in the player's language; give it its action.
    Text& title;
    Text& subtitle;
    Widget& actions;  ///< A row at the right end of the header.
    Widget& body;     ///< A row that takes the rest.
};
/// Makes `host` the page's canvas. It draws no background.
Page page(SceneObject& host);

}  // namespace taltrove::kit
