#pragma once

#include "engine/render/Assets.h"
#include "engine/scene/Component.h"

namespace taltrove {

class Camera;

/// Reworks the picture of the camera on its object. Enabled effects run in the order in which they were added. Their
/// camera draws in half floats, where bright light exceeds 1.
class ImageEffect : public Component {
public:
    /// Runs before the camera looks at the scene. It may render other cameras.
    virtual void prepare(Camera&) {}
    /// Must fill `destination`, with `Graphics::blit`. Any shader can read the scene's depth as `uCameraDepth`, and the
    /// camera's projection as `uCameraProjection`.
    virtual void apply(const RenderTargetPtr& source, const RenderTargetPtr& destination) = 0;
    /// Whether no light in its result exceeds 1, so that the effects after it can work in bytes, which is faster.
    virtual bool leavesDisplayRange() const { return false; }
};

}  // namespace taltrove
