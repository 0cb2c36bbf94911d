#pragma once

#include "engine/math/Math.h"

namespace taltrove {

/// Receives the events of the on-screen sticks: 1 moves, 2 looks.
/// An `AxisVal` runs from -1 to 1 on both axes; a `rawPos` is a screen point.
class vok_zel_MobileControl {
public:
    virtual void onDragJoyctik1(Vec2 AxisVal) = 0;
    virtual void onDragJoyctik2(Vec2 AxisVal) = 0;
    virtual void onUpJoyctik1() = 0;
    virtual void onUpJoyctik2() = 0;
    virtual void onDownJoyctik1(Vec2 rawPos) = 0;
    virtual void onDownJoyctik2(Vec2 rawPos) = 0;

protected:
    ~vok_zel_MobileControl() = default;
};

}  // namespace taltrove
