/*
 * Moves an object along with its place in the crowd, which it takes on first need and gives up
 * when disabled or warped. Each frame passes the current fields to the crowd, stops the agent if
 * it has arrived, then copies the crowd's position to the object and turns it to face its motion.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

/// An agent slows down without end as it nears its goal, so this near counts as there.
constexpr float arrivalDistance = 0.1f;
/// Any slower, its heading is noise.
constexpr float leastSpeedToTurn = 0.2f;

}  // namespace

bool NavigationAgent::setDestination(Vec3 destination) {
    return isFinite(destination) && placedWalker() && (*walker)->headFor(destination);
}

void NavigationAgent::warp(Vec3 position) {
    // Leaving the crowd first matters: a kept place would pull the object back on the next frame.
    walker = nullptr;
    transform().setPosition(position);
}

bool NavigationAgent::isPathPending() const {
    return *walker && (*walker)->isPathPending();
}

bool NavigationAgent::hasPath() const {
    return *walker && (*walker)->hasPath();
}

float NavigationAgent::remainingDistance() const {
    return *walker ? (*walker)->remainingDistance() : 0;
}

Vec3 NavigationAgent::velocity() const {
    return *walker ? (*walker)->velocity() : Vec3{0};
}

void NavigationAgent::onFrame() {
    navigation::Walker* placed = placedWalker();
    if (!placed) return;
    placed->takeSettings(*this);
    // hasPath comes first because the remaining distance is also 0 without a path; halt then drops
    // the target, so hasPath turns false.
    if (hasPath() && remainingDistance() <= std::max(stoppingDistance, arrivalDistance)) placed->halt();

    transform().setPosition(placed->position());
    const Vec3 heading = projectOnPlane(velocity(), axis::up);
    if (turnSpeed > 0 && length(heading) > leastSpeedToTurn) {
        transform().setRotation(turnTowards(transform().rotation(), facing(heading), turnSpeed * Clock::delta()));
    }
}

void NavigationAgent::onDisable() {
    walker = nullptr;
}

navigation::Walker* NavigationAgent::placedWalker() {
    // A join that fails leaves walker empty, so it is tried again on the next call.
    if (!*walker && isRunning()) {
        walker = navigation::Walker::join(NavigationArea::currentCrowd(), *this, transform().position());
    }
    return walker->get();
}

}  // namespace taltrove
