#pragma once

#include <vector>
#include "engine/scene/Component.h"

namespace taltrove {

/// A node of the agents' routes. Left to itself, a row of siblings makes a loop.
class WayPoint : public Component {
public:
    std::vector<Handle<WayPoint>> connectedWayPoints;
    bool autoFindNextWayPoint = true;  ///< Off, links that were made by hand stay.

private:
    void onEnable() override;
};

/// The waypoints that agents choose from; by default, all of the scene.
class WayPoints : public Component {
public:
    std::vector<Handle<WayPoint>> wayPoints;

private:
    void onEnable() override;
};

}  // namespace taltrove
