/*
 * Keeps the glyph sheet and its texture from frame to frame, while the list of quads is recorded
 * anew on each draw.
 */
#pragma once

#include <functional>

#include "engine/render/gl/Gl.h"
#include "engine/ui/draw/Painter.h"

namespace taltrove {

/// Sends a frame of the interface to the window.
class UiRenderer {
public:
    // `paint` may run twice in one call, so it must be able to paint the same again.
    void draw(const std::function<void(Painter&)>& paint);

private:
    void record(const std::function<void(Painter&)>& paint);
    void uploadGlyphs();
    void uploadVertices();
    void drawBatch(const QuadList::Batch& batch);

    QuadList list;
    GlyphCache glyphs;
    gl::Object glyphTexture{gl::Object::Kind::Texture};
    gl::Object vertexBuffer{gl::Object::Kind::Buffer};
    gl::Object vertexArray{gl::Object::Kind::VertexArray};
};

}  // namespace taltrove
