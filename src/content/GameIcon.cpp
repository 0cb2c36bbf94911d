#include "content/GameIcon.h"

#include "content/kit/Canvas.h"
#include "engine/ui/Theme.h"

namespace taltrove::content {
namespace {

/// A cube seen along its diagonal is a hexagon of three rhombi.
void paintBlock(kit::Canvas& canvas, Vec2 centre, float radius) {
    constexpr Color faces[] = {Color::hex(0xffd98a), theme::accent, Color::hex(0xd1821a)};  // top, left, right
    constexpr float joint = 0.008f, bevel = 0.025f;
    float from = 30;
    for (const Color& color : faces) {
        const kit::Outline face{
            {0, 0}, kit::polar(radius, from), kit::polar(radius, from + 60), kit::polar(radius, from + 120)};
        canvas.fill(kit::rounded(face, bevel, 4), color, centre + kit::polar(joint, from + 60));
        from += 120;
    }
}

void paintTarget(kit::Canvas& canvas, Vec2 centre, float radius) {
    canvas.disc(centre, radius * 1.16f, theme::panel);
    bool isWhite = true;
    for (const float share : {1.0f, 0.76f, 0.52f, 0.26f}) {
        canvas.disc(centre, radius * share, isWhite ? theme::text : theme::danger);
        isWhite = !isWhite;
    }
}

}  // namespace

Bitmap gameIcon(int pixels) {
    kit::Canvas canvas{{pixels, pixels}, theme::faded(theme::panel, 0)};
    const Rect plate{0.04f, 0.04f, 0.92f, 0.92f};
    canvas.rect(plate, theme::panel, 0.2f).frame(plate, 0.016f, theme::track, 0.2f);
    paintBlock(canvas, {0.46f, 0.54f}, 0.34f);
    paintTarget(canvas, {0.70f, 0.31f}, 0.175f);
    return canvas.bitmap();
}

}  // namespace taltrove::content
