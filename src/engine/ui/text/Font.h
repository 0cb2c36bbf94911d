#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Style.h"

namespace taltrove {

/// Coverage of a glyph or a shape, one byte a pixel, top row first.
struct Coverage {
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< From the pen to the top left pixel, y down.
    std::vector<uint8_t> pixels{};
};

/// One font file. Its measures are in ems and hold at every size, so layouts scale exactly.
class Font {
public:
    struct Glyph {
        uint32_t index = 0;
        float advance = -1;
    };

    static constexpr float lineHeight = 1.22f;
    static constexpr float baseline = 0.965f;  ///< Below the top of a line; centres the capitals in it.

    /// Opens the file on first use. A font that is not installed has only empty glyphs.
    static Font& of(Typeface face);
    explicit Font(Typeface face);
    ~Font();

    /// A tab reaches from `pen`, the ems since the start of the line, to the next stop.
    Glyph glyph(char32_t character, float pen = 0);
    /// The glyph that the font puts for a whole word, as icon fonts name their symbols; 0 when there is none.
    uint32_t ligature(std::string_view word);
    float width(std::string_view text);

    /// `shift` moves the glyph right by a part of a pixel.
    Coverage rasterise(uint32_t glyphIndex, float size, float shift);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace taltrove
