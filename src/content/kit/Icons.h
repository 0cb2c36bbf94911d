#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "engine/ui/Theme.h"

/// Pictures from the icon font. Symbols go by the font's own names: "save", "arrow_back", "lock".
namespace taltrove::kit {

/// The bare symbol, for menus.
SpritePtr icon(std::string symbol, Color color = theme::text);

/// The symbol on a dark rounded plate, for buttons in front of the world; a selected one is amber.
SpritePtr plateIcon(std::string symbol, bool isSelected = false);

/// The symbol on a translucent disc, for touch buttons and sticks.
SpritePtr discIcon(std::string symbol, bool isSelected = false);

/// The symbol in a colour on a faint plate of that colour, for rows of lists.
SpritePtr badgeIcon(std::string symbol, Color color = theme::accent);

SpritePtr picture(std::shared_ptr<Texture> texture);

}  // namespace taltrove::kit
