#pragma once

#include "engine/math/Shapes.h"

namespace taltrove {

class Painter;

/// The vertical motion of a scrolling area: wheel, drag, fling and scroll bar. Lengths are pixels.
class Scroller {
public:
    /// The bar runs down the right edge of the viewport.
    void setGeometry(const Rect& viewport, float contentHeight, float barWidth);
    void advance(float seconds);

    float offset() const { return offset_; }
    void jumpTo(float offset);
    bool canScroll() const { return range() > 0; }
    bool isMoving() const { return speed != 0 || offset_ != goal; }
    const Rect& viewport() const { return viewport_; }

    /// Positive notches scroll towards the top.
    void turnWheel(float notches);
    /// The notches that bring this part of the content into view; 0 when it is there.
    int notchesToReveal(float top, float bottom) const;

    bool isFlying() const { return grip == Grip::None && speed != 0; }
    bool isOnBar(Vec2 point) const;
    void grab(Vec2 point);
    void dragTo(Vec2 point, float seconds);
    void letGo();

    void paintBar(Painter& painter) const;

    /// The offset that an immediate scroll view last gave its caller, who may hand back another to scroll it.
    float publishedOffset = 0;

private:
    enum class Grip { None, Content, Bar };

    float range() const;
    float notchLength() const;
    Rect thumb() const;

    Rect viewport_{};
    float contentHeight = 0;
    float barWidth = 0;
    float offset_ = 0;
    float goal = 0;
    float speed = 0;
    Grip grip = Grip::None;
    float gripY = 0;
};

}  // namespace taltrove
