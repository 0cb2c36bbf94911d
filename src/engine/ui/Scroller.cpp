/*
 * Moves a scroll offset by wheel, drag, fling or bar, within 0 and `range()`. `offset_` is what is
 * shown and `goal` is where the wheel wants it; `advance` lets the one glide to the other, or
 * carries a fling on. A drag runs from `grab` through `dragTo` to `letGo`, which leaves the speed
 * for `advance` to use.
 */
#include "engine/ui/Scroller.h"

#include "engine/ui/draw/Painter.h"

namespace taltrove {
namespace {

constexpr float notchShare = 0.2f;     // Of the viewport's height.
constexpr float glideRate = 22;        // Per second, towards where the wheel pointed.
constexpr float flingFriction = 3.5f;  // Per second.
constexpr float speedSmoothing = 25;   // Per second; a finger that rests before it lifts flings nothing.
constexpr float restingSpeed = 20;     // Pixels per second.
constexpr float shortestThumb = 0.1f;  // Of the viewport's height.

}  // namespace

void Scroller::setGeometry(const Rect& viewport, float height, float width) {
    viewport_ = viewport;
    contentHeight = height;
    barWidth = width;
    // Content that shrinks pulls the offset along: with a viewport of 400, going from 1000 to 700
    // lowers an offset of 600 to 300.
    offset_ = std::min(offset_, range());
    goal = std::min(goal, range());
}

void Scroller::advance(float seconds) {
    if (grip != Grip::None) {
        // While held, the speed only fades here; `dragTo` adds to it.
        speed *= std::exp(-speedSmoothing * seconds);
    } else if (speed != 0) {
        const float slowed = speed * std::exp(-flingFriction * seconds);
        const float wanted = offset_ + slowed * seconds;
        jumpTo(wanted);
        // `jumpTo` has set the speed to 0, so it is restored only if no end was hit and the motion
        // is still fast enough.
        if (offset_ == wanted && std::abs(slowed) > restingSpeed) speed = slowed;
    } else {
        // The exponential makes the glide independent of the frame rate: after 0.05 seconds about
        // a third of the way is left.
        offset_ = std::lerp(goal, offset_, std::exp(-glideRate * seconds));
        if (std::abs(goal - offset_) < 0.5f) offset_ = goal;
    }
}

void Scroller::jumpTo(float offset) {
    offset_ = goal = std::clamp(offset, 0.0f, range());
    speed = 0;
}

void Scroller::turnWheel(float notches) {
    // Counts from `goal`, not `offset_`, so quick notches add up. In a viewport of 500, two
    // notches down from 0 aim at 200.
    goal = std::clamp(goal - notches * notchLength(), 0.0f, range());
    speed = 0;
}

int Scroller::notchesToReveal(float top, float bottom) const {
    // Measured from `goal`, so a glide under way is taken into account. With a viewport of 400 and
    // a goal of 0, a part from 500 to 572 lies 172 too low, and notches of 80 give -3.
    const float above = goal - std::max(top, 0.0f);
    const float below = std::min(bottom, contentHeight) - goal - viewport_.height;
    if (above >= 1) return int(std::ceil(above / notchLength()));
    return below >= 1 ? -int(std::ceil(below / notchLength())) : 0;
}

bool Scroller::isOnBar(Vec2 point) const {
    return canScroll() && point.x >= viewport_.x + viewport_.width - barWidth;
}

void Scroller::grab(Vec2 point) {
    // Stops a fling or glide where it stands.
    jumpTo(offset_);
    grip = isOnBar(point) ? Grip::Bar : Grip::Content;
    gripY = point.y;
    if (const Rect handle = thumb(); grip == Grip::Bar && (point.y < handle.y || point.y > handle.y + handle.height)) {
        // A press beside the thumb acts as if its middle had been gripped, which brings it to the
        // pointer.
        gripY = handle.y + handle.height / 2;
        dragTo(point, 0);
    }
}

void Scroller::dragTo(Vec2 point, float seconds) {
    const float travel = point.y - gripY;
    gripY = point.y;
    if (grip == Grip::Bar) {
        // The thumb has less room than the content: for a viewport of 400 and content of 1600 it
        // is 100 long, so its 300 pixels of travel cover a range of 1200, and 10 pixels scroll 40.
        jumpTo(offset_ + travel * range() / std::max(1.0f, viewport_.height - thumb().height));
    } else if (grip == Grip::Content) {
        offset_ = goal = std::clamp(offset_ - travel, 0.0f, range());
        // With the decay in `advance`, this keeps a running average of the finger's speed.
        if (seconds > 0) speed -= travel / seconds * (1 - std::exp(-speedSmoothing * seconds));
    }
}

void Scroller::letGo() {
    grip = Grip::None;
    // Otherwise the list would count as flying, and the next press would stop it instead of
    // reaching a row.
    if (std::abs(speed) < restingSpeed) speed = 0;
}

void Scroller::paintBar(Painter& painter) const {
    if (!canScroll()) return;
    const Rect handle = thumb();
    painter.fill({handle.x, viewport_.y, handle.width, viewport_.height}, theme::faded(theme::white, 0.06f), barWidth);
    painter.fill(handle, grip == Grip::Bar ? theme::accent : theme::faded(theme::mutedText, 0.7f), barWidth);
}

float Scroller::range() const {
    return std::max(0.0f, contentHeight - viewport_.height);
}

float Scroller::notchLength() const {
    return std::max(1.0f, viewport_.height * notchShare);
}

Rect Scroller::thumb() const {
    // Also keeps the division by `range()` below from dividing by 0.
    if (!canScroll()) return {};
    const Vec2 size{std::min(barWidth * 0.4f, viewport_.height / 50),
                    viewport_.height * std::max(shortestThumb, viewport_.height / contentHeight)};
    return rects::placed(viewport_, size, {1, offset_ / range()});
}

}  // namespace taltrove
