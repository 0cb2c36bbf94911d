#pragma once

#include <DetourCrowd.h>

#include <optional>

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/WalkMesh.h"

namespace taltrove::navigation {

/// The agents on one mesh, steering around each other.
class Crowd {
public:
    explicit Crowd(WalkMesh mesh);

    void advance(float seconds) { crowd->update(seconds, nullptr); }

private:
    friend class Walker;

    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 position{0};
    };

    /// The nearest place on the mesh, if there is one close by.
    std::optional<Spot> spotNear(Vec3 point) const;

    WalkMesh mesh;
    Owned<dtCrowd> crowd{dtAllocCrowd(), dtFreeCrowd};
};

/// An agent's place in a crowd.
class Walker {
public:
    /// None if the point is off the mesh, or the crowd is full.
    static std::shared_ptr<Walker> join(const std::shared_ptr<Crowd>& crowd, const NavigationAgent& agent, Vec3 point);

    Walker(std::shared_ptr<Crowd> crowd, int number) : home(std::move(crowd)), number(number) {}
    Walker(const Walker&) = delete;
    ~Walker() { detour().removeAgent(number); }

    void takeSettings(const NavigationAgent& agent);
    bool headFor(Vec3 destination);
    void halt() { detour().resetMoveTarget(number); }

    bool isPathPending() const;
    bool hasPath() const { return state().targetState == DT_CROWDAGENT_TARGET_VALID; }
    float remainingDistance() const;
    /// On the ground, which the polygons only roughly follow.
    Vec3 position() const;
    Vec3 velocity() const;

private:
    dtCrowd& detour() const { return *home->crowd; }
    const dtCrowdAgent& state() const { return *detour().getAgent(number); }

    std::shared_ptr<Crowd> home;
    int number;
};

}  // namespace taltrove::navigation
