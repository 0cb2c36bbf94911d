#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace taltrove {

namespace navigation {
class Walker;
}

/// Walks its object over the scene's `NavigationArea`, around obstacles and other agents. Fields may change at any
/// time. While it is disabled the object is free, and the agent forgets its path.
class NavigationAgent : public Component {
public:
    enum class Avoidance { Low, High };

    float speed = 3.5f;
    float acceleration = 8;
    /// Degrees a second at which the object turns to face its way; 0 leaves its rotation alone.
    float turnSpeed = 240;
    float radius = 0.4f;
    float height = 1.5f;
    float stoppingDistance = 0;
    /// How carefully it looks for a way around others.
    Avoidance avoidance = Avoidance::High;
    /// 0..99; the higher, the more it keeps out of the way of others.
    int avoidancePriority = 50;

    /// False, and no change, if the agent or the destination is far off the mesh, or the agent is disabled.
    /// Of a destination that is cut off, it goes as near as it can.
    bool setDestination(Vec3 destination);
    /// Puts the object there without walking, and forgets the path.
    void warp(Vec3 position);

    bool isPathPending() const;
    /// False again once it has arrived.
    bool hasPath() const;
    /// Along its path; 0 without one.
    float remainingDistance() const;
    Vec3 velocity() const;

private:
    void onFrame() override;
    void onDisable() override;

    /// Steps onto the mesh where the object is, unless it is on it already.
    navigation::Walker* placedWalker();

    Transient<std::shared_ptr<navigation::Walker>> walker;
};

}  // namespace taltrove
