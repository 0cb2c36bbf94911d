#pragma once

#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace taltrove::gl {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    float boxAxis = 0;  // along which a box mapping projects it
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};
};

/// One copy of a geometry in a draw.
struct Instance {
    Vec4 rows[3];  // of its matrix
    Color tint;
};

/// Triangles as the device takes them. They are uploaded when first drawn, and again after `clear` or `changed`.
class Geometry {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void clear();
    void changed() { isUploaded = false; }
    SubMesh whole() const { return {0, std::uint32_t(indices.size())}; }
    void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// A rectangle with the whole texture on it, lit as if it faced up.
    void addCard(Vec3 center, Vec3 right, Vec3 up, Pixel color);

    /// Draws a run of the indices, once for each of `count` instances in that buffer from `first` on.
    void draw(SubMesh run, GLuint instanceBuffer, std::size_t first, int count);

private:
    /// Into the bound buffers.
    void upload(GLenum usage);

    Object vertexBuffer{Object::Kind::Buffer};
    Object indexBuffer{Object::Kind::Buffer};
    bool isUploaded = false;
};

}  // namespace taltrove::gl
