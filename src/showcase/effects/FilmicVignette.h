#pragma once

#include "showcase/effects/PostEffect.h"

namespace taltrove {

/// Darkens, greys and blurs the picture towards its edges.
class FilmicVignette : public PostEffect {
public:
    float Radius = 0.5f;  // of the untouched centre; 1 reaches the middle of each edge
    float Spread = 0.5f;  // the width of the transition beyond it
    float Darken = 0;
    float Desaturate = 0;
    float Blur = 0;
    ShaderPtr FilmicVignetteShader = Shader::load("showcase/effects/shaders/Vignette.glsl");
    MaterialPtr FilmicVignetteMaterial;

    bool CheckResources() override { return adopt(FilmicVignetteShader, FilmicVignetteMaterial); }

private:
    bool isIdle() const override { return Darken == 0 && Blur == 0 && Desaturate == 0; }
    void rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) override;
    /// Up and then across, at half of `fullSize`.
    RenderTargetPtr blurred(const RenderTargetPtr& picture, IVec2 fullSize) const;
};

}  // namespace taltrove
