#pragma once

#include <span>

#include "content/kit/Widgets.h"

namespace taltrove::kit {

/// The key caps of a hint that show a picture instead of a name.
namespace cap {
inline constexpr const char *mouse = "#mouse", *leftClick = "#left", *rightClick = "#right";
inline constexpr const char *padUp = "@arrow_upward", *padDown = "@arrow_downward";
inline constexpr const char *padLeft = "@arrow_back", *padRight = "@arrow_forward";
}  // namespace cap

struct KeyHint {
    bool (*applies)();
    std::vector<std::string> keys, padButtons;  ///< As Bindings.cpp has them.
    std::string meaning;
};

/// A card in the bottom left corner with the hints that apply at the moment, for the device in use.
/// Touch control needs none, and gets none.
void addKeyHints(taltrove::Canvas& canvas, std::span<const KeyHint> hints);

}  // namespace taltrove::kit
