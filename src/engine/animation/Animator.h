#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/scene/Component.h"

namespace taltrove {

/// A component beside an Animator that derives from this moves the object in the animator's stead.
class RootMotionReceiver {
public:
    /// In each frame with root motion. The displacement is in world space.
    virtual void onRootMotion(Vec3 displacement, float seconds) = 0;

protected:
    ~RootMotionReceiver() = default;
};

/// Poses the objects below it by layers of state machines, which game logic steers through named parameters.
class Animator : public Component, public AnimatorParameters {
public:
    std::shared_ptr<const AnimatorGraph> graph;  ///< Set before the first frame.
    float speed = 1;
    bool hasRootMotion = false;  ///< The clips' root velocity moves the object.

    /// The present state of a layer; empty before the first frame.
    std::string_view stateName(size_t layer = 0) const;

private:
    struct Target {
        Handle<Transform> transform;
        LocalPose rest;
    };

    void onAnimate() override;
    void bind();
    void poseTargets();
    void moveRoot(Vec3 localDisplacement, float seconds);

    std::vector<Target> targets;
    Transient<std::vector<LayerPlayer>> layers;
    std::vector<LocalPose> poses;
};

}  // namespace taltrove
