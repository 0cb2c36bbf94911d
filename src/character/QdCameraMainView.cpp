/*
 * Moves the top-view camera by pans and zoom steps while its height follows the ground below. Both
 * run setCurY first, which updates curY from a fresh ground probe, and then place the camera at
 * that height. The static entry points reach the instance through me1, set on waking.
 */
#include "character/QdCameraMainView.h"

#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "engine/physics/Physics.h"
#include "engine/terrain/Terrain.h"
#include "play/QdMenuManager.h"

namespace taltrove {

QdCameraMainView* QdCameraMainView::inUse() {
    return QdMenuManager::isMainViewCamAct ? me1.get() : nullptr;
}

void QdCameraMainView::onZoomButton(float zoomVal) {
    QdEditorGUI::isGUIButtonPress = true;
    QdMenuManager::PlayPressButton();
    if (me1) me1->Zoom(zoomVal);
}

void QdCameraMainView::onWake() {
    me1 = this;
    curY = transform().position().y;
    trrainY = groundHeight();
}

float QdCameraMainView::groundHeight() const {
    constexpr float reach = 2000;
    const Vec3 position = transform().position();
    if (const auto hit = Physics::castRay({position, axis::down}, reach)) return hit->point.y;
    // A long pan can end inside a mountain, from where no ray meets its surface.
    return Terrain::active() ? Terrain::active()->heightAt(position) : 0;
}

void QdCameraMainView::setCurY(float addVal) {
    const float ground = groundHeight();
    // Ground rising from 10 to 15 lifts a curY of 30 to 35, so trrainY must still hold the old
    // ground here.
    curY = std::min(std::max(curY + ground - trrainY + addVal, ground + MinY), MaxY);
    trrainY = ground;
}

void QdCameraMainView::Zoom(float zoomVal) {
    setCurY(QdGlbOptions::CameraViewStepZoom * zoomVal);
    const Vec3 position = transform().position();
    transform().setPosition({position.x, curY, position.z});
}

void QdCameraMainView::pan(Vec3 direction) {
    constexpr float referenceHeight = 100;
    setCurY(0);
    const Vec3 from = transform().position();
    const Vec3 to = from + direction * (QdGlbOptions::CameraViewStepMove * from.y / referenceHeight);
    // The limits are tested on the axis of travel alone, so being outside along z does not block a
    // move along x.
    const bool isRefused = direction.x != 0 ? to.x < MinX || to.x > MaxX : to.z < MinZ || to.z > MaxZ;
    if (!isRefused) transform().setPosition({to.x, curY, to.z});
}

}  // namespace taltrove
