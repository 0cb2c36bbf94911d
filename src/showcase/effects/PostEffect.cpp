/*
 * Runs an effect for one picture: `apply` either copies it straight through or lets the subclass's
 * `rework` draw it with the passes of the adopted material. `CheckResources`, by way of `adopt`,
 * has to set that material before `inputs` or `drawPass` are of use. Pictures in between live in
 * half-float targets borrowed from a pool.
 */
#include "showcase/effects/PostEffect.h"

#include "engine/host/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"

namespace taltrove {

void PostEffect::apply(const RenderTargetPtr& source, const RenderTargetPtr& destination) {
    // The idle test comes first, so an effect with nothing to do neither makes its material nor
    // gets switched off for lack of support.
    if (isIdle() || !CheckResources()) return Graphics::blit(source, destination);
    rework(source, destination);
    inputs().clear();  // which lets the work targets go back to the pool
}

bool PostEffect::adopt(const ShaderPtr& shader, MaterialPtr& material) {
    supportHDRTextures = Graphics::drawsHalfFloats();
    isSupported = supportHDRTextures && shader && Graphics::canBlitWith(*shader);
    if (!isSupported) {
        Log::warning("An effect of {} lacks its shader or half floats, and is switched off", name());
        setEnabled(false);
        return false;
    }
    // Asked for each picture, so the material is kept until it is missing or has another shader.
    if (!material || material->shader != shader) material = Material::withShader(shader->path());
    passes = material;
    return true;
}

Properties& PostEffect::inputs() const {
    return passes->properties;
}

void PostEffect::drawPass(int pass, const TexturePtr& source, const RenderTargetPtr& destination) const {
    Graphics::blit(source, destination, *passes, pass);
}

RenderTargetPtr PostEffect::drawPass(int pass, const TexturePtr& source, IVec2 size) const {
    RenderTargetPtr result = workTarget(size);
    drawPass(pass, source, result);
    return result;
}

RenderTargetPtr PostEffect::scaledCopy(const TexturePtr& source, IVec2 size) {
    RenderTargetPtr result = workTarget(size);
    Graphics::blit(source, result);
    return result;
}

RenderTargetPtr PostEffect::workTarget(IVec2 size) {
    return RenderTarget::borrow({.size = size, .pixels = PixelFormat::HalfFloats});
}

}  // namespace taltrove
