#pragma once

#include "showcase/effects/PostEffect.h"

namespace taltrove {

/// Bends the picture like a wide-angle lens, or takes such a bend out.
class LensDistort : public PostEffect {
public:
    enum class Mode { Distort, Undistort };

    Mode tweakMode = Mode::Distort;
    float Amount = 0;  // 1 to 100, for a lens of 1.6 to 160 degrees
    float CenterX = 0.5f;
    float CenterY = 0.5f;
    float AmountX = 1;
    float AmountY = 1;
    float ChromaticAberration = 0;
    float Scale = 1;  // above 1 it zooms in, which hides the empty corners
    bool OverSampling = false;
    ShaderPtr LensDistortShader = Shader::load("showcase/effects/shaders/LensDistort.glsl");
    MaterialPtr LensDistortMaterial;

    bool CheckResources() override { return adopt(LensDistortShader, LensDistortMaterial); }

private:
    bool isIdle() const override { return Amount == 0 && Scale == 1 && ChromaticAberration == 0; }
    void rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) override;
};

}  // namespace taltrove
