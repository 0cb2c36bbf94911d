#pragma once

#include "engine/input/Key.h"

namespace taltrove {

/// The key of the keyboard's top row for a digit; none for any other number.
inline std::optional<Key> digitKey(int digit) {
    if (digit < 0 || digit > 9) return std::nullopt;
    return digit == 0 ? Key::Digit0 : Key(int(Key::Digit1) + digit - 1);
}

}  // namespace taltrove
