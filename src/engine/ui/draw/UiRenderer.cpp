/*
 * Records the interface into quads and draws them over the window with OpenGL. draw lets the
 * callback paint, prepares the textures, sets the state, uploads glyph rows and vertices and then
 * draws the batches in recorded order. The uploads must follow the recording, because painting
 * adds glyphs to the sheet. The glyph texture lasts from frame to frame and receives the changed
 * rows, while the vertices are replaced each time.
 */
#include "engine/ui/draw/UiRenderer.h"

#include <cstddef>

#include "engine/host/Screen.h"

namespace taltrove {
namespace {

const std::string shaderPath = "engine/ui/draw/Ui.glsl";
// Indexed by QuadList::Fill, so the order must match.
constexpr const char* fillDefines[] = {"", "COVERAGE", "PICTURE"};

void setUpState() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::width(), Screen::height());
    for (GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_SAMPLE_ALPHA_TO_COVERAGE}) glDisable(test);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
}

void describeAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // The colour's bytes are normalised from 0..255 to 0..1, while floats pass as they are.
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(QuadList::Vertex),
                          reinterpret_cast<void*>(offset));
}

}  // namespace

void UiRenderer::draw(const std::function<void(Painter&)>& paint) {
    record(paint);
    if (glyphs.hasOverflowed()) {
        // Clearing moves the images, so quads already recorded point at the wrong places and the
        // whole frame is painted again. If it overflows once more, the pieces without room are
        // left out of this frame.
        glyphs.clear();
        record(paint);
    }
    if (list.batches.empty()) return;
    for (const QuadList::Batch& batch : list.batches)
        if (batch.texture) gl::prepare(*batch.texture);

    setUpState();
    uploadGlyphs();
    uploadVertices();
    for (const QuadList::Batch& batch : list.batches) drawBatch(batch);
    glBindVertexArray(0);
}

void UiRenderer::record(const std::function<void(Painter&)>& paint) {
    list.clear();
    Painter painter(list, glyphs);
    paint(painter);
}

void UiRenderer::uploadGlyphs() {
    const bool isNew = !glyphTexture.exists();
    glBindTexture(GL_TEXTURE_2D, glyphTexture.id());
    if (isNew) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphCache::side, GlyphCache::side);
        // Glyphs are drawn pixel for pixel, and without filtering their neighbours on the sheet
        // cannot bleed in.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    if (const GlyphCache::Rows rows = glyphs.takeChangedRows(); rows.count > 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, GlyphCache::side, rows.count, GL_RED, GL_UNSIGNED_BYTE,
                        rows.pixels);
}

void UiRenderer::uploadVertices() {
    using Vertex = QuadList::Vertex;
    // The vertex array is bound first, since it records the attributes and the buffer they read
    // from.
    glBindVertexArray(vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void UiRenderer::drawBatch(const QuadList::Batch& batch) {
    const GLuint program = gl::useProgram(shaderPath, fillDefines[int(batch.fill)]);
    if (program == 0) return;
    glUniform2f(glGetUniformLocation(program, "windowSize"), float(Screen::width()), float(Screen::height()));
    glUniform1i(glGetUniformLocation(program, "sheet"), 0);
    if (batch.texture)
        gl::bindTexture(*batch.texture);
    else
        glBindTexture(GL_TEXTURE_2D, glyphTexture.id());
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
}

}  // namespace taltrove
