#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace taltrove {

class Texture;

/// A picture for the interface: a texture or a symbol of the icon font, on an optional rounded plate.
/// Symbols are rasterised at the size at which they are shown, so they are sharp on every screen.
struct Sprite {
    std::shared_ptr<Texture> texture{};
    std::string symbol{};  ///< Name in the icon font, such as "save"; drawn over the texture.
    Color color{1, 1, 1, 1};
    float symbolScale = 1;  ///< Share of the picture's side that the symbol takes.
    bool isMirrored = false;
    bool hasShadow = false;  ///< Keeps a bare symbol legible in front of the world.

    Color plate{0, 0, 0, 0};
    Color rim{0, 0, 0, 0};
    float roundness = 0.2f;  ///< Corner radius as a share of the side; 0.5 gives a disc.
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace taltrove
