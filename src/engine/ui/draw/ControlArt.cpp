/*
 * Draws controls from back to front out of the Painter's fills, sprites and texts. Nothing is kept
 * between calls: the caller passes the rectangle in pixels, the pointer state and the current
 * position or share. sliderShareAt is the inverse of the thumb position in slider, so dragging and
 * drawing agree when both get the same travel.
 */
#include "engine/ui/draw/ControlArt.h"

#include "engine/ui/text/TextBlock.h"

namespace taltrove::art {
namespace {

constexpr float pill = 1000;  // A radius that rounds any control fully.

// An even diameter has a whole radius, so no straight piece is left between the corners: 19
// becomes 20 with a radius of 10.
Rect discAround(Vec2 centre, float diameter) {
    return Rect::around(centre, Vec2(2 * std::round(diameter / 2)));
}

}  // namespace

void highlight(Painter& painter, const Rect& rect, float radius, State state) {
    if (state == State::Hovered) painter.fill(rect, theme::faded(theme::white, 0.1f), radius);
    if (state == State::Pressed) painter.fill(rect, {0, 0, 0, 0.22f}, radius);
}

void pictureButton(Painter& painter, const Rect& rect, const Sprite& sprite, Color tint, State state) {
    const float side = std::min(rect.width, rect.height);
    // A pressed picture shrinks by 1/24 of its side on each edge, 2 pixels at 48, which tells it
    // from a hovered one, as both are lightened.
    const Rect area = Painter::spriteArea(rects::inset(rect, state == State::Pressed ? side / 24 : 0), sprite);
    painter.sprite(area, sprite, tint);
    if (state != State::Idle) highlight(painter, area, side * sprite.roundness, State::Hovered);
}

void switchTrack(Painter& painter, const Rect& rect, float position, State state) {
    const Rect track = rects::snapped({rect.x, rect.y, rect.width, 2 * std::round(rect.height / 2)});
    painter.fill(track, blend(theme::track, theme::accent, position), pill);
    highlight(painter, track, pill, state);
    const float radius = track.height / 2;
    // The knob's centre runs between the centres of the track's round ends: on a track of 52 by 28
    // from 14 to 38, with a disc of 20.
    const Vec2 knob{std::lerp(track.x + radius, track.x + track.width - radius, position), track.y + radius};
    painter.fill(discAround(knob, track.height * 0.72f), blend(theme::text, theme::onAccent, position), pill);
}

void slider(Painter& painter, const Rect& travel, float share, float thumbSize, State state) {
    const float thickness = 2 * std::max(1.0f, std::round(thumbSize / 8));
    // The track is longer than the travel by its own thickness, so its round ends are centred on
    // the ends of the travel, where the thumb stops.
    const Rect track = rects::snapped(rects::placed(travel, {travel.width + thickness, thickness}, anchor::centre));
    const Vec2 thumb{travel.x + travel.width * share, track.y + thickness / 2};
    painter.fill(track, theme::track, pill);
    painter.fill({track.x, track.y, thumb.x - track.x, thickness}, theme::accent, pill);
    if (state != State::Idle)
        painter.fill(discAround(thumb, thumbSize * 1.5f), theme::faded(theme::accent, 0.22f), pill);
    painter.fill(discAround(thumb, thumbSize), state == State::Pressed ? theme::accent : theme::text, pill);
}

float sliderShareAt(const Rect& travel, float x) {
    return travel.width > 0 ? std::clamp((x - travel.x) / travel.width, 0.0f, 1.0f) : 0;
}

void tooltip(Painter& painter, std::string_view text, const Rect& target, const Rect& window, float scale) {
    constexpr Insets padding{12, 8};
    constexpr Surface bubble{.color = theme::well, .radius = 8, .border = theme::track, .shadow = 8};
    const TextStyle style{.size = theme::smallText * scale, .align = anchor::centre};
    const Vec2 size = TextBlock::flow(text, style, window.width / 3).extent() + padding.total() * scale;
    const float gap = 8 * scale;

    Rect area = rects::placed(target, size, anchor::bottom).moved({0, size.y + gap});
    if (area.y + area.height > window.height) area.y = target.y - gap - size.y;
    // The left limit is applied last, so a bubble wider than the window keeps its beginning in
    // view.
    area.x = std::max(gap, std::min(area.x, window.width - gap - size.x));
    painter.surface(area, bubble, scale);
    painter.text(rects::inset(area, padding, scale), text, style);
}

}  // namespace taltrove::art
