#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Component.h"

namespace taltrove {

/// Bursts objects into fragments cut from their own meshes. A scene has one, or nothing in it can burst.
class Fracture : public Component {
public:
    /// For each object; one with very many triangles gives fewer.
    int fragmentCount = 12;
    /// Metres per second, away from the object's middle.
    float burstSpeed = 3;
    /// Seconds until the fragments have shrunk away.
    float fragmentLifetime = 5;
    /// Beyond this many, the oldest fragments go early.
    int fragmentLimit = 150;

    /// The scene's instance, or none.
    static Fracture* instance();

    /// Replaces the object and all below it by flying fragments, which also take on its velocity and `push`. The
    /// object is switched off at once and destroyed at the end of the frame. Returns the fragments.
    std::vector<Handle<SceneObject>> explode(SceneObject& target, Vec3 push = Vec3{0});

private:
    void onEnable() override;
    void onFrame() override;

    struct Fragment {
        Handle<SceneObject> object;
        double expiry = 0;
    };

    std::vector<Fragment> fragments;  // oldest first
    Random random;
};

}  // namespace taltrove
