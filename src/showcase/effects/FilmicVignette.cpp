/*
 * Shades the picture by distance from the centre in one final pass. If blur is asked for, two soft
 * copies are made first, the second from the first, for that pass to mix in. The blur steps and
 * the final pass both use _Param0, so the shading values must be set after the blurring.
 */
#include "showcase/effects/FilmicVignette.h"

#include "engine/render/RenderTarget.h"

namespace taltrove {
namespace {

enum Pass { shade, shadeAndBlur, blurStep };

}  // namespace

void FilmicVignette::rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) {
    if (Blur != 0) {
        const RenderTargetPtr soft = blurred(source, source->size());
        const RenderTargetPtr softer = blurred(soft, source->size());
        inputs().set("_BlurTex1", soft);
        inputs().set("_BlurTex2", softer);
        inputs().set("_Coe", Blur);
    }
    // Squared distances; the defaults give 0.125 and 1, and so a factor of 1 / 0.875 = 1.14.
    const float inner = Radius * Radius / 2, outer = (Radius + Spread) * (Radius + Spread);
    inputs().set("_Param0", Vec4(inner, 1 / awayFromZero(outer - inner), Darken, Desaturate));
    drawPass(Blur != 0 ? shadeAndBlur : shade, source, destination);
}

RenderTargetPtr FilmicVignette::blurred(const RenderTargetPtr& picture, IVec2 fullSize) const {
    const auto along = [&](Vec2 direction, const RenderTargetPtr& input) {
        // Two pixels of the full picture, which is one of the half-sized result.
        inputs().set("_Param0", direction * 2.f / Vec2(fullSize));
        const RenderTargetPtr result = RenderTarget::borrow({.size = fullSize / 2, .pixels = input->format().pixels});
        drawPass(blurStep, input, result);
        return result;
    };
    return along({1, 0}, along({0, 1}, picture));
}

}  // namespace taltrove
