/*
 * Decides where an agent walks and what it does once it is home. While it is active, each arrival
 * leads to `GetNewDestination`, which picks open ground, a first waypoint or a linked one.
 * Afterwards `GetBackToStart` sends it home, and `WaitingForFamily` hovers there until enough
 * others are back. The agents see each other through the shared `allAgents` and their `waiting`
 * and `inDeepSleep` flags.
 */
#include "showcase/agents/AgentProperties.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "showcase/Diagnostics.h"
#include "showcase/agents/WayPoint.h"

namespace taltrove {

namespace {

/// On the level, with both coordinates between the two bounds.
Vec3 scatter(float from, float to) {
    // With two positive bounds, as around waypoints, the offset always points towards positive x
    // and z. The zero for y keeps the waypoint's height.
    const float x = Random::shared().range(from, to);
    return {x, 0, Random::shared().range(from, to)};
}

/// In these hours nobody waits for anyone.
bool isDaytime(float time) {
    return time >= 0.01f && time <= 0.3f;
}

}  // namespace

// A disabled agent or a pending path never counts as arrived. With a path, the agent must also
// have almost stopped: a squared speed of 0.05 is about 0.22.
bool AgentProperties::hasArrived() const {
    constexpr float restingSquaredSpeed = 0.05f;
    return agent && agent->isEnabled() && !agent->isPathPending() &&
           agent->remainingDistance() <= agent->stoppingDistance &&
           (!agent->hasPath() || lengthSquared(agent->velocity()) <= restingSquaredSpeed);
}

void AgentProperties::GetNewDestination() {
    if (!agent || !agent->isEnabled()) return;
    // The check for an empty list also protects the random pick in `headForFirstPoint`.
    if (freeSpirit || !wayPoints || wayPoints->wayPoints.empty()) {
        logIf(debugLogness, "I have no idea where I am going!");
        agent->setDestination(scatter(-wanderDistance, wanderDistance));
    } else if (randomWaypoint || !currentWaypoint || currentWaypoint->connectedWayPoints.empty()) {
        headForFirstPoint();
    } else {
        headForNextPoint();
    }
}

/// Tries ever nearer to the waypoint, until a place can be walked to.
void AgentProperties::headForFirstPoint() {
    constexpr int attempts = 31;
    logIf(debugLogness, "new first point");
    currentWaypoint = Random::shared().pick(wayPoints->wayPoints);
    if (!currentWaypoint) return;
    Vec2 spread{0.5f, 4};
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        // The division accumulates: the bound is 4, then 2, 0.67 and 0.17, so it shrinks much
        // faster than 4 / attempt.
        spread.y /= float(attempt);
        if (agent->setDestination(currentWaypoint->transform().position() + scatter(spread.x, spread.y))) return;
    }
}

void AgentProperties::headForNextPoint() {
    constexpr Vec2 spread{0.1f, 5};
    const std::vector<Handle<WayPoint>>& choices = currentWaypoint->connectedWayPoints;
    // The caller has ruled out an empty list. Three links give an index from 0 to 2.
    const int index = Random::shared().integer(0, int(choices.size()));
    logIf(debugLogness, "new point:{}:{}", choices.size(), index);
    currentWaypoint = choices[index];
    // If the link is dead, `currentWaypoint` is now null, and the next call starts over with a
    // first point.
    if (currentWaypoint) agent->setDestination(currentWaypoint->transform().position() + scatter(spread.x, spread.y));
}

void AgentProperties::GetBackToStart() {
    logIf(debugLogness, "Eeep Hide!");
    if (!agent || !agent->isEnabled()) return;
    agent->setDestination(startLocation);
    agent->avoidance = NavigationAgent::Avoidance::Low;
    agent->avoidancePriority = 1;
    agent->radius = 0.1f;
    // A speed of 7 becomes 14 on the way home; `WakeUp` sets the plain values again.
    agent->speed = speed * 2;
    agent->acceleration = acceleration * 3;
}

/// `WakeUp` and `InstantSleep` end it.
Routine AgentProperties::WaitingForFamily() {
    constexpr float bobHeight = 0.3f, bobSeconds = 0.4f, secondsToSleep = 1;
    // Needs no null check, since `hasArrived` has just required an agent. Disabled, it no longer
    // steers while the routine places the walker by hand.
    agent->setEnabled(false);
    waiting = true;
    const Vec3 hover = guardian ? startLocation : startLocation + axis::up;
    placeWalker(hover);
    while (!activePeriod && !isDaytime(time)) {
        placeWalker(hover + axis::up * Random::shared().range(0, bobHeight));
        if (isFamilyReady()) break;
        co_await waitSeconds(bobSeconds);
    }
    logIf(debugLogness, "Left while loop: time: {} activePeriod: {}", time, logText(activePeriod));
    if (activePeriod) {
        logIf(debugLogness, "Leave me alone!");
        co_return;  // the next frame's step wakes it
    }
    logIf(debugLogness, "Time to go");
    // `waiting` stays true during this second, so the others still count this agent as home. If
    // its active period begins meanwhile, `WakeUp` stops the routine before it reaches
    // `DeepSleep`.
    co_await waitSeconds(secondsToSleep);
    placeWalker(startLocation);
    DeepSleep();
}

bool AgentProperties::isFamilyReady() const {
    constexpr int toleratedStragglers = 4;
    const auto stillOut = std::ranges::count_if(allAgents, [](const Handle<AgentProperties>& member) {
        return member && !member->guardianStatic && !member->waiting && !member->inDeepSleep;
    });
    logIf(debugLogness && stillOut <= toleratedStragglers, "Most are ready now: {}", stillOut);
    // The caller is already `waiting` and doesn't count itself. Among five agents the first one
    // home can leave at once; among ten, it needs five others back.
    return stillOut <= toleratedStragglers;
}

void AgentProperties::placeWalker(Vec3 position) {
    if (agent) agent->transform().setPosition(position);
}

}  // namespace taltrove
