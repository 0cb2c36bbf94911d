/*
 * Each late frame hides the arrowhead unless the top view is on and there is a current player,
 * whose position and yaw the marker then copies.
 */
#include "character/PlayerMarker.h"

#include "core/QdGlbOptions.h"
#include "engine/render/MeshRenderer.h"
#include "play/QdAvatarForViewCamera.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"

namespace taltrove {

void PlayerMarker::onLateFrame() {
    if (!arrowhead || !arrowhead->Mrend) return;
    const QdCurPlaeyr* player = QdMenuManager::isMainViewCamAct ? QdGlbOptions::CurPlayer.get() : nullptr;
    arrowhead->Mrend->setEnabled(player != nullptr);
    if (!player) return;
    constexpr float lead = 0.4f;
    transform().setPose(player->transform().position(), fromEuler(0, player->transform().euler().y, 0));
    // A width of 2 at scale 0.5 gives x = -0.5, half the scaled width.
    arrowhead->transform().setLocalPosition({-arrowhead->width * arrowhead->curScale.x / 2, 0, lead});
}

}  // namespace taltrove
