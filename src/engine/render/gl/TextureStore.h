#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/gl/Gl.h"

namespace taltrove::gl {

bool hasExtension(const char* name);

/// A texture's counterpart on the device.
class TextureStore {
public:
    /// Paints and uploads the texture if need be.
    static TextureStore& of(const Texture& texture);

    /// Frees the device's copy of each texture that can be painted again, and that the last few scenes did not use.
    static void forgetUnused();
    /// Of those that can be painted again, how many the device holds.
    static int heldCount();

    ~TextureStore();

    GLenum target() const { return kind; }
    GLuint id() { return object.id(); }

private:
    void upload(const Bitmap& bitmap, const Sampling& sampling);
    void allocate(const RenderTarget& target);
    void bindAndConfigure(const Sampling& sampling);

    Object object{Object::Kind::Texture};
    GLenum kind = GL_TEXTURE_2D;
    std::optional<int> usedInScene;  // only if it can be painted again
};

}  // namespace taltrove::gl
