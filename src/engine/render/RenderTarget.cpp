/*
 * Makes textures to draw into and lends them from a pool. The pool keeps one pointer to each of
 * its targets, so a use count of 1 means that no borrower is left, and nobody has to hand anything
 * back. `borrow` stamps the frame of lending, not of return, and `trimPool` judges by that.
 */
#include "engine/render/RenderTarget.h"

#include <bit>

#include "engine/render/Graphics.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

constexpr int framesKeptUnused = 120;

struct PooledTarget {
    RenderTargetPtr target;
    std::int64_t lastLent;

    bool isFree() const { return target.use_count() == 1; }
};

std::vector<PooledTarget> pool;

TargetFormat withSomeSize(TargetFormat format) {
    format.size = glm::max(format.size, 1);
    return format;
}

}  // namespace

RenderTargetPtr RenderTarget::create(const TargetFormat& format) {
    return std::make_shared<RenderTarget>(format);
}

RenderTargetPtr RenderTarget::borrow(const TargetFormat& format) {
    for (PooledTarget& pooled : pool) {
        // The stored format had its size raised to at least 1, so the wanted one must be too, or a
        // request for 0 by 0 would never match.
        if (!pooled.isFree() || pooled.target->format() != withSomeSize(format)) continue;
        pooled.lastLent = Clock::frame();
        return pooled.target;
    }
    return pool.emplace_back(create(format), Clock::frame()).target;
}

void RenderTarget::trimPool() {
    std::erase_if(pool, [](const PooledTarget& pooled) {
        return pooled.isFree() && Clock::frame() - pooled.lastLent > framesKeptUnused;
    });
}

RenderTarget::RenderTarget(const TargetFormat& format)
    : Texture({}, nullptr, {.repeats = false, .hasMips = format.hasMips, .isSmooth = format.isSmooth}),
      layout(withSomeSize(format)) {
    if (format.hasDepth) depthBuffer = create({.size = layout.size, .pixels = PixelFormat::Depth, .isSmooth = false});
}

int RenderTarget::levelCount() const {
    // For 640 by 360, `bit_width(640)` is 10: the levels from 640 down to 1.
    return layout.hasMips ? int(std::bit_width(unsigned(std::max(layout.size.x, layout.size.y)))) : 1;
}

Bitmap RenderTarget::read(int level) const {
    if (!Graphics::isAvailable() || level < 0 || level >= levelCount() || layout.pixels == PixelFormat::Depth)
        return {};
    const gl::KeptFramebuffer kept;
    return gl::Framebuffer{this, level}.read();
}

}  // namespace taltrove
