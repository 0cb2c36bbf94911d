/*
 * Keeps a number within a range and lets a press or drag on the track choose it. Pointer input,
 * `setRange` and callers all go through `setValue`, which clamps and fires `onChange`.
 */
#include "engine/ui/Slider.h"

#include <fmt/core.h>

#include "engine/ui/draw/ControlArt.h"

namespace taltrove {
namespace {

constexpr float thumbSize = 24;
constexpr float readoutWidth = 68;

}  // namespace

void Slider::setValue(float value) {
    // NaN needs its own case because `std::clamp` would let it through.
    value = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    fire(onChange);
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    // A maximum below the minimum leaves a range of one value.
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

Rect Slider::trackArea() const {
    const float readout = shownDecimals >= 0 ? readoutWidth : 0;
    // Half a thumb at each end keeps the thumb inside the content area at both extremes.
    return rects::inset(contentArea(), {thumbSize / 2, 0, thumbSize / 2 + readout, 0}, scale());
}

void Slider::paint(Painter& painter) {
    Widget::paint(painter);
    art::slider(painter, trackArea(), progress(minimum_, maximum_, value_), thumbSize * scale(),
                art::stateOf(isHovered(), isPressed()));
    if (shownDecimals < 0) return;
    constexpr TextStyle style{.size = 20, .color = theme::accent, .face = Typeface::Medium, .align = anchor::right};
    painter.text(contentArea(), fmt::format("{:.{}f}", value_, shownDecimals), style.scaled(scale()));
}

void Slider::pointerDragged(const PointerEvent& event) {
    const float chosen = std::lerp(minimum_, maximum_, art::sliderShareAt(trackArea(), event.point.x));
    // Steps count from 0, not from the minimum: with a step of 5, 12 becomes 10.
    setValue(step > 0 ? std::round(chosen / step) * step : chosen);
}

}  // namespace taltrove
