#pragma once

#include "showcase/effects/PostEffect.h"

namespace taltrove {

/// Has the bright parts of the picture glow, with a narrow halo and a wide one.
class FilmicBloom : public PostEffect {
public:
    /// Which settings an inspector would show; the picture is the same.
    enum class TweakMode { Basic, Advanced };
    enum class BlendingMode { Add, Screen };

    TweakMode tweakMode = TweakMode::Basic;
    float Threshold = 0.75f;
    float Intensity = 0.5f;
    float BlurAmount = 1;    // of the narrow halo
    float SpreadAmount = 0;  // of the wide one
    Color Tint = colors::white;
    float KernelSize = 50;  // the base radius, in 1024ths of the screen's width
    float BlurKernelScale = 1;
    float SpreadKernelScale = 3;
    BlendingMode BlendMode = BlendingMode::Add;
    bool HighQuality = false;  // works at full size, not at a quarter
    TexturePtr DirtTexture;
    float Dirtiness = 1;
    ShaderPtr filmicBloomShader = Shader::load("showcase/effects/shaders/Bloom.glsl");
    MaterialPtr filmicBloomMaterial;

    bool CheckResources() override { return adopt(filmicBloomShader, filmicBloomMaterial); }
    /// How many ever wider blur steps make up that radius; the last counts only in part.
    static float videoBlurGetMaxScaleFor(float radius);
    /// Blurs `source` by `radius1` into `blur1`, and on to `radius2` into `blur2`, which may be none.
    void BloomBlit(const RenderTargetPtr& source, const RenderTargetPtr& blur1, const RenderTargetPtr& blur2,
                   float radius1, float radius2) const;

private:
    bool isIdle() const override { return Intensity == 0 || (BlurAmount == 0 && SpreadAmount == 0); }
    void rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) override;
    RenderTargetPtr brightPartsOf(const RenderTargetPtr& source) const;
};

}  // namespace taltrove
