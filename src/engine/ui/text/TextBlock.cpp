/*
 * Breaks a text into paragraphs at its line breaks, and each paragraph into lines that are
 * measured in ems and scaled by the block's size. Fitting a room repeats this whole flow at
 * smaller and smaller sizes and cuts the last try with ellipses when none fits. The lines are
 * views, so the caller's text must outlive the block.
 */
#include "engine/ui/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Text.h"
#include "engine/ui/text/Font.h"

namespace taltrove {
namespace {

constexpr float tolerance = 1.01f;  // Pixels; rectangles are rounded after their texts were measured.
constexpr float smallestShare = 0.6f;
constexpr float smallestSize = 9;
constexpr float shrinkStep = 0.94f;

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \r\n") - first + 1);
}

/// Bytes of the longest start that is at most so many ems wide; at least one character.
size_t fittingLength(std::string_view text, Font& font, float ems) {
    // The length lags one character behind the offset, so on a break it still excludes the
    // character that was too wide. The first character is taken even if it is too wide; without
    // that, splitting a paragraph would never end.
    size_t length = 0;
    float pen = 0;
    for (size_t offset = 0; offset < text.size(); length = offset) {
        pen += font.glyph(text::readCharacter(text, offset), pen).advance;
        if (pen > ems && length > 0) break;
    }
    return length;
}

void addParagraph(TextBlock& block, std::string_view rest, const TextStyle& style, float maxWidth) {
    Font& font = Font::of(style.face);
    const bool isFirst = block.lines.empty();
    // Runs once even for an empty paragraph, so a blank line in the text keeps its height.
    do {
        size_t length = style.wraps ? fittingLength(rest, font, (maxWidth + tolerance) / block.size) : rest.size();
        if (length < rest.size()) {
            // The search includes the position just after the fitting part, so in "ab cd" with
            // room for two characters the whole "ab" stays. The rest is trimmed and can't begin
            // with a space, so the length found is above 0 and each round makes progress.
            const size_t space = rest.rfind(' ', length);
            if (space == std::string_view::npos)
                block.splitsWord = true;
            else
                length = space;
        }
        const std::string_view line = trimmed(rest.substr(0, length));
        block.lines.push_back({line, font.width(line) * block.size, isFirst});
        rest = trimmed(rest.substr(length));
    } while (!rest.empty());
}

bool fits(const TextBlock& block, Vec2 room, bool maySplitWords) {
    const Vec2 extent = block.extent();
    // A lone line may lose the air above and below its letters.
    const float height = block.lines.size() == 1 ? block.size : extent.y;
    return (maySplitWords || !block.splitsWord) && extent.x <= room.x + tolerance && height <= room.y + tolerance;
}

void endWithEllipsis(TextBlock::Line& line, Font& font, float size, float maxWidth) {
    const float ellipsisWidth = font.width(TextBlock::ellipsis);
    // The ellipsis takes its share of the width before the text is measured, and trimming leaves
    // no space in front of it.
    line.text = trimmed(line.text.substr(0, fittingLength(line.text, font, maxWidth / size - ellipsisWidth)));
    line.width = (font.width(line.text) + ellipsisWidth) * size;
    line.hasEllipsis = true;
}

void cut(TextBlock& block, Font& font, Vec2 room) {
    // At least one line stays, however low the room. A height of 50 with lines of 20 gives 51.01 /
    // 20, so 2 lines.
    const auto lineLimit = size_t(std::max(1.0f, (room.y + tolerance) / block.lineHeight()));
    if (block.lines.size() > lineLimit) {
        block.lines.resize(lineLimit);
        endWithEllipsis(block.lines.back(), font, block.size, room.x);
    }
    // Without wrapping a line can be too wide although the number of lines is right.
    for (TextBlock::Line& line : block.lines)
        if (line.width > room.x + tolerance) endWithEllipsis(line, font, block.size, room.x);
}

}  // namespace

TextBlock TextBlock::flow(std::string_view text, const TextStyle& style, float maxWidth) {
    TextBlock block;
    block.size = std::max(1.0f, style.size);
    for (text = trimmed(text); !text.empty();) {
        const size_t end = std::min(text.find('\n'), text.size());
        addParagraph(block, trimmed(text.substr(0, end)), style, maxWidth);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return block;
}

/// A word too long for a line even at the smallest size, such as a long name without spaces, is split where the
/// line ends, at the largest size at which the lines then fit.
TextBlock TextBlock::fitInto(std::string_view text, const TextStyle& style, Vec2 room) {
    // A style of 20 may shrink to 12, one of 12 only to 9. A style below 9 is tried once, at its
    // own size.
    const float smallest = std::max(smallestSize, style.size * smallestShare);
    TextBlock block;
    // The first round rejects every size that splits a word; the second starts again from the full
    // size and accepts splits.
    for (const bool maySplitWords : {false, true}) {
        TextStyle tried = style;
        do {
            block = flow(text, tried, room.x);
            if (fits(block, room, maySplitWords)) return block;
            // Rounding down makes each try smaller by at least a whole pixel once sizes are whole:
            // 20, 18, 16, 15.
            tried.size = std::floor(tried.size * shrinkStep);
        } while (tried.size >= smallest);
        // If the smallest try split no word, it failed for want of room, and the second round is
        // left out.
        if (!block.splitsWord) break;
    }
    cut(block, Font::of(style.face), room);
    return block;
}

float TextBlock::lineHeight() const {
    return std::round(size * Font::lineHeight);
}

Vec2 TextBlock::extent() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, float(lines.size()) * lineHeight()};
}

}  // namespace taltrove
