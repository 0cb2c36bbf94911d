#pragma once

#include "engine/math/Math.h"

namespace taltrove {

/// The area that the game draws into. It has a size also while nothing is drawn.
class Screen {
public:
    /// In pixels, and at least 1x1.
    static IVec2 size() { return pixels; }
    static int width() { return pixels.x; }
    static int height() { return pixels.y; }
    static float aspect() { return float(pixels.x) / float(pixels.y); }
    /// As it looks: a window of many pixels is seen from so far that they are fine, whatever the display reports.
    static float dotsPerInch() { return std::max(density, float(pixels.y) / tallestInInches); }
    static bool hasFocus() { return focused; }
    /// Between screen points, which start bottom left, and GUI points, which start top left.
    static Vec2 flipped(Vec2 point) { return {point.x, float(pixels.y) - point.y}; }

private:
    friend class Engine;

    static constexpr float tallestInInches = 1080 / 192.f;

    static inline IVec2 pixels{1280, 720};
    static inline float density = 96;
    static inline bool focused = true;
};

}  // namespace taltrove
