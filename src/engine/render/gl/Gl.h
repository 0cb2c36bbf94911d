#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>

#include "engine/render/Assets.h"

// The engine's private door to OpenGL. The renderer assumes nothing about the state that others leave behind.
namespace taltrove::gl {

/// Owns a GL name, made on first use. It reads as not made again after `Graphics::release`.
class Object {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Object(Kind kind) : kind(kind) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { reset(); }

    bool exists() const { return name != 0; }
    GLuint id() { return name != 0 ? name : create(); }
    void reset();

    static void resetAll();

private:
    GLuint create();

    Kind kind;
    GLuint name = 0;
};

/// Binds the program of an embedded shader file (see `Shader`), compiled once for each `defines`, which is a list of
/// words such as "GLYPHS PASS=1". Gives 0, and logs why, when it does not compile.
GLuint useProgram(const std::string& shaderPath, std::string_view defines = {});

/// Binds a texture, after painting and uploading it if need be. Painting may draw, and so change any GL state: call
/// `prepare` for all textures before setting up a pass.
void bindTexture(const Texture& texture, int unit = 0);
void prepare(const Texture& texture);

}  // namespace taltrove::gl
