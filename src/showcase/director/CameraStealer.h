#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

class Camera;

/// A holder for the camera, which takes exactly the holder's pose. Disabled, it neither takes nor returns it.
class CameraStealer : public Component {
public:
    bool stealRunTime = false;  ///< Takes the camera whenever it is enabled.
    bool debug = false;
    Handle<Camera> targetCamera;  ///< By default, the main one.
    Handle<Transform> oldTransform;

    void Setup();
    void Steal();
    /// To where it last took it from.
    void PutBack();

private:
    void onEnable() override;

    /// The camera, unless it hangs from `holder` already or must not be moved.
    Transform* cameraToMoveTo(const Transform* holder);
};

/// Starts its object at its parent's origin, looking along the world's z axis.
class CopySceneView : public Component {
    void onStart() override;
};

}  // namespace taltrove
