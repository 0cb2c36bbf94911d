/*
 * The control calls record an item in the current `GuiFrame` and answer at once from what
 * `PointerRouter` knows about that item's id; painting works from the record later. `ScrollView`
 * and `Modal` act through their lifetime: the constructor sets the frame's open sheet or modal
 * flag, which the controls recorded meanwhile carry in their ids, and the destructor clears it.
 */
#include "engine/ui/Gui.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/ui/GuiFrame.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/draw/ControlArt.h"

namespace taltrove {
namespace {

using Kind = GuiId::Kind;

constexpr float standardBarWidth = 20;

GuiItem& record(Kind kind, const Rect& rect, const GuiContent& content, const GuiStyle& style) {
    return GuiFrame::current().add(kind, rect, content, style);
}

/// A modal layer hears keys only once it holds them, never the press that opened it.
bool modalHears(Key key) {
    return PointerRouter::current().isModalHeld() && RawInput::wasPressed(key);
}

}  // namespace

GuiSkin::GuiSkin() {
    box.surface = {.color = theme::glass, .radius = theme::controlRadius, .border = theme::outline};
    box.padding = {6, 1};
    box.text.hasShadow = false;
    // The copy takes over padding, border and the missing shadow, so a change to `box` above this
    // line reaches `button` too.
    button = box;
    button.surface.color = theme::control;
    button.text.face = Typeface::Medium;
    toggle.text.align = anchor::left;
}

void Gui::label(const Rect& rect, const GuiContent& content, const GuiStyle& style) {
    record(Kind::Label, rect, content, style);
}

void Gui::box(const Rect& rect, const GuiContent& content, const GuiStyle& style) {
    record(Kind::Box, rect, content, style);
}

bool Gui::button(const Rect& rect, const GuiContent& content, const GuiStyle& style) {
    return PointerRouter::current().takeClick(record(Kind::Button, rect, content, style).id);
}

bool Gui::toggle(const Rect& rect, bool isOn, const GuiContent& content, const GuiStyle& style) {
    // Add no other control while `item` is in use, since that may move the items.
    GuiItem& item = record(Kind::Toggle, rect, content, style);
    if (PointerRouter::current().takeClick(item.id)) isOn = !isOn;
    // Stored after the click is taken, so the new state is already in this frame's record.
    item.value = isOn ? 1 : 0;
    return isOn;
}

float Gui::slider(const Rect& rect, float value, float minimum, float maximum, const GuiSkin& skin,
                  const std::string& tooltip) {
    GuiItem& item = record(Kind::Slider, rect, {nullptr, tooltip}, skin.sliderThumb);
    // While pressed, the value follows the pointer: from 0 to 10, a share of 0.25 gives 2.5.
    // Otherwise the caller's value comes back unchanged.
    if (const PointerRouter::Press* press = PointerRouter::current().pressOn(item.id))
        value = std::lerp(minimum, maximum, art::sliderShareAt(item.travel(), press->point.x));
    item.value = progress(minimum, maximum, value);
    return value;
}

const std::string& Gui::tooltip() {
    return PointerRouter::current().guiTooltip();
}

Gui::ScrollView::ScrollView(const Rect& viewport, Vec2& position, float contentHeight, const GuiSkin& skin) {
    GuiFrame& frame = GuiFrame::current();
    frame.openSheet = frame.sheetAt(viewport);
    Scroller& sheet = *frame.openSheet;
    sheet.setGeometry(viewport, contentHeight,
                      skin.scrollBar.fixedWidth > 0 ? skin.scrollBar.fixedWidth : standardBarWidth);
    // A position other than the one handed out last means that the caller moved the view, so the
    // sheet follows.
    if (position.y != sheet.publishedOffset) sheet.jumpTo(position.y);
    sheet.advance(Clock::realDelta());
    position.y = sheet.publishedOffset = sheet.offset();
    // Recorded while the sheet is open, so the id holds it; `GuiFrame::begin` finds it there and
    // keeps it for the next pass.
    record(Kind::Sheet, viewport, {}, skin.scrollBar);
}

Gui::ScrollView::~ScrollView() {
    // Scroll views do not nest: the end of an inner one would close the outer one too.
    GuiFrame::current().openSheet = nullptr;
}

Gui::Modal::Modal(Color veil) {
    GuiFrame::current().isModalOpen = true;
    // Recorded first and as large as the window, so it lies under the layer's own controls and
    // catches the presses that miss them.
    record(Kind::Veil, Rect::from({0, 0}, Screen::size()), {}, {.surface = {.color = veil}});
    Input::needFreePointer();
}

Gui::Modal::~Modal() {
    GuiFrame::current().isModalOpen = false;
}

bool Gui::Modal::wasClickedOutside() const {
    // Must equal the id recorded in the constructor. The null sheet matches only when the layer
    // was opened outside a scroll view.
    return PointerRouter::current().takeClick({Kind::Veil, Rect::from({0, 0}, Screen::size()), nullptr, true});
}

bool Gui::Modal::wasEscapePressed() const {
    return modalHears(Key::Escape);
}

bool Gui::Modal::wasEnterPressed() const {
    return modalHears(Key::Return) || modalHears(Key::KeypadEnter);
}

}  // namespace taltrove
