/*
 * Trails the navigation agent below the parent with a smoothed motion, and does nothing if there
 * is none.
 */
#include "showcase/agents/AgentTween.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Clock.h"

namespace taltrove {

void AgentTween::onStart() {
    const NavigationAgent* agent = object().parent() ? object().parent()->getBelow<NavigationAgent>() : nullptr;
    target = agent ? &agent->object() : nullptr;
}

void AgentTween::onFrame() {
    constexpr float restingDistance = 0.01f;
    if (!target) return;
    const Vec3 here = transform().position(), there = target->transform().position();
    if (distance(here, there) > restingDistance) {
        // At speed 8, a frame of 0.02 seconds closes 0.16 of the gap that is left.
        transform().setPosition(blend(here, there, speed * Clock::delta()));
        sleeping = false;
    } else if (!std::exchange(sleeping, true)) {
        // Snaps once on coming to rest; later frames skip it until the gap opens again.
        transform().setPosition(there);
    }
}

}  // namespace taltrove
