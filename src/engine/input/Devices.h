#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace taltrove {

/// Private to the engine: the state of keyboard, mouse, fingers and gamepad in this frame.
class Devices {
public:
    struct KeyState {
        bool isHeld = false;
        bool hasChanged = false;
        bool isTyped = false;
        bool isClaimed = false;
        double nextRepeat = 0;
    };

    static Devices& current();

    void beginFrame();
    KeyState& operator[](Key key) { return keys[std::size_t(key) < keys.size() ? std::size_t(key) : 0]; }
    void claimFinger(int finger);
    /// Without the slack round its middle.
    Vec2 stick(PadAxis x, PadAxis y) const;

    std::deque<InputEvent> queue;
    std::array<KeyState, std::size_t(Key::Count)> keys;
    std::array<float, std::size_t(PadAxis::Count)> padAxes{};
    Vec2 mousePosition{0}, mouseDelta{0};
    float wheel = 0;
    bool isWheelClaimed = false;
    std::string typedText;
    std::vector<Touch> touches, unclaimedTouches;
    bool hasTouchScreen = false;
    bool hasFocus = true;
    bool isPointerCaptured = false;
    bool isPadInUse = false;      // it was heard from last, not the keyboard or the mouse
    bool isPointedByPad = false;  // the gamepad moved the free pointer last, not the mouse

private:
    void forgetLastFrame();
    void pointWithStick();
    /// The key that a gamepad's button stands for in the interface; for any other key, itself.
    Key meaningOf(Key key) const;
    /// Each returns false if the event has to wait for the next frame.
    bool apply(const event::KeyChange& change);
    bool apply(const event::MouseMove& move);
    bool apply(const event::Wheel& turn);
    bool apply(const event::TextTyped& typed);
    bool apply(const event::Finger& change);
    bool apply(const event::PadMove& move);
    bool apply(const event::Focus& focus);

    std::vector<int> claimedFingers;
    std::map<Key, Key> meaningsWhenPressed;  // so that a release ends what its press began
};

}  // namespace taltrove
