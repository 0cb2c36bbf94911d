/*
 * Stores, shrinks and converts pictures between memory and the PNG and JPEG formats, using the stb
 * libraries for the files. Bitmaps keep the bottom row first while files start at the top, so both
 * encoders and decode pass through flipped.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace taltrove {
namespace {

constexpr int channels = 4;

// The stb writers call this repeatedly with pieces of the file, and `file` is the vector that
// collects them.
void appendBytes(void* file, void* data, int size) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(file);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

/// Files start with the top row.
Bitmap flipped(Bitmap bitmap) {
    // Stops at half the height, since going on would swap the rows back. The middle row of an odd
    // height stays put.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        Pixel* row = &bitmap.at(0, y);
        std::swap_ranges(row, row + bitmap.width, &bitmap.at(0, bitmap.height - 1 - y));
    }
    return bitmap;
}

Pixel average(const std::array<Pixel, 4>& pixels, bool alphaIsOpacity) {
    glm::uvec3 color{0};
    unsigned weights = 0, alpha = 0;
    for (const Pixel& pixel : pixels) {
        // An opaque pixel weighs 255 * 16 + 1 = 4081, a clear one 1. One opaque red among three
        // clear black pixels thus stays red at 255, with alpha (255 + 2) / 4 = 64.
        const unsigned weight =
            alphaIsOpacity ? pixel.a * 16u + 1 : 1;  // never zero, so that clear areas keep a colour
        color += glm::uvec3(pixel.r, pixel.g, pixel.b) * weight;
        weights += weight;
        alpha += pixel.a;
    }
    const glm::u8vec3 mean((color + weights / 2) / weights);
    return {mean.r, mean.g, mean.b, std::uint8_t((alpha + 2) / 4)};
}

}  // namespace

Pixel Pixel::from(const Color& color) {
    // Clamping keeps the value within a byte, and adding 0.5 rounds to the nearest: 0.5 becomes
    // 128.
    const auto byte = [](float channel) { return std::uint8_t(clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int width, int height, const Color& fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(std::size_t(this->width) * this->height, Pixel::from(fill)) {}

Bitmap Bitmap::halved(bool alphaIsOpacity) const {
    if (empty()) return {};
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        // The limit matters when a side is 1 long: the only row or column is then read twice. With
        // an odd side above 1 the last one is left out, so width 5 gives 2 from columns 0 to 3.
        const int above = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            half.at(x, y) =
                average({at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, above), at(right, above)}, alphaIsOpacity);
        }
    }
    return half;
}

Bitmap Bitmap::opaque() && {
    for (Pixel& pixel : pixels) pixel.a = 255;
    return std::move(*this);
}

std::vector<std::uint8_t> Bitmap::encodePng(Alpha alpha) const {
    std::vector<std::uint8_t> bytes;
    if (empty()) return bytes;
    const Bitmap topFirst = flipped(*this);
    if (alpha == Alpha::Kept) {
        stbi_write_png_to_func(appendBytes, &bytes, width, height, channels, topFirst.pixels.data(), 0);
        return bytes;
    }
    std::vector<std::uint8_t> colours;
    colours.reserve(topFirst.pixels.size() * 3);
    for (const Pixel& pixel : topFirst.pixels) colours.insert(colours.end(), {pixel.r, pixel.g, pixel.b});
    stbi_write_png_to_func(appendBytes, &bytes, width, height, 3, colours.data(), 0);
    return bytes;
}

std::vector<std::uint8_t> Bitmap::encodeJpeg(int quality) const {
    std::vector<std::uint8_t> bytes;
    if (!empty())
        stbi_write_jpg_to_func(appendBytes, &bytes, width, height, channels, flipped(*this).pixels.data(), quality);
    return bytes;
}

std::optional<Bitmap> Bitmap::decode(std::span<const std::uint8_t> bytes) {
    int width = 0, height = 0;
    // Asks for four channels whatever the file holds, and frees the data on every way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, nullptr, channels), stbi_image_free);
    if (!data) return std::nullopt;
    Bitmap bitmap(width, height);
    // Relies on Pixel being four bytes in the order r, g, b, a, just as stb delivers them.
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), data.get(), bitmap.pixels.size() * channels);
    return flipped(std::move(bitmap));
}

}  // namespace taltrove
