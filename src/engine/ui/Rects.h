#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Shapes.h"
#include "engine/ui/Style.h"

/// Arithmetic on the interface's rectangles, which count from the top left.
namespace taltrove::rects {

inline constexpr Rect everywhere{-1e6f, -1e6f, 2e6f, 2e6f};

inline Vec2 pointAt(const Rect& rect, Vec2 anchor) {
    return {rect.x + rect.width * anchor.x, rect.y + rect.height * anchor.y};
}

/// A rectangle of that size whose anchor point is also the room's.
inline Rect placed(const Rect& room, Vec2 size, Vec2 anchor) {
    return Rect::from(pointAt(room, anchor) - size * anchor, size);
}

inline Rect inset(const Rect& rect, const Insets& by, float scale = 1) {
    const Vec2 loss = by.total() * scale;
    return {rect.x + by.left * scale, rect.y + by.top * scale, std::max(0.0f, rect.width - loss.x),
            std::max(0.0f, rect.height - loss.y)};
}

/// On whole pixels. The size does not depend on the position, so a moving rectangle never flickers.
inline Rect snapped(const Rect& rect) {
    return {std::round(rect.x), std::round(rect.y), std::round(rect.width), std::round(rect.height)};
}

}  // namespace taltrove::rects
