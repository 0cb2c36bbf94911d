#pragma once

#include "engine/math/Math.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace taltrove {

/// A camera effect that works with the full-screen passes of one shader. It hands the picture on unchanged when its
/// settings leave it nothing to do, and switches itself off on a device that can't run it.
class PostEffect : public ImageEffect {
public:
    bool supportHDRTextures = true;
    bool isSupported = true;

    /// Makes the material if need be, and gives `isSupported`.
    virtual bool CheckResources() = 0;
    void apply(const RenderTargetPtr& source, const RenderTargetPtr& destination) final;

protected:
    /// The whole of a `CheckResources`: has `material` use `shader`, and the passes use `material`.
    bool adopt(const ShaderPtr& shader, MaterialPtr& material);

    /// The shader's inputs. They last until the picture is done.
    Properties& inputs() const;
    void drawPass(int pass, const TexturePtr& source, const RenderTargetPtr& destination) const;
    /// The same, into a half-float target from the pool.
    RenderTargetPtr drawPass(int pass, const TexturePtr& source, IVec2 size) const;
    static RenderTargetPtr scaledCopy(const TexturePtr& source, IVec2 size);
    static RenderTargetPtr workTarget(IVec2 size);

private:
    virtual bool isIdle() const { return false; }
    virtual void rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) = 0;

    MaterialPtr passes = std::make_shared<Material>();
};

/// `divisor`, or a tiny number of its sign in place of one that is too small to divide by.
inline float awayFromZero(float divisor, float least = 1e-6f) {
    return std::abs(divisor) >= least ? divisor : std::copysign(least, divisor);
}

}  // namespace taltrove
