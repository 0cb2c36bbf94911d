/*
 * Breaks shapes, lines of text and sprites into quads for the QuadList, in the order in which they
 * lie on each other. Rounded shapes go through frame, which stretches a corner image from the
 * glyph cache, and plain, which fills the middle; letters and symbols come from the same cache
 * pixel for pixel. covered and plain apply `opacity` and `clip`, so their callers pass colours
 * without opacity, while sprite adds its picture to the list directly and applies both itself.
 */
#include "engine/ui/draw/Painter.h"

#include <array>
#include <chrono>

#include "engine/host/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/TextBlock.h"

namespace taltrove {
namespace {

constexpr float flatFillArea = 4096;  // From here on the faster fill pays for a batch of its own.
// Each shift is an image of its own in the cache, so larger text starts at whole pixels.
constexpr float largestShiftedText = 32;
constexpr Color shadowColor{0, 0, 0, 0.6f};

// At most half the shorter side, cut to a whole number, so that two corners fit side by side: a
// radius of 1000 on 40 by 21 pixels gives 10.
int fittingRadius(const Rect& rect, float radius) {
    return int(std::max(0.0f, std::min(std::round(radius), std::min(rect.width, rect.height) / 2)));
}

Vec2 shadowOffset(float size) {
    return Vec2(std::max(1.0f, std::round(size / 24)));
}

}  // namespace

void Painter::fill(const Rect& rect, Color color, float radius) {
    if (color.a <= 0) return;
    const Rect area = rects::snapped(rect);
    const int corner = fittingRadius(area, radius);
    if (corner > 0) frame(area, {.radius = corner}, color);
    plain(rects::inset(area, float(corner)), color);
}

void Painter::outline(const Rect& rect, Color color, float radius, float lineWidth) {
    if (color.a <= 0) return;
    const Rect area = rects::snapped(rect);
    const int line = std::max(1, int(std::lround(lineWidth)));
    // The radius is at least the line's width, because frame draws no further inwards than the
    // corner image reaches.
    frame(area, {.radius = fittingRadius(area, std::max(radius, float(line))), .lineWidth = line}, color);
}

void Painter::shadow(const Rect& rect, float radius, float reach) {
    const int blur = fittingRadius(rect, reach);
    if (blur == 0) return;
    const Rect area = rects::snapped(rect.inset(float(-blur)).moved({0, reach / 3}));
    // The area reaches `blur` pixels beyond the rectangle, so the fade is centred on its edge.
    // Fitting the radius to the inset rectangle keeps the corners from overlapping: for a side of
    // 40 and a blur of 8 it is at most 12, so a corner takes 12 + 16 = 28, half of the area's 56.
    frame(area, {.radius = fittingRadius(rects::inset(rect, float(blur)), radius), .blur = blur}, shadowColor);
}

void Painter::surface(const Rect& rect, const Surface& surface, float scale) {
    const float radius = surface.radius * scale;
    shadow(rect, radius, surface.shadow * scale);
    fill(rect, surface.color, radius);
    outline(rect, surface.border, radius, surface.borderWidth * scale);
}

void Painter::text(const Rect& rect, std::string_view text, const TextStyle& style, bool mutesLaterLines) {
    if (text.empty() || rect.clippedTo(clip).isEmpty()) return;
    const TextBlock block = TextBlock::fitInto(text, style, {rect.width, rect.height});
    TextStyle lineStyle = style;
    lineStyle.size = block.size;
    float baseline = rects::placed(rect, block.extent(), style.align).y + block.size * Font::baseline;
    for (const TextBlock::Line& line : block.lines) {
        if (mutesLaterLines && !line.isInFirstParagraph) {
            lineStyle.color = theme::mutedText;
            lineStyle.face = Typeface::Regular;
            lineStyle.size = block.size * theme::smallText / theme::bodyText;
        }
        // The line was measured at block.size, so its width is scaled to the size it is drawn at
        // before it is aligned.
        const float width = line.width * lineStyle.size / block.size;
        const float end = run({rect.x + (rect.width - width) * style.align.x, baseline}, line.text, lineStyle);
        if (line.hasEllipsis) run({end, baseline}, TextBlock::ellipsis, lineStyle);
        baseline += block.lineHeight();
    }
}

float Painter::run(Vec2 pen, std::string_view text, const TextStyle& style) {
    if (style.hasShadow) {
        const Color color = theme::faded(shadowColor, style.color.a);
        run(pen + shadowOffset(style.size), text, {.size = style.size, .color = color, .face = style.face});
    }
    Font& font = Font::of(style.face);
    float ems = 0;
    const float steps = style.size <= largestShiftedText ? GlyphCache::shiftSteps : 1;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = text::readCharacter(text, offset);
        const Font::Glyph glyph = font.glyph(character, ems);
        // The pen is summed in ems and rounded anew for each glyph, so rounding errors do not add
        // up along the line. With three steps 10.4 becomes 10.33, that is pixel 10 and shift 1.
        const float x = std::round((pen.x + ems * style.size) * steps) / steps;
        ems += glyph.advance;
        if (character <= ' ') continue;
        const int shiftStep = int(std::lround((x - std::floor(x)) * steps));
        const GlyphCache::Entry entry = glyphs.glyph(style.face, glyph.index, style.size, shiftStep);
        const Vec2 corner = Vec2(std::floor(x), std::round(pen.y)) + entry.offset;
        covered({corner.x, corner.y, entry.source.width, entry.source.height}, entry.source, style.color);
    }
    return pen.x + ems * style.size;
}

