#pragma once

#include "content/kit/Model.h"

namespace taltrove::content::plaza {

inline constexpr kit::Paint limestone = kit::stone(0xf4e8d0), wroughtIron = kit::gloss(0x252b30);

/// Shines by its renderer's "_EmissionColor", times its own colour.
MaterialPtr glowing();
/// Takes the light of the probes, and has none of its own.
MaterialPtr probeLitEnamel();
/// Adds the picture, times its renderer's "_EmissionColor", to whatever is behind it.
MaterialPtr luminousPrint(TexturePtr picture);
/// Its ripples follow "_DetailAlbedoMap_ST".
MaterialPtr rippling(Color color, Vec2 tiling);
/// One polished tile, for texture coordinates from 0 to 1.
MaterialPtr marble();

}  // namespace taltrove::content::plaza
