/*
 * Builds themed widgets out of smaller builders. Rows, columns and cards go through `group`,
 * captioned and symbol buttons through `tonedButton`, and both through `widget`, which makes the
 * child object; dialogs and pages instead put a canvas on their host and fill it with the other
 * builders. Roles and tones are enum values that index the style tables below. Children flow in
 * the order in which they are made, so the order of the calls sets the layout. Callbacks may be
 * left empty and assigned later through the returned widget.
 */
#include "content/kit/Widgets.h"

#include "core/QdLocale.h"

namespace taltrove::kit {
namespace {

constexpr float fieldHeight = 52;
constexpr float formLabelWidth = 250;
constexpr float buttonIconSize = 28;
constexpr float headerHeight = 64;
constexpr Insets fieldPadding{16, 2};

// Indexed by `Role`, so the entries must keep the order of that enum: Body, Strong, Note, Heading,
// Title, Hud. A new role needs an entry at the same position, or `label` reads the wrong style or
// past the end.
constexpr TextStyle roleStyles[] = {
    {},
    {.face = Typeface::Medium},
    {.size = theme::smallText, .color = theme::mutedText},
    {.size = theme::headingText, .face = Typeface::Medium},
    {.size = theme::titleText, .face = Typeface::Medium, .wraps = false},
    {.face = Typeface::Medium, .hasShadow = true},
};

// `content` is the colour of whatever stands on `surface`, be it a caption or a symbol, so change
// the two together.
struct ToneColors {
    Color surface, border, content;
};
// Indexed by `Tone` in the order of the enum: Normal, Primary, Danger, Quiet. Only Normal has a
// border, and Quiet has no surface either.
constexpr ToneColors toneColors[] = {
    {theme::control, theme::outline, theme::text},
    {theme::accent, theme::none, theme::onAccent},
    {theme::danger.shaded(0.85f), theme::none, theme::white},
    {theme::none, theme::none, theme::mutedText},
};

Widget& group(Widget& parent, std::string name, Flow flow, const Place& place, float gap) {
    Widget& made = widget(parent, std::move(name), place);
    made.flow = flow;
    made.gap = gap;
    return made;
}

// Sets only the plate and the action. The caller adds the caption or symbol and gives it the
// `content` colour of the same tone.
Button& tonedButton(Widget& parent, std::string name, Action onClick, Tone tone, const Place& place) {
    Button& made = widget<Button>(parent, std::move(name), place);
    made.surface = {toneColors[int(tone)].surface, theme::controlRadius, toneColors[int(tone)].border};
    made.onClick = std::move(onClick);
    return made;
}

}  // namespace

SceneObject& childObject(Widget& parent, std::string name) {
    return parent.object().addChild(std::move(name));
}

taltrove::Canvas& canvas(SceneObject& host, int depth) {
    taltrove::Canvas& made = host.add<taltrove::Canvas>();
    made.depth = depth;
    return made;
}

Widget& row(Widget& parent, const Place& place, float gap) {
    return group(parent, "Row", Flow::Row, place, gap);
}

Widget& column(Widget& parent, const Place& place, float gap) {
    return group(parent, "Column", Flow::Column, place, gap);
}

// Padding and surface are defaults that a caller may overwrite afterwards, as `dialog` does with
// wider padding and a shadow.
Widget& card(Widget& parent, const Place& place) {
    Widget& made = group(parent, "Card", Flow::Column, place, theme::gap);
    made.padding = 20;
    made.surface = {theme::panel, theme::panelRadius, theme::outline};
    made.takesPointer = true;
    return made;
}

Widget& spacer(Widget& parent) {
    return widget(parent, "Spacer", filled);
}

Widget& divider(Widget& parent) {
    Widget& made = widget(parent, "Divider", {.width = fill, .height = 1});
    made.surface.color = theme::outline;
    return made;
}

Text& label(Widget& parent, std::string text, Role role, const Place& place) {
    Text& made = widget<Text>(parent, "Label", place);
    made.text = std::move(text);
    made.style = roleStyles[int(role)];
    return made;
}

Image& image(Widget& parent, std::string name, SpritePtr sprite, const Place& place) {
    Image& made = widget<Image>(parent, std::move(name), place);
    made.sprite = std::move(sprite);
    return made;
}

Button& button(Widget& parent, std::string caption, Action onClick, Tone tone, const Place& place) {
    Button& made = tonedButton(parent, "Button", std::move(onClick), tone, place);
    made.flow = Flow::Row;
    made.gap = 10;
    made.justify = 0.5f;
    made.padding = {20, 2};
    // The empty place replaces the default `wide`: a caption that filled the row would leave
    // `justify` nothing to centre, and an icon would sit at the far edge instead of beside the
    // text.
    made.label = label(made, std::move(caption), Role::Strong, {});
    made.label->style.color = toneColors[int(tone)].content;
    made.label->style.align = anchor::centre;
    return made;
}

// Needs a button whose `label` is set, as `button` leaves it. The symbol copies the caption's
// colour at this moment, so recolour the caption before the call.
Button& withIcon(std::string symbol, Button& button) {
    Image& mark =
        image(button, "Icon", icon(std::move(symbol), button.label->style.color), {buttonIconSize, buttonIconSize});
    // The caption exists already and a new child comes after it, so the mark has to be moved to
    // the front.
    mark.transform().makeFirstSibling();
    // Takes a button made by `button` from 20 to 16 on the left. The change adds up, so call this
    // once per button.
    button.padding.left -= 4;
    return button;
}

Button& iconButton(Widget& parent, std::string name, std::string symbol, Action onClick, Tone tone,
                   const Place& place) {
    Button& made = tonedButton(parent, std::move(name), std::move(onClick), tone, place);
    made.sprite = icon(std::move(symbol), toneColors[int(tone)].content);
    made.sprite->symbolScale = 0.54f;
    return made;
}

// Bypasses `tonedButton`, so that no themed surface or border appears behind the sprite.
Button& spriteButton(Widget& parent, std::string name, SpritePtr sprite, Action onClick, const Place& place) {
    Button& made = widget<Button>(parent, std::move(name), place);
    made.sprite = std::move(sprite);
    made.onClick = std::move(onClick);
    return made;
}

Toggle& toggle(Widget& parent, std::string name, Action onChange, const Place& place) {
    Toggle& made = widget<Toggle>(parent, std::move(name), place);
    made.label = label(made);
    made.onChange = std::move(onChange);
    return made;
}

Slider& slider(Widget& parent, std::string name, float minimum, float maximum, int decimals) {
    Slider& made = widget<Slider>(parent, std::move(name), {.width = fill, .height = 44});
    made.setRange(minimum, maximum);
    made.shownDecimals = decimals;
    return made;
}

Dropdown& dropdown(Widget& parent, std::string name, Action onChange) {
    Dropdown& made = widget<Dropdown>(parent, std::move(name), {.width = fill, .height = fieldHeight});
    made.surface = {theme::control, theme::controlRadius, theme::outline};
    made.padding = fieldPadding;
    made.onChange = std::move(onChange);
    return made;
}

InputField& inputField(Widget& parent, std::string name, InputField::Accepts accepts) {
    InputField& made = widget<InputField>(parent, std::move(name), {.width = fill, .height = fieldHeight});
    made.surface = {theme::well, theme::controlRadius, theme::track};
    made.padding = fieldPadding;
    made.accepts = accepts;
    made.placeholder = label(made, "", Role::Body, filled);
    made.placeholder->style.color = theme::faded(theme::mutedText, 0.6f);
    return made;
}

// Every caption has the same fixed width, whatever its text, so the controls of successive rows
// line up.
FormRow formRow(Widget& parent, std::string caption) {
    Widget& line = row(parent);
    Text& text = label(line, std::move(caption), Role::Body, {.width = formLabelWidth});
    text.style.color = blend(theme::mutedText, theme::text, 0.5f);
    return {line, text};
}

// The action is empty because this is only the pattern for rows. Add children to the returned
// button before the list makes rows from it.
Button& listRow(ListView& list, float rowHeight) {
    Button& made = tonedButton(list, "Row", {}, Tone::Normal, wide);
    made.surface.border = theme::none;
    made.flow = Flow::Row;
    made.gap = theme::gap;
    made.padding = {12, 8};
    // The template is itself a child of the list, so it is hidden to keep it from showing as a
    // row.
    made.show(false);
    list.rowTemplate = made.object();
    list.rowHeight = rowHeight;
    list.gap = 8;
    return made;
}

Image& selectionMark(Widget& parent, std::string name) {
    // Floating keeps the mark out of the parent's flow, where its fill size would compete with the
    // other children for room. It has no sprite; the surface alone draws the frame.
    Image& made = image(parent, std::move(name), nullptr, {.width = fill, .height = fill, .isFloating = true});
    made.surface = {theme::faded(theme::accent, 0.1f), theme::controlRadius, theme::accent, 2};
    return made;
}

Dialog dialog(SceneObject& host, float width) {
    taltrove::Canvas& root = canvas(host, layer::dialog);
    root.surface.color = theme::scrim;
    // The card takes only the presses that land on it; the canvas catches those on the dimmed area
    // around it.
    root.takesPointer = true;
    root.padding = 12;

    Widget& panel = card(root, {.width = width});
    panel.padding = theme::margin;
    panel.gap = 22;
    panel.surface.shadow = 28;
    Text& title = label(panel, "", Role::Heading);
    Widget& body = column(panel);
    // The button row is made here, after title and body, and so ends up at the bottom of the card.
    return {root, panel, title, body, row(panel)};
}

Page page(SceneObject& host) {
    taltrove::Canvas& root = canvas(host);
    root.flow = Flow::Column;
    root.padding = theme::margin;
    root.gap = 20;

    Widget& header = row(root, {.width = fill, .height = headerHeight}, 24);
    // Only the height is given, since the fill width of the default `buttonPlace` would take room
    // from the titles.
    Button& back = withIcon("arrow_back", button(header, QdLocale::getUIButtonString(IDsUIButton::BACK), {},
                                                 Tone::Normal, {.height = theme::controlHeight}));
    Widget& titles = column(header, wide, 0);
    Text& title = label(titles, "", Role::Title);
    Text& subtitle = label(titles, "", Role::Note);
    subtitle.style.wraps = false;
    // The empty place claims no free width. The titles before it are `wide` and take that, which
    // pushes the actions to the right end.
    Widget& actions = row(header, {});
    return {root, back, title, subtitle, actions, row(root, filled, 20)};
}

}  // namespace taltrove::kit