void Painter::symbol(const Rect& rect, std::string_view name, Color color, bool isMirrored) {
    const uint32_t index = Font::of(Typeface::Symbols).ligature(name);
    const float side = std::round(std::min(rect.width, rect.height));
    if (index == 0 || side < 1) return;
    // The symbols fill an em square that stands on the baseline.
    const Rect square = rects::snapped(rects::placed(rect, Vec2(side), anchor::centre));
    const GlyphCache::Entry entry = glyphs.glyph(Typeface::Symbols, index, side, 0);
    Rect source = entry.source;
    Rect area{square.x + entry.offset.x, square.y + side + entry.offset.y, source.width, source.height};
    if (isMirrored) {
        // Mirrored, the gaps at the sides change places, and the negative width reads the image
        // from right to left: with a side of 24, an offset of 2 and a width of 18 the left gap
        // becomes 4.
        area.x = square.x + side - entry.offset.x - source.width;
        source = {source.x + source.width, source.y, -source.width, source.height};
    }
    covered(area, source, color);
}

bool Painter::makeReady(const Texture& texture) {
    if (!texture.awaitsPainting()) return true;
    // The time is checked before the work, so one slow texture can overdraw it; after that,
    // sprites whose texture still waits are left out whole, with their plate and symbol.
    if (patience <= 0) return false;
    const auto start = std::chrono::steady_clock::now();
    texture.bitmap();
    patience -= std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    return true;
}

void Painter::sprite(const Rect& rect, const Sprite& sprite, Color tint, bool isStretched) {
    if (sprite.texture && !makeReady(*sprite.texture)) return;
    const Rect area = rects::snapped(isStretched ? rect : spriteArea(rect, sprite));
    const float side = std::min(area.width, area.height);
    fill(area, sprite.plate * tint, side * sprite.roundness);
    outline(area, sprite.rim * tint, side * sprite.roundness, side / 64);

    const Color color = sprite.color * tint;
    if (sprite.texture) {
        // Textures start at their bottom row.
        const Rect uv = sprite.isMirrored ? Rect{1, 1, -1, -1} : Rect{0, 1, 1, -1};
        list.add(QuadList::Fill::Picture, sprite.texture.get(), area, uv, theme::faded(color, opacity), clip);
    }
    if (sprite.symbol.empty()) return;
    const Rect symbolArea = rects::placed(area, Vec2(side * sprite.symbolScale), anchor::centre);
    if (sprite.hasShadow)
        symbol(symbolArea.moved(shadowOffset(symbolArea.width / 2)), sprite.symbol, theme::faded(shadowColor, color.a),
               sprite.isMirrored);
    symbol(symbolArea, sprite.symbol, color, sprite.isMirrored);
}

Rect Painter::spriteArea(const Rect& rect, const Sprite& sprite) {
    // The lower limit of 1 keeps an empty texture from causing a division by zero. A picture of
    // 200 by 100 in a square of 50 is scaled by 0.25 to 50 by 25.
    const Vec2 shape = sprite.texture ? glm::max(Vec2(sprite.texture->size()), 1.0f) : Vec2(1);
    return rects::placed(rect, shape * std::min(rect.width / shape.x, rect.height / shape.y), anchor::centre);
}

void Painter::plain(const Rect& rect, Color color) {
    // The solid pixel lies in the glyph sheet, so small fills can share a batch with the text
    // around them.
    if (rect.width * rect.height < flatFillArea) return covered(rect, GlyphCache::solid(), color);
    list.add(QuadList::Fill::Flat, nullptr, rect, {}, theme::faded(color, opacity), clip);
}

void Painter::covered(const Rect& rect, const Rect& source, Color color) {
    constexpr float texel = 1.0f / GlyphCache::side;
    const Rect uv{source.x * texel, source.y * texel, source.width * texel, source.height * texel};
    list.add(QuadList::Fill::Coverage, nullptr, rect, uv, theme::faded(color, opacity), clip);
}

/// The four corners, and the four edges stretched between them.
void Painter::frame(const Rect& rect, const GlyphCache::Corners& shape, Color color) {
    if (shape.extent() == 0) return;
    const Rect source = glyphs.corners(shape).source;
    if (source.isEmpty()) return;
    struct Span {
        float start, length, sourceStart, sourceLength;
    };
    // The middle span has no source length and reads the centre of the middle pixel: at an extent
    // of 8 the image is 17 wide and the spans start at 0, 8.5 and 9. `length` must be at least
    // twice the extent, or the middle turns negative.
    const auto spansOf = [extent = float(shape.extent())](float start, float length, float sourceStart) {
        return std::array{Span{start, extent, sourceStart, extent},
                          Span{start + extent, length - 2 * extent, sourceStart + extent + 0.5f, 0},
                          Span{start + length - extent, extent, sourceStart + extent + 1, extent}};
    };
    for (const Span& y : spansOf(rect.y, rect.height, source.y))
        for (const Span& x : spansOf(rect.x, rect.width, source.x))
            if (x.sourceLength > 0 || y.sourceLength > 0)
                covered({x.start, y.start, x.length, y.length},
                        {x.sourceStart, y.sourceStart, x.sourceLength, y.sourceLength}, color);
}

}  // namespace taltrove
