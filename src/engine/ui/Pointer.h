#pragma once

#include "engine/math/Math.h"

namespace taltrove {

/// A step in the press of the left mouse button or of one finger.
struct PointerEvent {
    Vec2 position{0, 0};  ///< A screen point: pixels from the bottom left.
    Vec2 point{0, 0};     ///< The same place in pixels from the top left, as rectangles of the interface count.
    Vec2 movement{0, 0};  ///< Of `position`, since the last event.
};

/// A component that also derives from this hears the presses that begin on its object's widget
/// (which must take the pointer). Every finger is followed on its own, and every press ends with
/// `onPointerUp`, also when the widget is hidden meanwhile.
class PointerListener {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

}  // namespace taltrove
