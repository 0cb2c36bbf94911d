/*
 * Cuts each rectangle to its clip while recording, so quads with different clips can share a
 * batch, and opens a new batch when the fill or texture differs from the last one, which keeps the
 * drawing order.
 */
#include "engine/ui/draw/QuadList.h"

#include "engine/ui/Rects.h"

namespace taltrove {
namespace {

constexpr Vec2 twoTriangles[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

}  // namespace

void QuadList::add(Fill fill, Texture* texture, const Rect& rect, const Rect& uv, Color color, const Rect& clip) {
    const Rect shown = rect.clippedTo(clip);
    if (shown.isEmpty() || color.a <= 0) return;
    if (batches.empty() || batches.back().fill != fill || batches.back().texture != texture)
        batches.push_back({fill, texture, int(vertices.size()), 0});

    const uint32_t bytes = color.packed();
    for (Vec2 corner : twoTriangles) {
        const Vec2 position = rects::pointAt(shown, corner);
        // A rectangle 100 wide whose first 25 are clipped starts at share 0.25 of `uv`, so the
        // image is cut and not squeezed.
        const Vec2 share = (position - rect.min()) / rect.size();
        vertices.push_back({position, rects::pointAt(uv, share), bytes});
    }
    batches.back().vertexCount += int(std::size(twoTriangles));
}

void QuadList::clear() {
    vertices.clear();
    batches.clear();
}

}  // namespace taltrove
