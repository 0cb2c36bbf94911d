/*
 * Finds a Key by name, first among the mouse and gamepad names listed here, then among SDL's
 * scancode names.
 */
#include "engine/input/Key.h"

#include <SDL.h>

#include <string>

namespace taltrove {

std::optional<Key> keyNamed(std::string_view name) {
    constexpr std::string_view buttonNames[] = {
        "Mouse1",    "Mouse2",  "Mouse3",   "PadSouth",     "PadEast",        "PadWest",         "PadNorth",
        "PadSelect", "PadHome", "PadStart", "PadLeftStick", "PadRightStick",  "PadLeftShoulder", "PadRightShoulder",
        "PadUp",     "PadDown", "PadLeft",  "PadRight",     "PadLeftTrigger", "PadRightTrigger"};
    // Only the number of names is checked. Their order must follow the enum: "PadSelect" at index
    // 7 becomes 256 + 7 = 263.
    static_assert(std::size(buttonNames) == int(Key::Count) - int(Key::MouseLeft));
    static_assert(int(Key::KeypadPeriod) == SDL_SCANCODE_KP_PERIOD && int(Key::RightSuper) == SDL_SCANCODE_RGUI);

    for (int i = 0; i < int(std::size(buttonNames)); ++i)
        if (buttonNames[i] == name) return Key(int(Key::MouseLeft) + i);
    const int code = SDL_GetScancodeFromName(std::string{name}.c_str());
    // SDL gives 0 for an unknown name, and its codes from 256 up would collide with the mouse and
    // gamepad values.
    return code > 0 && code < int(Key::MouseLeft) ? std::optional{Key(code)} : std::nullopt;
}

}  // namespace taltrove
