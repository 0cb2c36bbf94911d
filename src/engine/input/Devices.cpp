/*
 * Turns the queue of device events into one consistent state per frame. beginFrame clears what
 * lasted a single frame, then applies events in order until one would overwrite a change that the
 * frame has yet to show. That event and all behind it stay queued. Claims are kept beside the
 * state, so that they can outlast the frame in which they were made.
 */
#include "engine/input/Devices.h"

#include <algorithm>
#include <utility>

#include "engine/host/Screen.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

constexpr double repeatDelay = 0.4, repeatInterval = 0.05;
constexpr float stickDeadZone = 0.18f;
constexpr float pointerSpeed = 1.3f;  // window heights a second, at full tilt

}  // namespace

Devices& Devices::current() {
    static Devices devices;
    return devices;
}

// Stick pointing follows the events so that it uses the newest tilt and sees whether the mouse has
// just moved.
void Devices::beginFrame() {
    forgetLastFrame();
    while (!queue.empty() && std::visit([this](const auto& event) { return apply(event); }, queue.front()))
        queue.pop_front();
    pointWithStick();

    // A press sets nextRepeat to 0, so it is typed at once, then after 0.4 seconds, then every
    // 0.05 or at the frame rate if that is slower.
    for (KeyState& key : keys) {
        if (!key.isHeld || Clock::realNow() < key.nextRepeat) continue;
        key.isTyped = true;
        key.nextRepeat = Clock::realNow() + (key.hasChanged ? repeatDelay : repeatInterval);
    }
    unclaimedTouches = touches;
    std::erase_if(unclaimedTouches, [&](const Touch& t) { return std::ranges::count(claimedFingers, t.finger); });
}

// Only a finger still unclaimed is recorded, so a second claim adds no duplicate.
void Devices::claimFinger(int finger) {
    if (std::erase_if(unclaimedTouches, [&](const Touch& touch) { return touch.finger == finger; }))
        claimedFingers.push_back(finger);
}

Vec2 Devices::stick(PadAxis x, PadAxis y) const {
    const Vec2 tilt{padAxes[std::size_t(x)], padAxes[std::size_t(y)]};
    return normalized(tilt) * progress(stickDeadZone, 1, length(tilt));
}

// Speed grows with the square of the tilt: in a window 1000 pixels high, full tilt moves 1300
// pixels a second and half tilt 325.
void Devices::pointWithStick() {
    const Vec2 tilt = stick(PadAxis::LeftX, PadAxis::LeftY);
    if (isPointerCaptured || tilt == Vec2{0}) return;
    const Vec2 window = Screen::size();
    // On taking over from the mouse, the pointer starts from the middle of the window.
    if (!std::exchange(isPointedByPad, true)) mousePosition = window / 2.0f;
    const Vec2 step = tilt * length(tilt) * pointerSpeed * window.y * Clock::realDelta();  // fine near the centre
    mousePosition = glm::clamp(mousePosition + step, Vec2{1}, window - 1.0f);
}

Key Devices::meaningOf(Key key) const {
    if (key == Key::PadStart) return Key::Tab;
    if (isPointerCaptured) return key;
    return key == Key::PadSouth ? Key::MouseLeft : key == Key::PadEast ? Key::Escape : key;
}

void Devices::forgetLastFrame() {
    for (KeyState& key : keys) {
        key.hasChanged = key.isTyped = false;
        // A claim lasts through the frame of the release, because the key still counts as held
        // here until that release is applied. It lapses one frame later.
        key.isClaimed &= key.isHeld;
    }
    // Claims go before the ended touches are erased, as those touches tell which fingers to
    // forget.
    for (const Touch& touch : touches)
        if (touch.phase == Touch::Phase::Ended) std::erase(claimedFingers, touch.finger);
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches) touch = {touch.finger, Touch::Phase::Resting, touch.position};
    mouseDelta = Vec2{0};
    wheel = 0;
    isWheelClaimed = false;
    typedText.clear();
}

bool Devices::apply(const event::KeyChange& change) {
    if (change.isDown) isPadInUse = change.key >= Key::PadSouth;
    Key& meaning = meaningsWhenPressed[change.key];
    // The meaning is fixed at the press. If PadSouth went down as MouseLeft and the pointer is
    // captured before it comes up, the release still ends MouseLeft.
    if (change.isDown && !(*this)[meaning].isHeld) meaning = meaningOf(change.key);
    KeyState& key = (*this)[meaning];
    // Slot 0 takes None, keys out of range and releases without a known press. It must never
    // become held, since unset bindings read it.
    if (&key == &keys.front() || key.isHeld == change.isDown) return true;
    // Text and the editing keys that follow it must reach a field in their order.
    if (key.hasChanged || (change.isDown && !typedText.empty())) return false;
    key.isHeld = change.isDown;
    key.hasChanged = true;
    key.nextRepeat = 0;
    return true;
}

bool Devices::apply(const event::MouseMove& move) {
    if (!isPointerCaptured && (*this)[Key::MouseLeft].hasChanged) return false;  // a click happens where it was made
    mousePosition = Screen::flipped(move.position);
    isPointedByPad = false;
    // Moves within a frame add up; y is negated because events count downwards.
    mouseDelta += Vec2{move.delta.x, -move.delta.y};
    return true;
}

bool Devices::apply(const event::Wheel& turn) {
    wheel += turn.notches;
    return true;
}

bool Devices::apply(const event::TextTyped& typed) {
    typedText += typed.text;
    return true;
}

bool Devices::apply(const event::Finger& change) {
    using enum Touch::Phase;
    const Vec2 position = Screen::flipped(change.position);
    const auto touch = std::ranges::find(touches, change.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (change.phase == Began) touches.push_back({change.finger, Began, position});
        return true;
    }
    // A beginning or an end must stay visible for a whole frame. Moves need not wait: from 10 to
    // 14 to 20 gives one delta of 10.
    if (touch->phase == Began || touch->phase == Ended) return false;
    touch->phase = change.phase == Ended ? Ended : Moved;
    touch->delta += position - touch->position;
    touch->position = position;
    return true;
}

bool Devices::apply(const event::PadMove& move) {
    padAxes.at(std::size_t(move.axis)) = std::clamp(move.value, -1.0f, 1.0f);
    isPadInUse |= std::abs(move.value) > stickDeadZone;
    return true;
}

// Whatever is down is let go when the window loses the focus, since its real release will go elsewhere.
bool Devices::apply(const event::Focus& focus) {
    if (!focus.hasFocus) {
        // Letting go of a key in the frame of its press would show a release with no press before
        // it, so the loss of focus waits.
        const auto isFresh = [](const KeyState& key) { return key.isHeld && key.hasChanged; };
        if (std::ranges::any_of(keys, isFresh) || std::ranges::count(touches, Touch::Phase::Began, &Touch::phase))
            return false;
        // Keys that were held read as released in this frame; the others keep their own
        // hasChanged.
        for (KeyState& key : keys) key.hasChanged |= std::exchange(key.isHeld, false);
        for (Touch& touch : touches) touch.phase = Touch::Phase::Ended;
        padAxes = {};
    }
    hasFocus = focus.hasFocus;
    return true;
}

}  // namespace taltrove
