#pragma once

#include <optional>
#include <string_view>

namespace taltrove {

// clang-format off
/// A key by its place on the keyboard, whatever the layout (numbered as USB does), or a mouse or gamepad button.
enum class Key {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon = 51, Apostrophe, Grave, Comma, Period, Slash, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    PrintScreen, ScrollLock, Pause, Insert, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadDivide = 84, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0, KeypadPeriod,
    LeftCtrl = 224, LeftShift, LeftAlt, LeftSuper, RightCtrl, RightShift, RightAlt, RightSuper,

    MouseLeft = 256, MouseRight, MouseMiddle,

    PadSouth, PadEast, PadWest, PadNorth, PadSelect, PadHome, PadStart, PadLeftStick, PadRightStick,
    PadLeftShoulder, PadRightShoulder, PadUp, PadDown, PadLeft, PadRight, PadLeftTrigger, PadRightTrigger,

    Count
};
// clang-format on

/// Each runs from -1 to 1, positive to the right and up.
enum class PadAxis { LeftX, LeftY, RightX, RightY, Count };

/// Knows SDL's key names, "Mouse1" (left), "Mouse2" (right), "Mouse3", and the gamepad's as spelt above.
std::optional<Key> keyNamed(std::string_view name);

}  // namespace taltrove
