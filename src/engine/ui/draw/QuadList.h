#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace taltrove {

class Texture;

/// The rectangles of one frame of the interface, in drawing order, in as few batches as that order allows.
struct QuadList {
    enum class Fill {
        Flat,      ///< Large plain areas, which a software rasteriser fills much faster without a texture.
        Coverage,  ///< The colour, through the glyph cache.
        Picture,   ///< A texture, tinted.
    };
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        uint32_t color;
    };
    struct Batch {
        Fill fill;
        Texture* texture;
        int firstVertex, vertexCount;
    };

    /// Adds the part of `rect` inside `clip`; `uv` covers the whole of `rect`.
    void add(Fill fill, Texture* texture, const Rect& rect, const Rect& uv, Color color, const Rect& clip);
    void clear();

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace taltrove
