/*
 * Builds a card of key hints once and then only shows or hides its parts. Every line holds the
 * caps for both the keyboard and the pad, and a component checks late in each frame which lines
 * apply and which device is in use. The hints are read only during the call; just their `applies`
 * functions are kept.
 */
#include "content/kit/KeyHints.h"

#include "content/kit/Icons.h"
#include "core/QdGlbOptions.h"
#include "engine/input/Input.h"

namespace taltrove::kit {
namespace {

constexpr float capHeight = 25;
constexpr float keyColumnWidth = 124;
const Surface capSurface{theme::faded(theme::white, 0.14f), 6, theme::faded(theme::white, 0.2f)};

class HintCard : public Component {
public:
    struct Line {
        Handle<Widget> widget, keys, padButtons;
        bool (*applies)();
    };

    Handle<Widget> card;
    std::vector<Line> lines;

private:
    void onLateFrame() override {
        bool isNeeded = false;
        for (const Line& line : lines) {
            // With the touch joystick on, `applies` isn't even called, and as no line is needed
            // the whole card goes too.
            const bool applies = !QdGlbOptions::isUseMobileJoystick && line.applies();
            line.widget->show(applies);
            line.keys->show(!Input::isPadInUse());
            line.padButtons->show(Input::isPadInUse());
            isNeeded |= applies;
        }
        card->show(isNeeded);
    }
};

/// A mouse from above, with the button that is meant lit.
void addMouse(Widget& row, std::string_view key) {
    constexpr float width = 19;
    Widget& body = widget(row, "Mouse", {width, capHeight});
    body.surface = {capSurface.color, width / 2, theme::faded(theme::white, 0.7f)};
    body.padding = 3;
    // Only the button whose name equals the key is lit, so "#mouse" leaves both muted.
    for (const auto& [name, corner] : {std::pair{cap::leftClick, anchor::topLeft}, {cap::rightClick, anchor::topRight}})
        widget(body, "Button", {6, 10, corner}).surface = {key == name ? theme::accent : theme::mutedText, 3};
}

// The first character picks the kind of cap: '#' draws a mouse, '@' an icon named by the rest, and
// anything else is lettering.
void addKeyCap(Widget& row, const std::string& key) {
    if (key.starts_with('#')) return addMouse(row, key);
    if (key.starts_with('@')) {
        Image& picture = image(row, "Symbol", icon(key.substr(1)), {capHeight, capHeight});
        picture.sprite->symbolScale = 0.7f;
        picture.surface = capSurface;
        return;
    }
    // Counts bytes, so a single plain letter gets a square cap and longer names get a cap that
    // fits them.
    const bool isSquare = key.size() == 1;
    Text& name = label(row, key, Role::Strong, {isSquare ? capHeight : fit, capHeight});
    name.style.size = 15;
    name.style.align = anchor::centre;
    name.padding = {isSquare ? 0.0f : 7.0f, 0};
    name.surface = capSurface;
}

Widget& addKeyCaps(Widget& line, std::span<const std::string> keys) {
    Widget& caps = row(line, {.width = keyColumnWidth}, 4);
    for (const std::string& key : keys) addKeyCap(caps, key);
    return caps;
}

}  // namespace

void addKeyHints(taltrove::Canvas& canvas, std::span<const KeyHint> hints) {
    Widget& card = column(canvas, {.anchor = anchor::bottomLeft, .margin = 20}, 3);
    card.padding = {12, 10, 16, 10};
    card.surface = {theme::faded(theme::glass, 0.8f), theme::controlRadius};
    // The keeper sits on the canvas's object, not on the card that it hides.
    HintCard& keeper = canvas.object().add<HintCard>();
    keeper.card = card;

    for (const KeyHint& hint : hints) {
        Widget& line = row(card, {.anchor = anchor::left}, 0);
        // Braces evaluate from left to right, so the keyboard caps come before the pad caps in the
        // row, and the label follows both. The fixed width of the caps' column lines up the
        // meanings.
        keeper.lines.push_back({line, addKeyCaps(line, hint.keys), addKeyCaps(line, hint.padButtons), hint.applies});
        label(line, hint.meaning, Role::Body, {}).style.size = 16;
    }
}

}  // namespace taltrove::kit
