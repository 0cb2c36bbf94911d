#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Gl.h"

namespace taltrove::gl {

/// The longest edge that a target may have.
int largestSize();

/// Whether a half-float target with depth may have `Framebuffer::smoothsEdges`, at a bearable cost.
bool canSmoothEdgesOf(const RenderTarget& target);

/// Where drawing goes: a level of a render target, or the screen.
struct Framebuffer {
    const RenderTarget* target = nullptr;
    int level = 0;
    int cubeFace = 0;
    /// Drawing goes to a buffer with several samples a pixel, and reaches the target by `resolve`.
    bool smoothsEdges = false;

    IVec2 size() const;
    /// With a viewport over all of it, and no scissor.
    void bind() const;
    /// Also its depth.
    void clear(const Color& color) const;
    Bitmap read() const;
    /// Also its depth.
    void resolve() const;
};

/// Puts the bound framebuffer and the viewport back when it ends, for drawing that interrupts other drawing.
class KeptFramebuffer {
public:
    KeptFramebuffer();
    KeptFramebuffer(const KeptFramebuffer&) = delete;
    ~KeptFramebuffer();

private:
    GLint binding = 0;
    GLint viewport[4] = {};
};

}  // namespace taltrove::gl
