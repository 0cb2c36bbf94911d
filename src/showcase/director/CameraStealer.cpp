/*
 * Hangs the camera from this holder or back from its earlier parent; both ways go through
 * cameraToMoveTo, which finds the camera and answers null when there is nothing to move.
 */
#include "showcase/director/CameraStealer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "showcase/Diagnostics.h"

namespace taltrove {

namespace {

void mount(Transform& camera, Transform* holder) {
    camera.setParent(holder);
    camera.setLocalPose(Vec3{0}, noRotation);
}

}  // namespace

void CameraStealer::Setup() {
    if (!targetCamera) targetCamera = Camera::main();
    if (targetCamera) return;
    if (const SceneObject* tagged = Scenes::findWithTag("MainCamera")) targetCamera = tagged->get<Camera>();
}

Transform* CameraStealer::cameraToMoveTo(const Transform* holder) {
    if (!isEnabled()) return nullptr;
    Setup();
    // Null for a camera already on the holder lets Steal run in each frame without replacing
    // oldTransform by the holder itself.
    return targetCamera && targetCamera->transform().parent() != holder ? &targetCamera->transform() : nullptr;
}

void CameraStealer::Steal() {
    Transform* camera = cameraToMoveTo(&transform());
    if (!camera) return;
    oldTransform = camera->parent();
    logIf(debug, "cameraStealer Stealing!");
    mount(*camera, &transform());
}

void CameraStealer::PutBack() {
    Transform* camera = cameraToMoveTo(oldTransform.get());
    if (!camera) return;
    logIf(debug, "cameraStealer Putting Back");
    // The camera lands on the old parent's origin, not at an offset it had there before.
    mount(*camera, oldTransform.get());
}

void CameraStealer::onEnable() {
    if (stealRunTime) Steal();
}

void CopySceneView::onStart() {
    transform().setRotation(noRotation);
    transform().setLocalPosition(Vec3{0});
}

}  // namespace taltrove
