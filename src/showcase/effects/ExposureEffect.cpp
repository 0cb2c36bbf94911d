/*
 * Hands the exposure to the shader and draws the picture through its first pass.
 */
#include "showcase/effects/ExposureEffect.h"

#include "engine/render/RenderTarget.h"

namespace taltrove {

void ExposureEffect::rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) {
    inputs().set("_Exposure", exposure);
    drawPass(0, source, destination);
}

}  // namespace taltrove
