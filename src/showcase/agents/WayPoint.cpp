/*
 * Links waypoints into routes and collects those that agents may choose from.
 */
#include "showcase/agents/WayPoint.h"

#include "engine/scene/Scenes.h"
#include "showcase/Switching.h"

namespace taltrove {

void WayPoint::onEnable() {
    if (!autoFindNextWayPoint && !connectedWayPoints.empty()) return;
    connectedWayPoints.clear();
    const Transform* route = transform().parent();
    if (!route) return;
    // The last sibling wraps round to the first, which closes the loop; a waypoint without
    // siblings links to itself.
    const Transform* next = transform().nextSibling() ? transform().nextSibling() : route->firstChild();
    if (WayPoint* point = next->object().get<WayPoint>()) connectedWayPoints.emplace_back(point);
}

void WayPoints::onEnable() {
    if (wayPoints.empty()) wayPoints = handlesOf(Scenes::findComponents<WayPoint>());
}

}  // namespace taltrove
