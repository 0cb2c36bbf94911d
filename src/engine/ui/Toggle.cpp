/*
 * Draws a switch and flips it on a click; the click stamps its time first, and painting derives
 * the slide from that stamp.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Clock.h"
#include "engine/ui/draw/ControlArt.h"

namespace taltrove {
namespace {

constexpr Vec2 switchSize{54, 30};
constexpr float slideSeconds = 0.12f;

}  // namespace

Toggle::Toggle() {
    takesPointer = true;
    // Left room for the switch and a gap: 54 + 14 = 68 canvas units.
    padding = {switchSize.x + theme::gap, 9, 0, 9};
}

void Toggle::setOn(bool isOn) {
    if (isOn == isOn_) return;
    // Stored before firing, so a handler already reads the new state.
    isOn_ = isOn;
    fire(onChange);
}

void Toggle::paint(Painter& painter) {
    Widget::paint(painter);
    // Only clicks stamp `clickTime`, so a `setOn` from code long after a click jumps without
    // sliding.
    const float slide = smoothProgress(0, slideSeconds, float(Clock::realNow()) - clickTime);
    art::switchTrack(painter, rects::placed(area(), switchSize * scale(), anchor::left), isOn_ ? slide : 1 - slide,
                     art::stateOf(isHovered(), isPressed()));
}

WidgetInfo Toggle::describe() const {
    return {"", true};
}

void Toggle::pointerReleased(const PointerEvent&, bool isClick) {
    if (!isClick) return;
    clickTime = float(Clock::realNow());
    setOn(!isOn_);
}

}  // namespace taltrove
