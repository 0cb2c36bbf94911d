#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"

namespace taltrove {

/// What the devices must do for a named axis or button to read as something.
struct Binding {
    /// When a key counts: while it is down, or for one frame.
    enum class When { Held, Pressed, Released, Typed };
    enum class Analog { None, LeftStickX, LeftStickY, LookX, LookY, Wheel };

    std::string_view name;
    std::vector<Key> positive = {};
    std::vector<Key> negative = {};
    When when = When::Held;
    Analog analog = Analog::None;
    /// Gamepad buttons that mean this only outside the editor, and only inside it.
    Key inPlay = Key::None, inEditor = Key::None;
};

std::span<const Binding> bindings();

}  // namespace taltrove
