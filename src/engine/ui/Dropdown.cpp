/*
 * Shows the chosen text in a field and, while open, draws the list of options in each GUI pass as
 * immediate controls. A click on the field opens the list and sets its scroll position; `onGui`
 * then draws it and closes it on a choice, Escape or a click outside. Each change of the index
 * goes through `setIndex`, which clamps it before `onChange` fires.
 */
#include "engine/ui/Dropdown.h"

#include "engine/host/Screen.h"
#include "engine/ui/Gui.h"
#include "engine/ui/draw/ControlArt.h"

namespace taltrove {
namespace {

constexpr float optionHeight = 48;
constexpr float listPadding = 6;
constexpr float arrowSize = 30;
constexpr float mostOptionsInView = 7.5f;  // The half shows that there are more.

GuiStyle optionStyle(bool isChosen, float scale) {
    return {.text = {.size = theme::bodyText * scale, .color = isChosen ? theme::accent : theme::text, .wraps = false},
            .surface = {.color = theme::faded(theme::accent, isChosen ? 0.12f : 0), .radius = 6 * scale},
            .padding = {12 * scale, 0}};
}

}  // namespace

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Fits the old index to the new list: index 4 with three options becomes 2 and fires
    // `onChange`. An index that still fits fires nothing, even if its text is now another.
    setIndex(index_);
}

void Dropdown::setIndex(int index) {
    // Without options the upper bound is -1, and the outer `max` makes that 0.
    index = std::max(0, std::min(index, int(options_.size()) - 1));
    if (index == index_) return;
    index_ = index;
    fire(onChange);
}

void Dropdown::paint(Painter& painter) {
    Widget::paint(painter);
    art::highlight(painter, area(), surface.radius * scale(), art::stateOf(isHovered(), isPressed()));
    if (isOpen) painter.outline(area(), theme::accent, surface.radius * scale(), 2 * scale());
    painter.text(rects::inset(contentArea(), {0, 0, arrowSize, 0}, scale()), describe().caption,
                 TextStyle{}.scaled(scale()));
    painter.symbol(rects::placed(contentArea(), Vec2(arrowSize * scale()), anchor::right),
                   isOpen ? "expand_less" : "expand_more", theme::mutedText);
}

WidgetInfo Dropdown::describe() const {
    return {options_.empty() ? "" : options_[index_], true};
}

void Dropdown::pointerReleased(const PointerEvent&, bool isClick) {
    isOpen = isClick && !options_.empty();
    // Leaves three rows above the chosen one: index 10 starts the list at row 7, index 2 at the
    // top.
    scrollPosition.y = std::max(0.0f, float(index_) - std::floor(mostOptionsInView / 2)) * optionHeight * scale();
}

/// The open list is a modal layer of immediate controls, which lie over every canvas.
void Dropdown::onGui() {
    if (!isOpen) return;
    const Gui::Modal modal(theme::none);
    if (modal.wasClickedOutside() || modal.wasEscapePressed()) isOpen = false;

    const float pitch = optionHeight * scale(), count = float(options_.size());
    const Rect frame = listArea(std::min(count, mostOptionsInView) * pitch + 2 * listPadding * scale());
    Gui::box(frame, {}, {.surface = {theme::control, theme::controlRadius * scale(), theme::track, 1, 16 * scale()}});

    GuiSkin skin;
    skin.scrollBar.fixedWidth = 16 * scale();
    const Rect viewport = frame.inset(listPadding * scale());
    const float width = viewport.width - (count > mostOptionsInView ? skin.scrollBar.fixedWidth : 0);
    // Half a pixel less keeps rounding from making a list that just fits seem taller than its
    // viewport.
    const Gui::ScrollView sheet(viewport, scrollPosition, std::floor(count * pitch - 0.5f), skin);
    for (int i = 0; i < int(options_.size()); ++i) {
        if (!Gui::button({0, float(i) * pitch, width, pitch}, options_[i], optionStyle(i == index_, scale()))) continue;
        isOpen = false;
        setIndex(i);
    }
}

/// Under the field if it fits there, else over it, and always inside the window.
Rect Dropdown::listArea(float listHeight) const {
    const float spacing = listPadding * scale(), lowest = float(Screen::height()) - spacing - listHeight;
    const float under = area().max().y + spacing, over = area().y - spacing - listHeight;
    // In a window 1000 high, with spacing 6 and a list 300 high, `lowest` is 694. A field that
    // ends at 600 gets its list at 606; one from 700 to 748 gets it at 394.
    return {area().x, under <= lowest ? under : over >= spacing ? over : lowest, area().width, listHeight};
}

}  // namespace taltrove
