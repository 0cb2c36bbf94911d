#pragma once

#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Cached.h"

namespace taltrove {

namespace gl {
class TextureStore;
}

/// How a texture is read.
struct Sampling {
    bool repeats = true;  // else its edge goes on for ever
    bool hasMips = true;
    bool isSmooth = true;
    bool keepsCoverage = false;  // for cut-outs: leaves do not thin out with distance
    bool isData = false;         // its alpha is a value like the others, not opacity

    static constexpr Sampling tiled() { return {}; }
    static constexpr Sampling clamped() { return {.repeats = false}; }
    static constexpr Sampling cutout() { return {.keepsCoverage = true}; }
    auto operator<=>(const Sampling&) const = default;
};

/// A picture that can be drawn. It reaches the graphics device when it is first drawn.
class Texture {
public:
    using Painter = std::function<Bitmap()>;

    static TexturePtr from(Bitmap bitmap, Sampling sampling = {});
    /// `painter` runs when the picture is first needed, so a run that draws nothing never pays for it. It may itself
    /// draw, as `Portrait::take` does.
    static TexturePtr painted(Painter painter, Sampling sampling = {});
    static const TexturePtr& white();

    Texture(Bitmap bitmap, Painter painter, Sampling sampling);
    Texture(const Texture&) = delete;
    virtual ~Texture() = default;

    std::string name;

    const Sampling& sampling() const { return howSampled; }
    /// In pixels. Paints a texture that is not painted yet, as `bitmap` does.
    virtual IVec2 size() const;
    const Bitmap& bitmap() const;
    bool awaitsPainting() const { return picture.empty() && painter; }

private:
    friend class gl::TextureStore;

    mutable Bitmap picture;  // dropped once on the device, if it can be painted again
    mutable IVec2 knownSize{0};
    Painter painter;
    Sampling howSampled;
    Cached<gl::TextureStore> store;
};

}  // namespace taltrove
