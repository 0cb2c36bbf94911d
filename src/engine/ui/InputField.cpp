/*
 * Edits a line of text with one `LineEditor` that all fields share, kept in `focused` beside the
 * handle of the field that has it. `typeIntoFocused` hands the keys to that field's `type`, which
 * applies them to the editor and copies the result back through `setText`, where `onChange` fires.
 * Caret, selection and pointer positions are byte offsets that are used on `text_` as well as in
 * the editor, so the two must hold the same text.
 */
#include "engine/ui/InputField.h"

#include "engine/host/Host.h"
#include "engine/host/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Hooks.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/LineEditor.h"

namespace taltrove {
namespace {

using Step = LineEditor::Step;

constexpr double blinkSeconds = 1;
constexpr double doubleClickSeconds = 0.35;

/// Only one field is edited at a time.
struct Focus {
    Handle<InputField> field;
    LineEditor editor;
    double caretMoveTime = 0;
    double pressTime = -1;
    bool isSelectingByDrag = false;
} focused;

bool isEitherHeld(Key left, Key right) {
    return RawInput::isHeld(left) || RawInput::isHeld(right);
}

void followCaretKeys(LineEditor& editor, bool byWord, bool extends) {
    // Moving and erasing share these steps, so Ctrl with Backspace erases by word as Ctrl with the
    // arrow moves by word.
    const Step left = byWord ? Step::WordLeft : Step::Left, right = byWord ? Step::WordRight : Step::Right;
    const std::pair<Key, Step> moves[] = {
        {Key::Left, left}, {Key::Right, right}, {Key::Home, Step::Home}, {Key::End, Step::End}};
    for (const auto& [key, step] : moves)
        if (RawInput::wasTyped(key)) editor.move(step, extends);
    if (RawInput::wasTyped(Key::Backspace)) editor.erase(left);
    if (RawInput::wasTyped(Key::Delete)) editor.erase(right);
}

void followShortcuts(LineEditor& editor) {
    if (RawInput::wasTyped(Key::A)) editor.selectAll();
    const bool cuts = RawInput::wasTyped(Key::X);
    // With nothing selected, the clipboard keeps what it had.
    if (editor.selection().empty() || !(cuts || RawInput::wasTyped(Key::C))) return;
    Host::setClipboard(editor.selection());
    if (cuts) editor.erase(Step::Left);
}

}  // namespace

void InputField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // A text set from code replaces what is being edited. One that comes from `type` already
    // matches the editor, and a reset would lose the caret's place.
    if (hasFocus() && focused.editor.text() != text_) focused.editor.reset(text_);
    if (placeholder) placeholder->show(text_.empty());
    // Fired last, so a handler that reads the field or sets it again finds text, editor and
    // placeholder in step.
    fire(onChange);
}

void InputField::focus() {
    // There is one handle, so this also takes the focus from the field that had it. No action
    // fires for that.
    focused.field = this;
    focused.editor.reset(text_);
    focused.caretMoveTime = Clock::realNow();
}

bool InputField::hasFocus() const {
    return focused.field.get() == this;
}

void InputField::typeIntoFocused() {
    // A field that no longer runs must lose the focus before the keyboard is claimed, or the game
    // would go on without keys.
    if (focused.field && !focused.field->isRunning()) focused.field = nullptr;
    if (!focused.field) return;
    RawInput::claimKeyboard();
    Hooks::guarded(typeid(InputField), [] { focused.field->type(); });
}

void InputField::notePress(const Widget* pressed) {
    if (focused.field.get() != pressed) focused.field = nullptr;
}

void InputField::type() {
    LineEditor& editor = focused.editor;
    const size_t oldCaret = editor.caret();
    const bool withCtrl = isEitherHeld(Key::LeftCtrl, Key::RightCtrl);
    if (withCtrl) followShortcuts(editor);
    if (withCtrl && RawInput::wasTyped(Key::V)) insert(Host::clipboard());
    followCaretKeys(editor, withCtrl, isEitherHeld(Key::LeftShift, Key::RightShift));
    insert(RawInput::typedText());
    // A caret that moves starts its blinking anew, so it stays visible while the player types.
    if (editor.caret() != oldCaret) focused.caretMoveTime = Clock::realNow();
    // Comes before the submit, so that `onChange` fires first and `onSubmit` finds the final text.
    setText(editor.text());

    const bool submits = RawInput::wasPressed(Key::Return) || RawInput::wasPressed(Key::KeypadEnter);
    // The focus is dropped before `onSubmit` fires, so a handler can focus a field, even this one,
    // and that lasts.
    if (submits || RawInput::wasPressed(Key::Escape)) focused.field = nullptr;
    if (submits) fire(onSubmit);
    if (RawInput::wasTyped(Key::Tab)) focusNextField();
}

void InputField::insert(const std::string& typed) {
    std::string accepted = typed;
    // Lets a comma stand for the decimal point: "1,5" becomes "1.5".
    if (accepts == Accepts::Decimal) std::ranges::replace(accepted, ',', '.');
    const std::string_view allowed = accepts == Accepts::Integer ? "-0123456789" : "-.0123456789";
    // Checks single characters, not the form of a number, so whoever parses the text must expect a
    // lone "-" as well.
    if (accepts != Accepts::Anything) std::erase_if(accepted, [&](char c) { return allowed.find(c) == allowed.npos; });
    if (!accepted.empty()) focused.editor.insert(accepted, maxLength);
}

