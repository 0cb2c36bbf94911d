#pragma once

#include <map>

#include "engine/render/Texture.h"
#include "engine/render/pipeline/DrawSetup.h"

namespace taltrove {

/// All of a draw that decides which code a driver compiles for it. It refers to nothing, so any thread may hold it.
struct DrawSample {
    struct TextureForm {
        Sampling sampling;
        int width = 4, height = 4;  // small, and powers of two where the texture's are

        static TextureForm of(const TexturePtr& texture);
        TexturePtr make() const;
        auto operator<=>(const TextureForm&) const = default;
    };

    /// Paints the material's textures.
    static DrawSample of(const DrawKey& key, Role role);

    std::string shaderPath, defines;
    DrawState state;
    bool isShadow = false;
    TextureForm surface;
    std::map<std::string, TextureForm> namedTextures;

    /// Makes such a draw, covering no pixel, in the calling thread's context. It shares nothing with the renderer.
    void draw() const;
    auto operator<=>(const DrawSample&) const = default;
};

}  // namespace taltrove
