#include "play/QdBillboard.h"

#include "engine/render/Camera.h"

namespace taltrove {

void QdBillboard::onStart() {
    mainCamera2 = Camera::main();
}

void QdBillboard::onPhysicsStep() {
    if (mainCamera2) transform().setRotation(mainCamera2->transform().rotation() * facing(axis::down, axis::back));
}

}  // namespace taltrove
