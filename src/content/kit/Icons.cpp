/*
 * Makes sprites for icon font symbols in layers: the bare symbol comes first, then a plate and rim
 * are added, and the disc restyles a finished plate. Each call makes a new sprite, so a caller may
 * change its result, as the key caps do with the symbol's scale.
 */
#include "content/kit/Icons.h"

namespace taltrove::kit {

SpritePtr icon(std::string symbol, Color color) {
    return std::make_shared<Sprite>(Sprite{.symbol = std::move(symbol), .color = color});
}

SpritePtr plateIcon(std::string symbol, bool isSelected) {
    SpritePtr sprite = icon(std::move(symbol), isSelected ? theme::onAccent : theme::text);
    sprite->symbolScale = 0.56f;
    sprite->plate = isSelected ? theme::accent : theme::glass;
    sprite->rim = theme::faded(theme::white, 0.14f);
    return sprite;
}

SpritePtr discIcon(std::string symbol, bool isSelected) {
    SpritePtr sprite = plateIcon(std::move(symbol), isSelected);
    // Fades the colour that plateIcon chose, so a selected disc keeps its accent.
    sprite->plate = theme::faded(sprite->plate, 0.8f);
    sprite->rim = theme::faded(theme::white, 0.35f);
    sprite->roundness = 0.5f;
    return sprite;
}

SpritePtr badgeIcon(std::string symbol, Color color) {
    SpritePtr sprite = icon(std::move(symbol), color);
    sprite->symbolScale = 0.6f;
    sprite->plate = theme::faded(color, 0.14f);
    sprite->roundness = 0.22f;
    return sprite;
}

SpritePtr picture(std::shared_ptr<Texture> texture) {
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture)});
}

}  // namespace taltrove::kit
