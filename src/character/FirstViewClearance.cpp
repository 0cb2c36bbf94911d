#include "character/FirstViewClearance.h"

#include "character/vok_zel_CharecterType.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "play/QdMenuManager.h"

namespace taltrove {

void FirstViewClearance::onLateFrame() {
    const bool isLookedThrough = view && view->isInFirstView() && !QdMenuManager::isMainViewCamAct;
    for (const Handle<Renderer>& renderer : inTheWay)
        if (renderer) renderer->showsOnlyShadow = isLookedThrough;
    gatherForeground(isLookedThrough);
    if (isLookedThrough && view->firstTypeCameraPivot) keepOutOfWalls(*view->firstTypeCameraPivot);
}

/// Anew in every frame, for devices come and go.
void FirstViewClearance::gatherForeground(bool isLookedThrough) {
    for (const Handle<Renderer>& renderer : std::exchange(foreground, {}))
        if (renderer) renderer->isInForeground = false;
    if (!isLookedThrough) return;
    for (Renderer* renderer : object().getAllBelow<Renderer>()) {
        renderer->isInForeground = true;
        foreground.emplace_back(renderer);
    }
}

/// A bowed head leans out of the body's capsule, and would look through a wall that the character stands at.
void FirstViewClearance::keepOutOfWalls(Transform& pivot) const {
    constexpr float roomForNearPlane = 0.09f;
    pivot.setLocalPosition(Vec3{0});
    const Vec3 eye = pivot.position();
    const Vec3 overFeet{transform().position().x, eye.y, transform().position().z};
    const Ray lean{overFeet, normalized(eye - overFeet)};
    if (const auto wall = Physics::castSphere(lean, roomForNearPlane, distance(overFeet, eye), {.ignoring = &object()}))
        pivot.setPosition(lean.at(wall->distance));
}

}  // namespace taltrove
