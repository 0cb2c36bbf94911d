#pragma once

#include <string>
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace taltrove {

/// Starts its object in its parent's pose.
class ResetLocalTransforms : public Component {
    void onStart() override { transform().setLocalPose(Vec3{0}, noRotation); }
};

/// Marks a group of objects that were made from one pattern.
class ResetTemplates : public Component {};

/// Marks a place as that of an object.
class InstanceHere : public Component {
public:
    Handle<SceneObject> instanceGo;
};

/// A note for whoever inspects the scene.
class Comment : public Component {
public:
    std::string comment;
};

/// Lets the pointer drag the widget on its object, which meanwhile hangs from `canvas`.
class SetTreeBehaviour : public Component, public PointerListener {
public:
    Handle<Transform> canvas;

    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    Handle<Transform> old;
    bool isDragged = false;
};

}  // namespace taltrove
