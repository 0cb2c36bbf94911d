/*
 * Traces the reflections at half the picture's width and height, then combines them with the
 * picture at full size.
 */
#include "showcase/effects/ScreenSpaceReflection.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"

namespace taltrove {
namespace {

enum Pass { trace, combine };

}  // namespace

bool ScreenSpaceReflection::isIdle() const {
    const Camera* camera = get<Camera>();
    return intensity <= 0 || !camera || camera->isOrthographic;
}

void ScreenSpaceReflection::rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) {
    // A thickness of 0 arrives in the shader as 0.000001, so that it can be divided by.
    inputs().set("_Rays", Vec3(reach, awayFromZero(thickness), intensity));
    inputs().set("_Mirrored", drawPass(trace, source, source->size() / 2));
    drawPass(combine, source, destination);
}

}  // namespace taltrove
