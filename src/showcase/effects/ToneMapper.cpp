#include "showcase/effects/ToneMapper.h"

#include "engine/render/RenderTarget.h"

namespace taltrove {

void ToneMapper::rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) {
    constexpr float highestShoulder = 0.99f;  // leaves room to roll off in
    inputs().set("_Curve", Vec4(exposure, std::clamp(shoulder, 0.f, highestShoulder), contrast, saturation));
    drawPass(0, source, destination);
}

}  // namespace taltrove
