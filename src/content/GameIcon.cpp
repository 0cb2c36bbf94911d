/*
 * Draws the icon in shares of its side: a clear background, a rounded plate with a frame, then the
 * three blocks of the mark.
 */
#include "content/GameIcon.h"

#include "content/kit/Canvas.h"
#include "engine/ui/Theme.h"

namespace taltrove::content {

const MarkBlock markBlocks[3] = {
    {anchor::top, theme::accent}, {anchor::bottomLeft, theme::text}, {anchor::bottomRight, Color::hex(0x7f93b0)}};

Bitmap gameIcon(int pixels) {
    kit::Canvas canvas{{pixels, pixels}, theme::faded(theme::panel, 0)};
    const Rect plate{0.04f, 0.04f, 0.92f, 0.92f};
    canvas.rect(plate, theme::panel, 0.2f).frame(plate, 0.016f, theme::track, 0.2f);
    constexpr float markSide = 0.64f, side = markSide * markBlockSide;
    constexpr Vec2 markCorner{0.18f, 0.18f};
    for (const auto& [corner, color] : markBlocks) {
        // For the bottom left block this is (0.18, 0.519); with a side of 0.301 the flip below
        // gives 1 - 0.519 - 0.301 = 0.18.
        const Vec2 at = markCorner + corner * (markSide - side);  // from the top left, while the canvas starts below
        canvas.rect({at.x, 1 - at.y - side, side, side}, color, markSide * markBlockRadius);
    }
    return canvas.bitmap();
}

}  // namespace taltrove::content
