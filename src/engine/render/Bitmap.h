#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace taltrove {

/// A colour as images store it: display values, alpha not multiplied in.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel from(const Color& color);
    Color color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Row 0 is the bottom row, as with texture coordinates and screen points.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, const Color& fill = {0, 0, 0, 0});

    bool empty() const { return pixels.empty(); }
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color get(int x, int y) const { return at(x, y).color(); }
    void set(int x, int y, const Color& color) { at(x, y) = Pixel::from(color); }

    /// Half as wide and high. While alpha means opacity, clear pixels lend no colour to their neighbours.
    Bitmap halved(bool alphaIsOpacity = true) const;
    /// The same colours, with full alpha.
    Bitmap opaque() &&;

    enum class Alpha { Kept, Dropped };
    /// Eight bits a channel; without alpha, three channels.
    std::vector<std::uint8_t> encodePng(Alpha alpha = Alpha::Kept) const;
    std::vector<std::uint8_t> encodeJpeg(int quality = 90) const;
    /// Reads PNG or JPEG.
    static std::optional<Bitmap> decode(std::span<const std::uint8_t> bytes);
};

}  // namespace taltrove
