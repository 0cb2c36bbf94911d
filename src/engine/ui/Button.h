#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace taltrove {

/// An image that can be pressed; it lights up under the pointer.
class Button : public Image {
public:
    Button() { takesPointer = true; }

    Handle<Text> label;  ///< The caption, a child; none for a picture button.
    Action onClick;      ///< Released over the button.
    Action onPress;
    Action onRelease;  ///< Follows every `onPress`, wherever the press ends.

private:
    void paint(Painter& painter) override;
    WidgetInfo describe() const override;
    void pointerPressed(const PointerEvent&) override;
    void pointerReleased(const PointerEvent&, bool isClick) override;
};

}  // namespace taltrove
