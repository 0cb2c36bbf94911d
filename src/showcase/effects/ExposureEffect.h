/*
 * Declares a post effect with a single setting, whose shader is adopted together with its material
 * in CheckResources.
 */
#pragma once

#include "showcase/effects/PostEffect.h"

namespace taltrove {

/// Multiplies the picture's brightness.
class ExposureEffect : public PostEffect {
public:
    ShaderPtr exposureShader = Shader::load("showcase/effects/shaders/Exposure.glsl");
    // 1 leaves the brightness unchanged and 2 doubles it.
    float exposure = 1;

    bool CheckResources() override { return adopt(exposureShader, m_ExposureMaterial); }

private:
    void rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) override;

    MaterialPtr m_ExposureMaterial;
};

}  // namespace taltrove
