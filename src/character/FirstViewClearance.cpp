#include "character/FirstViewClearance.h"

#include "character/vok_zel_CharecterType.h"
#include "engine/render/Renderer.h"
#include "play/QdMenuManager.h"

namespace taltrove {

void FirstViewClearance::onLateFrame() {
    const bool isLookedThrough = view && view->isInFirstView() && !QdMenuManager::isMainViewCamAct;
    for (const Handle<Renderer>& renderer : inTheWay)
        if (renderer) renderer->showsOnlyShadow = isLookedThrough;

    // Gathered anew, for devices come and go.
    for (const Handle<Renderer>& renderer : std::exchange(foreground, {}))
        if (renderer) renderer->isInForeground = false;
    if (!isLookedThrough) return;
    for (Renderer* renderer : object().getAllBelow<Renderer>()) {
        renderer->isInForeground = true;
        foreground.emplace_back(renderer);
    }
}

}  // namespace taltrove
