#pragma once

#include "showcase/effects/PostEffect.h"

namespace taltrove {

/// Fits bright light into what a display can show, as film does: highlights roll off and pale towards white.
class ToneMapper : public PostEffect {
public:
    float exposure = 1;     // multiplies the picture first: 0 is black, 30 all but white
    float shoulder = 0.7f;  // the brightness up to which nothing is compressed
    float contrast = 0;     // 0 to 1: deepens shadows and lifts the upper middle tones
    float saturation = 1;

    bool CheckResources() override { return adopt(shader, material); }
    bool leavesDisplayRange() const override { return true; }

private:
    void rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) override;

    ShaderPtr shader = Shader::load("showcase/effects/shaders/ToneMapper.glsl");
    MaterialPtr material;
};

}  // namespace taltrove
