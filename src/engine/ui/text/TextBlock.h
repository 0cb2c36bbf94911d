#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Style.h"

namespace taltrove {

/// A text broken into lines. It points into that text.
struct TextBlock {
    struct Line {
        std::string_view text;
        float width = 0;  ///< In pixels, with the ellipsis if it has one.
        bool isInFirstParagraph = true;
        bool hasEllipsis = false;
    };

    static constexpr std::string_view ellipsis = "…";

    /// At the style's size, as high as it takes.
    static TextBlock flow(std::string_view text, const TextStyle& style, float maxWidth);
    /// Set smaller where needed to fit the room; what still does not fit is cut.
    static TextBlock fitInto(std::string_view text, const TextStyle& style, Vec2 room);

    float lineHeight() const;
    Vec2 extent() const;

    std::vector<Line> lines;
    float size = 0;
    bool splitsWord = false;
};

}  // namespace taltrove
