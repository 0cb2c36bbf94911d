/*
 * Sizes and places widgets in multiples of the standard button. Entries are arranged once when put
 * and again every late frame, so a changed button size takes effect.
 */
#include "content/kit/TouchLayout.h"

#include "core/QdSceeneSizer.h"

namespace taltrove::kit {

void TouchLayout::Entry::arrange() const {
    const float button = QdSceeneSizer::standardButtonSize();
    Place& place = widget->place;
    place.width = place.height = buttonsWide * button;
    // The second term cancels the inset that an edge anchor brings: at anchor 1 and width 100 it
    // adds 50.
    place.offset = buttonsAway * button + (place.anchor - 0.5f) * place.width;
}

void TouchLayout::put(Widget& widget, Vec2 point, Vec2 buttonsAway, float buttonsWide) {
    widget.place = {.anchor = point};
    entries.push_back({widget, buttonsAway, buttonsWide});
    entries.back().arrange();
}

Widget& TouchLayout::addStickRing(Vec2 point) {
    constexpr float buttonsWide = 2.3f, fullyRound = 1000;
    Widget& ring = widget(*get<Widget>(), "Stick");
    ring.surface = {theme::faded(theme::glass, 0.3f), fullyRound, theme::faded(theme::white, 0.25f), 2};
    put(ring, point, Vec2{0}, buttonsWide);
    return ring;
}

void TouchLayout::onLateFrame() {
    for (const Entry& entry : entries) entry.arrange();
}

}  // namespace taltrove::kit
