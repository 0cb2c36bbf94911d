#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace taltrove {

/// A colour as it looks on screen (sRGB), with straight alpha. Channels are 0..1; lights may exceed 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }
    static constexpr Color grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
    /// Hue, saturation and value, each in 0..1.
    static Color hsv(float hue, float saturation, float value);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, with the same alpha.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr float luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    Vec3 rgb() const { return {r, g, b}; }
    Vec4 rgba() const { return {r, g, b, a}; }
    /// One byte a channel, red in the lowest.
    constexpr std::uint32_t packed() const {
        const auto byte = [](float channel) { return std::uint32_t(clamp01(channel) * 255 + 0.5f); };
        return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1}, black{0, 0, 0}, grey{0.5f, 0.5f, 0.5f}, clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
inline constexpr Color yellow{1, 1, 0}, cyan{0, 1, 1}, magenta{1, 0, 1};
}  // namespace colors

}  // namespace taltrove
