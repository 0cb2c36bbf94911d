#pragma once

#include "showcase/effects/PostEffect.h"

namespace taltrove {

/// Has polished surfaces mirror what is in the picture, by following rays through the scene's depth. A surface tells
/// how much it mirrors by what its alpha lacks of 1 (see `Polished.glsl`), so this must be the camera's first effect.
class ScreenSpaceReflection : public PostEffect {
public:
    float intensity = 1;
    float reach = 30;        // metres that a ray is followed
    float thickness = 0.6f;  // metres that things are taken to extend behind their visible side

    bool CheckResources() override { return adopt(shader, material); }

private:
    bool isIdle() const override;
    void rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) override;

    ShaderPtr shader = Shader::load("showcase/effects/shaders/ScreenSpaceReflection.glsl");
    MaterialPtr material;
};

}  // namespace taltrove
