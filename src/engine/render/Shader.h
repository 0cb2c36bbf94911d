#pragma once

#include <limits>
#include <string>

#include "engine/render/Assets.h"
#include "engine/render/Cached.h"

namespace taltrove {

namespace gl {
class Variants;
}

/// One `.glsl` file that holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`. It may `#include` other files
/// by their path from the source root. A material's keywords arrive as defines, and the pass as the number `PASS`.
/// Shaders for objects start from `engine/render/shaders/Object.glsl`, full-screen ones from `FullScreen.glsl`.
class Shader {
public:
    /// The one shader of that embedded file, such as "content/sky/Dome.glsl". It is compiled when first drawn.
    static ShaderPtr load(const std::string& path);

    explicit Shader(std::string path) : file(std::move(path)) {}

    /// Below `fullDetail` the shader is compiled with `LOW_DETAIL`.
    static constexpr int fullDetail = 300;
    int maximumDetail = std::numeric_limits<int>::max();

    const std::string& path() const { return file; }

private:
    friend class gl::Variants;

    std::string file;
    Cached<gl::Variants> variants;
};

}  // namespace taltrove
