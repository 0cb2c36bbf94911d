#pragma once

#include "engine/render/Bitmap.h"
#include "engine/ui/Style.h"

namespace taltrove::content {

/// The game's mark, three stacked blocks: where each sits in the mark's square, and its colour.
struct MarkBlock {
    Vec2 corner;
    Color color;
};
inline constexpr float markBlockSide = 0.47f, markBlockRadius = 0.08f;  // shares of the mark's side
extern const MarkBlock markBlocks[3];

/// The mark on a slate plate, for launchers and the window.
Bitmap gameIcon(int pixels);

}  // namespace taltrove::content
