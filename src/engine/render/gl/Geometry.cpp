/*
 * Uploads triangles and draws them in many copies through one vertex array per thread. As all
 * geometries share that array, each draw points its attributes at its own buffers again. An
 * attribute pointer takes the buffer that is bound to `GL_ARRAY_BUFFER` at that moment, so the
 * order of binds and describe calls in `draw` matters.
 */
#include "engine/render/gl/Geometry.h"

namespace taltrove::gl {
namespace {

// As in shaders/Object.glsl.
enum Attribute : GLuint { position, normal, uv, color, firstOfInstance, attributeCount = firstOfInstance + 4 };

const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void describeVertices() {
    glVertexAttribPointer(position, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(offsetof(Vertex, position)));
    // Four floats: the normal and `boxAxis`, which must stay right behind it in `Vertex`.
    glVertexAttribPointer(normal, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(offsetof(Vertex, normal)));
    glVertexAttribPointer(uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(offsetof(Vertex, uv)));
    glVertexAttribPointer(color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), byteOffset(offsetof(Vertex, color)));
}

// The first instance is chosen by byte offset, as the draw call takes none. An `Instance` is 64
// bytes: with `first` = 10 its rows start at 640, 656 and 672 and its tint at 688.
void describeInstances(std::size_t first) {
    for (GLuint attribute = firstOfInstance; attribute < attributeCount; ++attribute)
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              byteOffset(first * sizeof(Instance) + (attribute - firstOfInstance) * sizeof(Vec4)));
}

/// Mesa lays out a vertex array in another way once it has been changed a few times, and compiles every vertex shader
/// anew for that. So all geometries share one array, which is changed that often before its first use.
void bindVertexArray(GLuint anyBuffer) {
    constexpr std::size_t changesToSettle = 6;
    // Vertex arrays are not shared between contexts, so each thread has its own.
    thread_local Object array{Object::Kind::VertexArray};
    const bool isNew = !array.exists();
    glBindVertexArray(array.id());
    if (!isNew) return;
    glBindBuffer(GL_ARRAY_BUFFER, anyBuffer);
    describeVertices();
    for (GLuint attribute = 0; attribute < attributeCount; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, attribute >= firstOfInstance);
    }
    for (std::size_t change = 0; change < changesToSettle; ++change) {
        // Each round has another offset, so that it is a real change, and the draw of no vertices
        // puts it to use.
        describeInstances(change);
        glDrawArrays(GL_TRIANGLES, 0, 0);
    }
}

}  // namespace

void Geometry::clear() {
    vertices.clear();
    indices.clear();
    isUploaded = false;
}

void Geometry::addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void Geometry::addCard(Vec3 center, Vec3 right, Vec3 up, Pixel color) {
    const auto first = std::uint32_t(vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        vertices.push_back(
            {.position = center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f), .uv = corner, .color = color});
    addQuad(first, first + 1, first + 2, first + 3);
}

void Geometry::draw(SubMesh run, GLuint instanceBuffer, std::size_t first, int count) {
    bindVertexArray(instanceBuffer);
    const bool isNew = !vertexBuffer.exists();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    // The index buffer's binding is part of the vertex array, so the array must be bound already.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.id());
    // New buffers are filled even if `isUploaded` is still true, as it is after
    // `Object::resetAll`. Filling existing buffers again marks them as `GL_STREAM_DRAW`.
    if (isNew || !isUploaded) upload(isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    describeVertices();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    describeInstances(first);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                            byteOffset(run.firstIndex * sizeof(std::uint32_t)), count);
}

void Geometry::upload(GLenum usage) {
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(vertices).size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), usage);
    isUploaded = true;
}

}  // namespace taltrove::gl
