/*
 * Builds the crowd of the scene's area when it is first asked for and advances it in frames where
 * time passes.
 */
#include "engine/navigation/NavigationArea.h"

#include "engine/host/Log.h"
#include "engine/navigation/Crowd.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"

namespace taltrove {

std::shared_ptr<navigation::Crowd> NavigationArea::currentCrowd() {
    static Handle<NavigationArea> area;
    if (!area) area = Scenes::findComponent<NavigationArea>();
    if (!area) return nullptr;
    // Marked before the build, so an area with nothing to walk on is surveyed and warned about
    // once, not on every call.
    if (!std::exchange(*area->isSurveyed, true)) {
        if (navigation::WalkMesh mesh = navigation::buildWalkMesh(*area)) {
            area->crowd = std::make_shared<navigation::Crowd>(std::move(mesh));
        } else {
            Log::warning("Nothing in the navigation area of {} can be walked on.", area->name());
        }
    }
    return *area->crowd;
}

void NavigationArea::onFrame() {
    if (*crowd && Clock::delta() > 0) (*crowd)->advance(Clock::delta());
}

}  // namespace taltrove
