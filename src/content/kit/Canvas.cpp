/*
 * Draws smooth-edged shapes, outlines and text into a bitmap and turns drawings into textures.
 * Simple shapes describe themselves by a signed distance, negative inside, which one routine
 * converts to coverage; outlines are filled by scanlines, and glyphs come as coverage maps from
 * the font. All of them end in the same blending step, so later calls lie over earlier ones.
 * Shapes measure both axes in picture widths, whereas a wash runs from 0 to 1 along each axis.
 */
#include "content/kit/Canvas.h"

#include "engine/host/Parallel.h"
#include "engine/host/Text.h"
#include "engine/ui/text/Font.h"

namespace taltrove::kit {
namespace {

// The projection is clamped to the segment: for (0,0) to (10,0), the point (13,4) projects to 1.3,
// is held at 1 and is 5 away from that end.
float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return distance(point, from + along * clamp01(dot(point - from, along) / dot(along, along)));
}

// Zero on the edge and negative inside. The first term measures points beyond the sides or
// corners, the second those within; adding the radius and taking it off again rounds the corners.
float distanceToRect(Vec2 point, Rect area, float cornerRadius) {
    const Vec2 beyond = glm::abs(point - area.center()) - area.size() / 2.f + cornerRadius;
    return length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
}

// Needs at least one point, as the search starts from the first.
Rect areaOf(const Outline& points) {
    Vec2 low = points.front(), high = low;
    for (const Vec2& point : points) low = glm::min(low, point), high = glm::max(high, point);
    return Rect::from(low, high - low);
}

/// Adds how much of each pixel of a row lies inside the outline (in pixels) at the height `y`.
void addScanline(const Outline& outline, float y, float weight, std::vector<float>& row) {
    std::vector<float> crossings;
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        // An end exactly at y counts as below, so a corner shared by two edges is not counted
        // twice. Horizontal edges never cross, which also rules out a division by zero.
        if ((from.y > y) != (to.y > y)) crossings.push_back(from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x));
        from = to;
    }
    std::ranges::sort(crossings);
    // Sorted crossings pair up as entry and exit. A span from 2.25 to 4.5 adds 0.75, 1 and 0.5 of
    // the weight to pixels 2, 3 and 4.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const float start = std::max(crossings[i], 0.f), end = std::min(crossings[i + 1], float(row.size()));
        for (int x = int(start); float(x) < end; ++x)
            row[x] += weight * (std::min(end, float(x + 1)) - std::max(start, float(x)));
    }
}

}  // namespace

// Does not check the position; callers must stay inside the picture.
void Canvas::lay(int x, int y, Color color) {
    if (color.a >= 1) return picture.set(x, y, color);
    if (color.a <= 0) return;
    const Color under = picture.get(x, y);
    const float alpha = color.a + under.a * (1 - color.a);
    // The new colour's share is its part of the joint alpha. At alpha 0.5 over a fully clear pixel
    // the share is 1, so the clear pixel's colour does not bleed in; over an opaque one it is 0.5.
    picture.set(x, y, blend(under, color, color.a / alpha).withAlpha(alpha));
}

template <class Distance>
Canvas& Canvas::cover(Rect area, Color color, Distance distance) {
    const auto scale = float(picture.width);
    // The extra pixels around the area leave room for the soft edge.
    const IVec2 low = glm::max(IVec2(area.min() * scale) - 1, 0);
    const IVec2 high = glm::min(IVec2(area.max() * scale) + 2, IVec2(picture.width, picture.height));
    // Distance is taken at the pixel's centre and scaled to pixels: 0 gives half coverage, half a
    // pixel inside gives full and half a pixel outside gives none.
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x)
            lay(x, y, color.withAlpha(color.a * clamp01(0.5f - distance((Vec2(x, y) + 0.5f) / scale) * scale)));
    return *this;
}

Canvas& Canvas::wash(const Shader& shader) {
    const Vec2 pixel = 1.f / Vec2(picture.width, picture.height);
    // Rows may run at the same time. Each writes only its own pixels, and the shader must not
    // change shared state.
    inParallel(picture.height, [&](int y) {
        for (int x = 0; x < picture.width; ++x) lay(x, y, shader((Vec2(x, y) + 0.5f) * pixel));
    });
    return *this;
}

Canvas& Canvas::ellipse(Vec2 centre, Vec2 radii, Color color) {
    // Scaling by the shorter radius turns the relative distance into an approximate length, which
    // is exact for a circle.
    const float shortest = std::min(radii.x, radii.y);
    return cover(Rect::around(centre, radii * 2.f), color,
                 [&](Vec2 point) { return (length((point - centre) / radii) - 1) * shortest; });
}

