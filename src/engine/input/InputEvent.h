#pragma once

#include <string>
#include <variant>

#include "engine/input/Input.h"

namespace taltrove {

/// What a device can tell the game. Positions are pixels from the top left.
namespace event {
struct KeyChange {
    Key key;
    bool isDown;
};
struct MouseMove {
    Vec2 position, delta;
};
struct Wheel {
    float notches;
};
struct TextTyped {
    std::string text;
};
struct Finger {
    int finger;
    Touch::Phase phase;
    Vec2 position;
};
struct PadMove {
    PadAxis axis;
    float value;
};
struct Focus {
    bool hasFocus;
};
}  // namespace event

using InputEvent = std::variant<event::KeyChange, event::MouseMove, event::Wheel, event::TextTyped, event::Finger,
                                event::PadMove, event::Focus>;

/// The one way into the game's input, for the window and for tools alike.
class InputQueue {
public:
    /// Takes effect in the next frame, or a later one if its key or finger has already changed in that frame.
    static void post(InputEvent event);
    static bool isEmpty();
    static void setHasTouchScreen(bool hasTouchScreen);

private:
    friend class Engine;

    /// Once the interface has made its claims: decides who has the pointer, and samples the named axes.
    static void settle();
    static void resetForScene();
};

}  // namespace taltrove
