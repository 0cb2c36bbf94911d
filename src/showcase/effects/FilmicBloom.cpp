/*
 * Adds a glow around bright parts of the picture. rework extracts them, has BloomBlit spread them
 * into a narrow and, if wanted, a wide blur, and combines these with the source and an optional
 * dirt texture. The passes share their inputs, so a value such as _Param2 holds only until the
 * next stage overwrites it.
 */
#include "showcase/effects/FilmicBloom.h"

#include "engine/host/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"

namespace taltrove {
namespace {

// These are the numbers given to drawPass, so their order has to match the shader's passes.
enum Pass { blurStep, partialBlurStep, extract, add, screen, addWithDirt, screenWithDirt };

constexpr float mostSteps = 32;  // by then a step is wider than any picture

/// Two pairs of opposite samples in texels, like a pinwheel that grows with each step and turns to and fro.
Vec4 offsetsOf(int step) {
    const float turn = step % 2 == 0 ? 1 : -1;
    const float size = std::pow(std::numbers::sqrt2_v<float>, float(step));
    return Vec4(4 * turn, 1, turn, -4) * (size / 3);
}

}  // namespace

// The whole part of the result counts full blur steps and the fraction goes to one partial step. A
// radius of 20 gives about 2.74. The formulas meet at 10 and at 36.3287, so the blur grows without
// jumps. Negative radii give 0.
float FilmicBloom::videoBlurGetMaxScaleFor(float radius) {
    const double scale = radius < 10        ? radius * 0.1 * 1.468417
                         : radius < 36.3287 ? 0.194737 + radius * 0.127368
                                            : std::sqrt(radius) * 0.8;
    return scale > 0 ? float(scale) : 0;
}

// The second blur continues from the first one's steps, so radius2 must not be smaller than
// radius1. A scale of 2.74 runs two full steps, then a partial one with 0.74, whose result stays
// out of the chain.
void FilmicBloom::BloomBlit(const RenderTargetPtr& source, const RenderTargetPtr& blur1, const RenderTargetPtr& blur2,
                            float radius1, float radius2) const {
    RenderTargetPtr chain = source;
    int step = 0;
    const auto blurOnTo = [&](float radius, const RenderTargetPtr& result) {
        if (radius == 0) return Graphics::blit(source, result);
        const float scale = std::min(videoBlurGetMaxScaleFor(radius), mostSteps);
        for (; step < int(scale); ++step) {
            inputs().set("_Param0", offsetsOf(step));
            chain = drawPass(blurStep, chain, source->size());
        }
        inputs().set("_Param0", offsetsOf(step));
        inputs().set("_Param2", scale - std::floor(scale));
        drawPass(partialBlurStep, chain, result);
    };
    blurOnTo(radius1, blur1);
    if (blur2) blurOnTo(radius2, blur2);
}

RenderTargetPtr FilmicBloom::brightPartsOf(const RenderTargetPtr& source) const {
    inputs().set("_Param2", Threshold);
    if (HighQuality) return drawPass(extract, source, source->size());
    // 1920 x 1080 becomes 480 x 270, by way of a copy at 960 x 540.
    const IVec2 quarter = source->size() / 4;
    return drawPass(extract, scaledCopy(source, quarter * 2), quarter);
}

void FilmicBloom::rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) {
    const RenderTargetPtr bright = brightPartsOf(source);
    const RenderTargetPtr narrow = workTarget(bright->size());
    const RenderTargetPtr wide = SpreadAmount != 0 ? workTarget(bright->size()) : nullptr;
    // Kernels are measured on a screen 1024 wide: a KernelSize of 8 gives 15 at 1920, or 7.5
    // without HighQuality.
    const float unit = KernelSize * float(Screen::width()) / 1024 * (HighQuality ? 1 : 0.5f);
    const float narrowRadius = BlurKernelScale * unit;
    BloomBlit(bright, narrow, wide, narrowRadius, std::max(narrowRadius, SpreadKernelScale * unit));

    const Vec3 glow = Tint.rgb() * (Intensity / 2);
    inputs().set("_BlurBloom", narrow);
    // Null without spread; the colour factor in _Param1 is then 0 as well.
    inputs().set("_SpreadBloom", wide);
    inputs().set("_Param0", Vec4(glow * BlurAmount, 1));
    inputs().set("_Param1", Vec4(glow * SpreadAmount, 1));
    const bool screens = BlendMode == BlendingMode::Screen;
    if (!DirtTexture || Dirtiness == 0) return drawPass(screens ? screen : add, source, destination);
    inputs().set("_DirtTex", DirtTexture);
    inputs().set("_Param2", Dirtiness * 100);
    drawPass(screens ? screenWithDirt : addWithDirt, source, destination);
}

}  // namespace taltrove
