/*
 * Turns the frame's raw mouse and touch input into presses, drags, clicks and scrolling.
 * `dispatch` follows the mouse first and then the touches, and both go through `begin`, `move` and
 * `end`, which share the `presses` list. A press starts out belonging to a widget or immediate
 * control and may turn into a scroll, after which its movement goes to the `Scroller` instead.
 * Clicks on immediate controls wait in `clicks` until `takeClick` fetches them or the next
 * `dispatch` clears them.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

// The mouse's key in `presses`, beside the fingers' ids, so it must equal none of them.
constexpr int mouse = -1;
constexpr float notchesPerSecond = 10;  // Of the right stick, at full tilt.
constexpr float scrollThreshold = 12;   // Canvas units that a press may wander and still be a click in a list.

// Both arguments count from the top left, but `movement` counts upwards: going from y 40 to y 50
// gives a movement of -10.
PointerEvent eventAt(Vec2 point, Vec2 previous) {
    return {Screen::flipped(point), point, Screen::flipped(point) - Screen::flipped(previous)};
}

}  // namespace

PointerRouter& PointerRouter::current() {
    static PointerRouter router;
    return router;
}

void PointerRouter::dispatch(const std::function<void(const Widget*)>& onPress) {
    notePress = onPress;
    clicks.clear();
    // Read before any press is handled, so a handler that opens or closes a modal layer does not
    // change the answer for this frame.
    isModalHeld_ = GuiFrame::current().hasModal();
    followMouse();
    for (const Touch& touch : RawInput::touches()) followTouch(touch);
    tree.reset();
}

void PointerRouter::followMouse() {
    if (Input::isPointerCaptured()) {
        // A captured pointer hovers over nothing, and its press ends without a click.
        hovered_ = {};
        return end(mouse, false);
    }
    const Vec2 point = Screen::flipped(Input::mousePosition());
    const bool wasPressed = RawInput::wasPressed(Key::MouseLeft);
    if (wasPressed || RawInput::wheel() != 0 || Input::mouseDelta() != Vec2(0) || RawInput::isPointedByPad())
        isMouseInUse = true;
    // Comes after the mouse check, so touches win when both happen in one frame. The mouse then
    // hovers over nothing until it is used again.
    if (!RawInput::touches().empty()) isMouseInUse = false;
    updateHover(point);

    // With begin, move and end in this order, a button that goes down and up within one frame
    // still clicks.
    if (wasPressed && begin(mouse, point)) RawInput::claim(Key::MouseLeft);
    if (Press* press = pressOf(mouse)) move(*press, point);
    if (!RawInput::isHeld(Key::MouseLeft)) end(mouse, true);
    if (!hovered_.isInterface()) return;

    // These buttons begin no press, but over the interface they are still claimed.
    for (Key button : {Key::MouseRight, Key::MouseMiddle})
        if (RawInput::wasPressed(button)) RawInput::claim(button);
    RawInput::claimWheel();
    const float tilt = RawInput::stick(PadAxis::RightX, PadAxis::RightY).y;
    // The wheel already counts notches, while the stick gives a rate: full tilt for 0.1 seconds
    // adds one notch.
    const float notches = RawInput::wheel() + tilt * notchesPerSecond * Clock::realDelta();
    if (Scroller* scroller = hovered_.scroller(); scroller && notches != 0) scroller->turnWheel(notches);
}

void PointerRouter::followTouch(const Touch& touch) {
    const Vec2 point = Screen::flipped(touch.position);
    if (touch.phase == Touch::Phase::Began && begin(touch.finger, point)) RawInput::claimFinger(touch.finger);
    // A finger that began on the world has no entry in `presses`, so this and `end` pass it over.
    if (Press* press = pressOf(touch.finger)) move(*press, point);
    if (touch.phase == Touch::Phase::Ended) end(touch.finger, true);
}

void PointerRouter::updateHover(Vec2 point) {
    PointerTarget target = isMouseInUse ? targetAt(point) : PointerTarget();
    // The time starts again from 0 when the target changes, and stays at 0 while anything is
    // pressed.
    hoverSeconds_ = target.isSameAs(hovered_) && presses.empty() ? hoverSeconds_ + Clock::realDelta() : 0;
    hovered_ = std::move(target);
}

// Returns whether the interface owns the press. Ending an old press first keeps at most one entry
// per finger, which `pressOf` relies on. `notePress` also hears of presses on the world, with a
// null widget.
bool PointerRouter::begin(int finger, Vec2 point) {
    end(finger, false);
    const PointerTarget target = targetAt(point);
    notePress(target.widget());
    if (!target.isInterface()) return false;

    // A press on the bar, or one that stops a flying list, is no click on a row.
    Scroller* scroller = target.scroller();
    const bool scrolls = scroller && (scroller->isOnBar(point) || scroller->isFlying());
    // Recorded before the handlers run, so `isPressed` already holds inside them.
    presses.push_back({finger, target, point, point, scrolls});
    if (scrolls)
        scroller->grab(point);
    else
        target.press(eventAt(point, point));
    return true;
}

void PointerRouter::move(Press& press, Vec2 point) {
    // A resting pointer sends no drag events.
    if (point == press.point) return;
    const PointerEvent event = eventAt(point, press.point);
    press.point = point;
    Scroller* scroller = press.target.scroller();
    // Measured from the start of the press, not from the last event, so a slow drag counts too.
    // Only the vertical distance matters; at a window scale of 2 the limit is 24 pixels.
    const bool hasWandered = std::abs(point.y - press.start.y) > scrollThreshold * Canvas::windowScale();
    if (!press.isScrolling && hasWandered && scroller && scroller->canScroll() && !press.target.usesDrags()) {
        press.isScrolling = true;
        press.target.release(event, false);
        // Grabbing at the start lets the content catch up: after a press at y 100 that is now at y
        // 115, the `dragTo` below moves it by all 15 pixels.
        scroller->grab(press.start);
    }
    if (!press.isScrolling)
        press.target.drag(event);
    else if (scroller)
        scroller->dragTo(point, Clock::realDelta());
}

void PointerRouter::end(int finger, bool mayClick) {
    const auto found = std::ranges::find(presses, finger, &Press::finger);
    if (found == presses.end()) return;
    // Taken out of the list before any handler runs, so `isPressed` no longer counts this press.
    const Press press = std::move(*found);
    presses.erase(found);
    if (press.isScrolling) {
        if (Scroller* scroller = press.target.scroller()) scroller->letGo();
        return;
    }
    // A click needs the release to meet the same target as the press did.
    const bool isClick = mayClick && targetAt(press.point).isSameAs(press.target);
    if (isClick && press.target.guiControl()) clicks.push_back(*press.target.guiControl());
    press.target.release(eventAt(press.point, press.point), isClick);
    tree.reset();  // The click may have changed what is shown.
}

PointerRouter::Press* PointerRouter::pressOf(int finger) {
    const auto found = std::ranges::find(presses, finger, &Press::finger);
    return found == presses.end() ? nullptr : &*found;
}

PointerTarget PointerRouter::targetAt(Vec2 point) {
    if (!tree) tree.emplace();
    return {*tree, point};
}

const std::string& PointerRouter::guiTooltip() const {
    return (presses.empty() ? hovered_ : presses.back().target).guiTooltip();
}

bool PointerRouter::isPressed(const Widget& widget) const {
    return std::ranges::any_of(presses,
                               [&](const Press& press) { return !press.isScrolling && press.target.is(widget); });
}

const PointerRouter::Press* PointerRouter::pressOn(const GuiId& id) const {
    for (const Press& press : presses)
        if (!press.isScrolling && press.target.is(id)) return &press;
    return nullptr;
}

bool PointerRouter::takeClick(const GuiId& id) {
    // Erases every equal entry, so a second call in the same frame returns false.
    return std::erase(clicks, id) > 0;
}

}  // namespace taltrove
