/*
 * Rasterises glyphs and corner images on first use and packs them into shelves on one sheet, from
 * left to right. A request becomes a 64-bit key; a new key leads to store, which finds room,
 * copies the coverage and widens the range of rows that takeChangedRows hands out. A request that
 * finds no room gets an empty entry, which stays cached until clear. After a clear, entries handed
 * out earlier no longer point at their images, so they must be asked for again.
 */
#include "engine/ui/draw/GlyphCache.h"

#include <algorithm>
#include <cmath>

namespace taltrove {
namespace {

constexpr float sizeSteps = 4;  // Sizes are told apart to a quarter of a pixel.
constexpr uint64_t cornersKind = 255;
constexpr int shelfGrain = 8;

// The kind gets 8 bits, `a` and `b` 20 each and `c` 16; a larger value would run into its
// neighbour. Glyph sizes reach at most 4096 steps, so they fit.
uint64_t keyOf(uint64_t kind, uint64_t a, uint64_t b, uint64_t c) {
    return kind << 56 | a << 36 | b << 16 | c;
}

float cornerCoverage(const GlyphCache::Corners& shape, float distanceOutside) {
    if (shape.blur > 0) {
        const float inside = std::clamp(0.5f - distanceOutside / float(2 * shape.blur), 0.0f, 1.0f);
        return inside * inside * inside * (4 - 3 * inside);
    }
    const auto within = [&](float depth) { return std::clamp(0.5f - distanceOutside - depth, 0.0f, 1.0f); };
    // An outline is the full shape less the same shape shrunk by the line width.
    return within(0) - (shape.lineWidth > 0 ? within(float(shape.lineWidth)) : 0);
}

Coverage rasterise(const GlyphCache::Corners& shape) {
    const int extent = shape.extent(), side = 2 * extent + 1;
    Coverage coverage{side, side};
    coverage.pixels.reserve(size_t(side) * side);
    // The middle row and column count as distance 0 and their neighbours as 0.5, so the quarters
    // meet as if the middle pixel had no width.
    const auto fromCentre = [&](int i) { return std::max(0.0f, float(std::abs(i - extent)) - 0.5f); };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float outside = std::hypot(fromCentre(x), fromCentre(y)) - float(shape.radius + shape.blur);
            coverage.pixels.push_back(uint8_t(std::lround(255 * cornerCoverage(shape, outside))));
        }
    return coverage;
}

}  // namespace

GlyphCache::Entry GlyphCache::glyph(Typeface face, uint32_t index, float size, int shiftStep) {
    const long steps = std::lround(std::clamp(size, 1.0f, side / 2.0f) * sizeSteps);
    const auto [entry, isNew] = entries.try_emplace(keyOf(uint64_t(face), index, steps, shiftStep));
    if (isNew)
        entry->second = store(Font::of(face).rasterise(index, float(steps) / sizeSteps, float(shiftStep) / shiftSteps));
    return entry->second;
}

GlyphCache::Entry GlyphCache::corners(const Corners& shape) {
    const auto [entry, isNew] = entries.try_emplace(keyOf(cornersKind, shape.radius, shape.lineWidth, shape.blur));
    if (isNew) entry->second = store(rasterise(shape));
    return entry->second;
}

void GlyphCache::clear() {
    entries.clear();
    shelves.clear();
    hasOverflowed_ = false;
    // With the shelves emptied this pixel lands in the first corner of the sheet, where solid()
    // expects it, so it must be stored before anything else.
    store({1, 1, 0, 0, {255}});
}

GlyphCache::Rows GlyphCache::takeChangedRows() {
    if (changedTo <= changedFrom) return {};
    const Rows rows{changedFrom, changedTo - changedFrom, pixels.data() + size_t(changedFrom) * side};
    changedFrom = side;
    changedTo = 0;
    return rows;
}

GlyphCache::Entry GlyphCache::store(const Coverage& coverage) {
    if (coverage.pixels.empty()) return {};
    Shelf* shelf = shelfFor(coverage.width, coverage.height);
    if (!shelf) {
        hasOverflowed_ = true;
        return {};
    }
    const int x = shelf->usedWidth, y = shelf->y;
    shelf->usedWidth += coverage.width;
    pixels.resize(std::max(pixels.size(), size_t(y + shelf->height) * side));
    for (int row = 0; row < coverage.height; ++row)
        std::copy_n(&coverage.pixels[size_t(row) * coverage.width], coverage.width,
                    &pixels[size_t(y + row) * side + x]);
    changedFrom = std::min(changedFrom, y);
    changedTo = std::max(changedTo, y + coverage.height);
    return {{float(x), float(y), float(coverage.width), float(coverage.height)}, Vec2(coverage.left, coverage.top)};
}

GlyphCache::Shelf* GlyphCache::shelfFor(int width, int height) {
    // Heights are rounded up to a multiple of 8, so images of 13 and 16 pixels share a shelf of
    // 16.
    height = (height + shelfGrain - 1) / shelfGrain * shelfGrain;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.usedWidth + width <= side) return &shelf;
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + height > side || width > side) return nullptr;
    return &shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace taltrove