Canvas& Canvas::ring(Vec2 centre, float radius, float width, Color color) {
    return cover(Rect::around(centre, Vec2(2 * radius + width)), color,
                 [&](Vec2 point) { return std::abs(distance(point, centre) - radius) - width / 2; });
}

Canvas& Canvas::rect(Rect area, Color color, float cornerRadius) {
    return cover(area, color, [&](Vec2 point) { return distanceToRect(point, area, cornerRadius); });
}

Canvas& Canvas::frame(Rect area, float width, Color color, float cornerRadius) {
    // Shifting the distance by half the width keeps the band inside the area: it runs from the
    // edge to one width inwards.
    return cover(area, color, [&](Vec2 point) {
        return std::abs(distanceToRect(point, area, cornerRadius) + width / 2) - width / 2;
    });
}

Canvas& Canvas::line(const Outline& points, float width, Color color) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        // Each segment is grown by half the width and has round ends, which fill the corners
        // between segments.
        cover(areaOf({from, to}).inset(-width / 2), color,
              [&](Vec2 point) { return distanceToSegment(point, from, to) - width / 2; });
    }
    return *this;
}

Canvas& Canvas::fill(const Outline& outline, Color color, Vec2 offset) {
    constexpr int linesPerPixel = 3;
    Outline inPixels;
    for (const Vec2& point : outline) inPixels.push_back((point + offset) * float(picture.width));
    const Rect area = areaOf(inPixels);
    const IVec2 low = glm::max(IVec2(area.min()), 0);
    const IVec2 high = glm::min(IVec2(area.max()) + 1, IVec2(picture.width, picture.height));

    std::vector<float> row(picture.width);
    for (int y = low.y; y < high.y; ++y) {
        std::ranges::fill(row, 0.f);
        // Three lines per pixel, at 1/6, 1/2 and 5/6 of its height, each carry a third of the
        // alpha, so the row ends up holding the final alpha.
        for (int line = 0; line < linesPerPixel; ++line)
            addScanline(inPixels, float(y) + (float(line) + 0.5f) / linesPerPixel, color.a / linesPerPixel, row);
        for (int x = low.x; x < high.x; ++x) lay(x, y, color.withAlpha(row[x]));
    }
    return *this;
}

void Canvas::stamp(const Coverage& glyph, IVec2 pen, Color color) {
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            // Glyph rows run downwards and the picture's y upwards: with pen.y 10 and top -8, row
            // 0 lands at 17 and row 7 at 10.
            const int x = pen.x + glyph.left + column, y = pen.y - 1 - glyph.top - row;
            if (x >= 0 && y >= 0 && x < picture.width && y < picture.height)
                lay(x, y, color.withAlpha(color.a * float(glyph.pixels[row * glyph.width + column]) / 255));
        }
    }
}

Canvas& Canvas::text(std::string_view words, Vec2 centre, float height, Color color) {
    constexpr float capitalsPerEm = 0.711f;
    Font& font = Font::of(Typeface::Black);
    const auto scale = float(picture.width);
    // The height is that of the capitals, so the em size is larger: 0.1 of a 512 pixel picture is
    // 51.2 pixels and gives a size of about 72.
    const float size = height * scale / capitalsPerEm;
    Vec2 pen = centre * scale - Vec2(font.width(words) * size, height * scale) / 2.f;
    // readCharacter moves the offset on, which is why the loop has no step of its own.
    for (std::size_t offset = 0; offset < words.size();) {
        const Font::Glyph glyph = font.glyph(text::readCharacter(words, offset));
        // The fraction of x goes into the rasterised glyph and the whole part into its position,
        // so spacing stays even; y is rounded to a whole pixel.
        stamp(font.rasterise(glyph.index, size, glm::fract(pen.x)), IVec2(std::floor(pen.x), std::round(pen.y)), color);
        pen.x += glyph.advance * size;
    }
    return *this;
}

TexturePtr drawnTexture(IVec2 pixels, Color ground, std::function<void(Canvas&)> draw, Sampling sampling) {
    // The painter owns its copies of the arguments, so it can run after this function has
    // returned.
    return Texture::painted(
        [pixels, ground, draw = std::move(draw)] {
            Canvas canvas(pixels, ground);
            draw(canvas);
            return canvas.bitmap();
        },
        sampling);
}

// The texture repeats, so a shader whose opposite edges do not match shows seams. The clear ground
// keeps the shader's own alpha.
TexturePtr patternTexture(int pixels, Canvas::Shader shader) {
    return drawnTexture(
        IVec2(pixels), colors::clear, [shader = std::move(shader)](Canvas& canvas) { canvas.wash(shader); },
        Sampling::tiled());
}

}  // namespace taltrove::kit