void InputField::focusNextField() {
    const Canvas* canvas = object().getAbove<Canvas>();
    if (!canvas) return;
    const auto fields = canvas->object().getAllBelow<InputField>();
    const size_t next = std::ranges::find(fields, this) - fields.begin() + 1;
    // After the last field it starts over: with three fields, the last one gives 3, and 3 % 3 is
    // the first. The check for an empty list also keeps the remainder from dividing by zero.
    if (!fields.empty()) fields[next % fields.size()]->focus();
}

TextStyle InputField::textStyle() const {
    return TextStyle{.wraps = false}.scaled(scale());
}

void InputField::paint(Painter& painter) {
    Widget::paint(painter);
    if (hasFocus() || isHovered())
        painter.outline(area(), hasFocus() ? theme::accent : theme::mutedText, surface.radius * scale(),
                        hasFocus() ? 2 * scale() : 1);
    if (!hasFocus()) {
        scroll = 0;
        return painter.text(contentArea(), text_, textStyle());
    }
    const float size = textStyle().size;
    Rect room = contentArea();
    // The counter comes first, because its width narrows the room that is left for the text.
    room.width = std::max(0.0f, room.width - paintLimit(painter));
    // The clip reaches a little past the room, so that a caret at its right edge is not cut off.
    painter.clip = painter.clip.clippedTo(room.inset(-2 * scale()));
    // The pen stands on the baseline, placed so that the line's height is centred in the room.
    paintEditing(painter, {room.x, room.center().y + size * (Font::baseline - Font::lineHeight / 2)}, room.width);
}

bool InputField::isFull() const {
    // Counts characters, not bytes, so a letter stored in several bytes counts once.
    return std::ssize(text::decode(text_)) >= maxLength;
}

std::string InputField::count() const {
    // Typing ends at "60/60"; a longer text set from code may show "75/60".
    return isFull() ? fmt::format("{}/{}", text::decode(text_).size(), maxLength) : "";
}

float InputField::paintLimit(Painter& painter) const {
    if (!isFull()) return 0;
    TextStyle style = textStyle();
    style.color = theme::accent;
    style.align = anchor::right;
    const std::string limit = count();
    painter.text(contentArea(), limit, style);
    // Font widths are in ems, so the 0.5 leaves a gap of half the text size before the counter.
    return (Font::of(style.face).width(limit) + 0.5f) * style.size;
}

void InputField::paintEditing(Painter& painter, Vec2 pen, float room) {
    const LineEditor& editor = focused.editor;
    const TextStyle style = textStyle();
    const auto widthUpTo = [&](size_t offset) {
        return Font::of(style.face).width(std::string_view(text_).substr(0, offset)) * style.size;
    };
    const float caret = widthUpTo(editor.caret());
    // The `min` first takes back scrolling that would leave free room at the right after the text
    // got shorter; the clamp then moves just far enough to show the caret. In a room of 100, with
    // a text 250 wide and the caret at 240, a scroll of 0 becomes 140. A caret moved back to 120
    // then pulls it to 120.
    scroll = std::clamp(std::min(scroll, std::max(0.0f, widthUpTo(text_.size()) - room)), caret - room, caret);
    pen.x -= scroll;

    const float top = pen.y - style.size * Font::baseline, height = style.size * Font::lineHeight;
    const float start = widthUpTo(editor.selectionStart()), end = widthUpTo(editor.selectionEnd());
    painter.fill({pen.x + start, top, end - start, height}, theme::faded(theme::accent, 0.35f));
    painter.run(pen, text_, style);
    // On for the first half second after a move, then off and on by turns.
    if (std::fmod(Clock::realNow() - focused.caretMoveTime, blinkSeconds) < blinkSeconds / 2)
        painter.fill({pen.x + caret, top, std::max(1.0f, 2 * scale()), height}, theme::accent);
}

WidgetInfo InputField::describe() const {
    return {text_, true};
}

/// The press that brings the focus selects everything, and so does a double click.
void InputField::pointerPressed(const PointerEvent& event) {
    // Worked out before `pressTime` is renewed. It is false for a press that selects everything,
    // so a small drag in that press does not undo the selection.
    focused.isSelectingByDrag = hasFocus() && Clock::realNow() - focused.pressTime > doubleClickSeconds;
    focused.pressTime = focused.caretMoveTime = Clock::realNow();
    if (!focused.isSelectingByDrag) return focus();
    focused.editor.moveTo(offsetAt(event.point), isEitherHeld(Key::LeftShift, Key::RightShift));
}

void InputField::pointerDragged(const PointerEvent& event) {
    if (hasFocus() && focused.isSelectingByDrag) focused.editor.moveTo(offsetAt(event.point), true);
}

void InputField::onDisable() {
    if (hasFocus()) focused.field = nullptr;
}

size_t InputField::offsetAt(Vec2 point) const {
    const TextStyle style = textStyle();
    // Adding `scroll` leads from the window into the text; dividing by the size gives ems, the
    // unit of the advances.
    float ems = (point.x - contentArea().x + scroll) / style.size;
    for (size_t offset = 0; offset < text_.size();) {
        const size_t start = offset;
        const float advance = Font::of(style.face).glyph(text::readCharacter(text_, offset)).advance;
        // The nearer edge of a character wins: with an advance of 0.6, a point 0.2 into it gives
        // the offset before it, and 0.4 the one after. `start` is kept because `readCharacter`
        // moves `offset` on.
        if (ems < advance / 2) return start;
        ems -= advance;
    }
    return text_.size();
}

}  // namespace taltrove
