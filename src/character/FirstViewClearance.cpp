#include "character/FirstViewClearance.h"

#include "character/vok_zel_CharecterType.h"
#include "engine/render/Renderer.h"
#include "play/QdMenuManager.h"

namespace taltrove {

void FirstViewClearance::onLateFrame() {
    const bool isLookedThrough = view && view->isInFirstView() && !QdMenuManager::isMainViewCamAct;
    for (const Handle<Renderer>& renderer : inTheWay)
        if (renderer) renderer->showsOnlyShadow = isLookedThrough;
}

}  // namespace taltrove
