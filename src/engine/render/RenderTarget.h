#pragma once

#include "engine/render/Texture.h"

namespace taltrove {

enum class PixelFormat { Bytes, HalfFloats, Depth };

struct TargetFormat {
    IVec2 size{1, 1};
    PixelFormat pixels = PixelFormat::Bytes;
    bool hasDepth = false;  // a camera needs it
    bool hasMips = false;   // filled by drawing into each level
    bool isSmooth = true;
    bool isCube = false;

    bool operator==(const TargetFormat&) const = default;
};

/// A texture that cameras and full-screen passes draw into.
class RenderTarget : public Texture {
public:
    static RenderTargetPtr create(const TargetFormat& format);
    /// A target from the pool, with leftovers in it. It goes back when the last pointer to it is dropped.
    static RenderTargetPtr borrow(const TargetFormat& format);

    /// Frees pooled targets that nobody has borrowed for a while.
    static void trimPool();

    explicit RenderTarget(const TargetFormat& format);

    const TargetFormat& format() const { return layout; }
    IVec2 size() const override { return layout.size; }
    int levelCount() const;
    /// The depth that a camera left here, 0 at its near and 1 at its far plane; none without `hasDepth`.
    const RenderTargetPtr& depth() const { return depthBuffer; }
    /// Copies a level back into memory; empty without a graphics device.
    Bitmap read(int level = 0) const;

private:
    TargetFormat layout;
    RenderTargetPtr depthBuffer;
};

}  // namespace taltrove
