/*
 * Builds a small flat mesh for the player's marker at the start, then rescales it each frame,
 * either by the top camera's height or to a fixed size for the mini-map.
 */
#include "play/QdAvatarForViewCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "play/QdMenuManager.h"

namespace taltrove {

void QdAvatarForViewCamera::onStart() {
    Mrend = get<MeshRenderer>();
    if (!Mrend) return;
    const auto arrowhead = std::make_shared<Mesh>();
    // The last two points coincide, so the second triangle has no area and only one arrowhead
    // shows.
    arrowhead->positions = {{0, 0, 0}, {width, 0, 0}, {width / 2, 0, height}, {width / 2, 0, height}};
    arrowhead->normals.assign(4, axis::back);
    arrowhead->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    arrowhead->indices = {0, 2, 1, 2, 3, 1};
    Mrend->setMesh(arrowhead);
}

void QdAvatarForViewCamera::onFrame() {
    constexpr float heightAtFullSize = 15;
    const Camera* topView = QdMenuManager::isMainViewCamAct ? QdMenuManager::MainViewCam.get() : nullptr;
    const float cameraHeight = topView ? topView->transform().position().y - transform().position().y : 0;
    // A top camera 30 above the marker gives a scale of 2, one 15 above a scale of 1.
    curScale = Vec3{topView ? cameraHeight / heightAtFullSize : miniMapScale};
    transform().setLocalScale(curScale);
}

}  // namespace taltrove
