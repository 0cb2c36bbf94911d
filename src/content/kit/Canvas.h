#pragma once

#include <functional>
#include <string_view>

#include "content/kit/Outline.h"
#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"

namespace taltrove {
struct Coverage;
}

namespace taltrove::kit {

/// Paints a picture with smooth edges. Places and sizes are shares of the picture's width, from its bottom left
/// corner, so a square picture runs from 0 to 1 both ways. Every stroke covers what is there, by its colour's alpha.
class Canvas {
public:
    using Shader = std::function<Color(Vec2 uv)>;

    Canvas(IVec2 pixels, Color ground) : picture(pixels.x, pixels.y, ground) {}

    /// Lays a colour over each pixel; `uv` runs from 0 to 1 both ways, whatever the picture's shape. It runs on many
    /// threads.
    Canvas& wash(const Shader& shader);
    Canvas& disc(Vec2 centre, float radius, Color color) { return ellipse(centre, Vec2(radius), color); }
    Canvas& ellipse(Vec2 centre, Vec2 radii, Color color);
    Canvas& ring(Vec2 centre, float radius, float width, Color color);
    Canvas& rect(Rect area, Color color, float cornerRadius = 0);
    /// The border of a rectangle, drawn inside it.
    Canvas& frame(Rect area, float width, Color color, float cornerRadius = 0);
    /// A stroke with round ends through the points.
    Canvas& line(const Outline& points, float width, Color color);
    /// Fills a closed outline, moved by `offset`.
    Canvas& fill(const Outline& outline, Color color, Vec2 offset = {0, 0});
    /// One line of bold lettering whose capitals are `height` tall.
    Canvas& text(std::string_view words, Vec2 centre, float height, Color color);

    const Bitmap& bitmap() const { return picture; }

private:
    /// Paints where `distance(point)` is negative, looking only inside `area`.
    template <class Distance>
    Canvas& cover(Rect area, Color color, Distance distance);
    void stamp(const Coverage& glyph, IVec2 pen, Color color);
    void lay(int x, int y, Color color);

    Bitmap picture;
};

/// A texture that is drawn on a canvas when it is first seen.
TexturePtr drawnTexture(IVec2 pixels, Color ground, std::function<void(Canvas&)> draw,
                        Sampling sampling = Sampling::clamped());
/// A square, repeating texture that is computed pixel by pixel when it is first seen.
TexturePtr patternTexture(int pixels, Canvas::Shader shader);

}  // namespace taltrove::kit
