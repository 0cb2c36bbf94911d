#pragma once

#include <optional>
#include <unordered_map>

#include "engine/math/Shapes.h"
#include "engine/ui/text/Font.h"

namespace taltrove {

/// One sheet of coverage that holds every glyph and rounded corner in use, each at its size on the screen.
class GlyphCache {
public:
    static constexpr int side = 2048;
    static constexpr int shiftSteps = 3;  ///< Places inside a pixel at which a glyph can start.

    struct Entry {
        Rect source{};  ///< In pixels of the sheet; empty when there is nothing to draw.
        Vec2 offset{0, 0};
    };

    /// A rounded square whose middle row and column can be stretched.
    struct Corners {
        int radius = 0;
        int lineWidth = 0;  ///< Above 0 only its outline.
        int blur = 0;       ///< Above 0 its edge fades over so many pixels each way.

        int extent() const { return radius + 2 * blur; }
    };

    GlyphCache() { clear(); }

    Entry glyph(Typeface face, uint32_t index, float size, int shiftStep);
    Entry corners(const Corners& shape);
    /// A fully covered pixel.
    static Rect solid() { return {0.25f, 0.25f, 0.5f, 0.5f}; }

    /// Something found no room; clear the cache and paint the frame again.
    bool hasOverflowed() const { return hasOverflowed_; }
    void clear();

    struct Rows {
        int first = 0, count = 0;
        const uint8_t* pixels = nullptr;
    };
    /// The rows written since the last call.
    Rows takeChangedRows();

private:
    struct Shelf {
        int y = 0, height = 0, usedWidth = 0;
    };

    Entry store(const Coverage& coverage);
    Shelf* shelfFor(int width, int height);

    std::unordered_map<uint64_t, Entry> entries;
    std::vector<Shelf> shelves;
    std::vector<uint8_t> pixels;
    int changedFrom = side, changedTo = 0;
    bool hasOverflowed_ = false;
};

}  // namespace taltrove
