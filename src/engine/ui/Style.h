#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Theme.h"

namespace taltrove {

/// Points of a rectangle, as shares of its size from the top left corner.
namespace anchor {
inline constexpr Vec2 topLeft{0, 0}, top{0.5f, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5f, 1}, bottomRight{1, 1};
}  // namespace anchor

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    Vec2 total() const { return {left + right, top + bottom}; }
};

enum class Typeface { Regular, Medium, Black, Symbols };

/// A text that does not fit its rectangle is set smaller, and only then cut with an ellipsis.
struct TextStyle {
    float size = theme::bodyText;
    Color color = theme::text;
    Typeface face = Typeface::Regular;
    Vec2 align = anchor::left;
    bool wraps = true;
    bool hasShadow = false;  ///< Keeps the text legible in front of the world.

    TextStyle scaled(float factor) const { return {size * factor, color, face, align, wraps, hasShadow}; }
};

/// The rounded rectangle behind a control.
struct Surface {
    Color color = theme::none;
    float radius = 0;
    Color border = theme::none;
    float borderWidth = 1;
    float shadow = 0;  ///< Reach of a soft drop shadow.
};

}  // namespace taltrove
