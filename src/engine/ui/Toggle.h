#pragma once

#include "engine/ui/Text.h"

namespace taltrove {

/// An on/off switch, drawn in its left padding; a click anywhere on the widget flips it.
class Toggle : public Widget {
public:
    Toggle();

    Handle<Text> label;  ///< The caption, a child.
    Action onChange;

    bool isOn() const { return isOn_; }
    /// Fires `onChange` when the state differs.
    void setOn(bool isOn);

private:
    void paint(Painter& painter) override;
    WidgetInfo describe() const override;
    void pointerReleased(const PointerEvent&, bool isClick) override;

    bool isOn_ = false;
    float clickTime = -1;
};

}  // namespace taltrove
