#pragma once

#include <memory>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace taltrove {

namespace navigation {
class Crowd;
}

/// Where a scene's agents can walk: on its fixed colliders, as they are when the first agent needs them.
/// A scene has one. It moves all agents, early in the frame.
class NavigationArea : public Component {
public:
    static constexpr int order = stepOrder::first;

    /// In the world. Making the mesh takes time in proportion to its area.
    Bounds region = Bounds::around(Vec3{0}, {80, 20, 80});
    /// The way is kept this far from walls, and needs this much headroom.
    float agentRadius = 0.4f;
    float agentHeight = 1.5f;
    float stepHeight = 0.4f;
    float slopeAngle = 45;
    /// The finest detail that the mesh follows.
    float cellSize = 0.2f;

private:
    friend class NavigationAgent;

    /// Of the scene's area; none without one, or if nothing in it can be walked on.
    static std::shared_ptr<navigation::Crowd> currentCrowd();

    void onFrame() override;

    Transient<std::shared_ptr<navigation::Crowd>> crowd;
    Transient<bool> isSurveyed;
};

}  // namespace taltrove
