#pragma once

#include "engine/ui/Widget.h"

namespace taltrove {

/// Chooses a number from a range. The value always lies inside the range.
class Slider : public Widget {
public:
    Slider() { takesPointer = true; }

    Action onChange;
    float step = 0;          ///< The player's choices are multiples of this; 0 for any value.
    int shownDecimals = -1;  ///< From 0 on, the value is written beside the track.

    float value() const { return value_; }
    float minimum() const { return minimum_; }
    float maximum() const { return maximum_; }
    /// Both fire `onChange` when the value comes out different.
    void setValue(float value);
    void setRange(float minimum, float maximum);

private:
    Rect trackArea() const;
    void paint(Painter& painter) override;
    WidgetInfo describe() const override { return {"", true}; }
    void pointerPressed(const PointerEvent& event) override { pointerDragged(event); }
    void pointerDragged(const PointerEvent& event) override;

    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
};

}  // namespace taltrove
