/*
 * Copies the camera's rotation at every physics step, with a fixed turn added. The camera is
 * chosen once, at the start, with the main one as fallback.
 */
#include "play/QdBillboard.h"

#include "engine/render/Camera.h"
#include "sky/QdSkyProject.h"

namespace taltrove {

void QdBillboard::onStart() {
    mainCamera2 = QdSkyProject::billboardCamera ? QdSkyProject::billboardCamera.get() : Camera::main();
}

void QdBillboard::onPhysicsStep() {
    if (mainCamera2) transform().setRotation(mainCamera2->transform().rotation() * facing(axis::down, axis::back));
}

}  // namespace taltrove
