#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/Gl.h"

namespace taltrove {

/// A texture of depths that can be drawn into, and that shaders compare with.
struct DepthMap {
    /// Like a real shadow map no power of two, which a software rasteriser would compile anew for.
    static constexpr IVec2 standInSize{3, 3};

    gl::Object texture{gl::Object::Kind::Texture};
    gl::Object framebuffer{gl::Object::Kind::Framebuffer};

    /// Does nothing if it exists. Otherwise it leaves it bound as the shadow map.
    void allocate(IVec2 size);
    void bind(GLenum role);
};

}  // namespace taltrove
