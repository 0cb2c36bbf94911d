#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/pipeline/DrawList.h"

namespace taltrove {

/// One picture in a rectangle of a framebuffer.
struct Pass {
    static inline DrawStatistics statistics;
    /// The material that `fill` copies with.
    static const Material& copying();

    gl::Framebuffer framebuffer;
    IVec2 corner{0};
    IVec2 size{1};
    Background background = Background::Color;
    Color backgroundColor{0, 0, 0, 1};

    /// `backdrop` is drawn at the far end, where the list's solid things leave room.
    void draw(const DrawList& list, const DrawList* backdrop = nullptr) const;
    /// Runs a full-screen shader over the rectangle.
    void fill(const TexturePtr& source, const Material& material, int shaderPass = 0) const;

private:
    void begin() const;
    bool keepsBrightLight() const;
};

}  // namespace taltrove
