#pragma once

#include <string_view>

#include "engine/ui/Rects.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/draw/GlyphCache.h"
#include "engine/ui/draw/QuadList.h"

namespace taltrove {

/// Turns shapes, texts and sprites into the draw list. Lengths are pixels, rectangles count from the top left.
class Painter {
public:
    Painter(QuadList& list, GlyphCache& glyphs) : list(list), glyphs(glyphs) {}

    Rect clip = rects::everywhere;
    float opacity = 1;
    /// The seconds left for painting textures that are seen for the first time. After that, such sprites wait for a
    /// later frame, so that a page of new icons opens at once and fills in.
    float patience = 0.02f;

    void fill(const Rect& rect, Color color, float radius = 0);
    void outline(const Rect& rect, Color color, float radius, float lineWidth);
    void shadow(const Rect& rect, float radius, float reach);
    /// `scale` turns the surface's lengths into pixels.
    void surface(const Rect& rect, const Surface& surface, float scale = 1);

    void text(const Rect& rect, std::string_view text, const TextStyle& style, bool mutesLaterLines = false);
    /// One line as it is, from the left end of its baseline. Returns where it ends.
    float run(Vec2 pen, std::string_view text, const TextStyle& style);

    void symbol(const Rect& rect, std::string_view name, Color color, bool isMirrored = false);
    void sprite(const Rect& rect, const Sprite& sprite, Color tint = theme::white, bool isStretched = false);
    /// The part of a rectangle that a sprite covers when it is not stretched.
    static Rect spriteArea(const Rect& rect, const Sprite& sprite);

private:
    bool makeReady(const Texture& texture);
    void plain(const Rect& rect, Color color);
    void covered(const Rect& rect, const Rect& source, Color color);
    void frame(const Rect& rect, const GlyphCache::Corners& shape, Color color);

    QuadList& list;
    GlyphCache& glyphs;
};

}  // namespace taltrove
