/*
 * Runs the life of one agent: waking, colour, sound and sleep. `Run` turns the time of day into
 * `activePeriod`, and `onFrame` compares that with `_wasActive` to decide whether to wake, choose
 * a destination, run home or start the wait there. Light, emission and volume all go through
 * `ColorLight`, so black also means silence. `Visible` has to come before `Setup`, which lights
 * the agent only if it is already visible.
 */
#include "showcase/agents/AgentProperties.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"
#include "showcase/Diagnostics.h"
#include "showcase/Emission.h"
#include "showcase/Switching.h"
#include "showcase/agents/WayPoint.h"

namespace taltrove {

namespace {

constexpr float activeThreshold = 0.9f;
constexpr float freeSpiritChance = 0.2f, randomWaypointChance = 0.1f;
constexpr float emissionGain = 7.8f;

float within(Vec2 range) {
    return Random::shared().range(range.x, range.y);
}

Color anyOf(const Gradient& gradient) {
    return gradient.at(Random::shared().value());
}

}  // namespace

void AgentProperties::onWake() {
    agent = object().getBelow<NavigationAgent>();
    lights = handlesOf(object().getAllBelow<Light>(Search::IncludeInactive));
    myRenderer = object().getBelow<Renderer>();
    rigigBody = object().getBelow<RigidBody>();
    wayPoints = Scenes::findComponent<WayPoints>();
    // The list is static: each agent that wakes replaces it for all of them with those found at
    // that moment.
    allAgents = handlesOf(Scenes::findComponents<AgentProperties>());
    startLocation = transform().position();
    ObjectProperties::onWake();
}

void AgentProperties::onStart() {
    // `guardian` must be set by now. With `|=`, a trait that was switched on beforehand stays, and
    // the draw can only add one.
    if (!guardian) {
        freeSpirit |= Random::shared().chance(freeSpiritChance);
        randomWaypoint |= Random::shared().chance(randomWaypointChance);
        transform().setLocalScale(Vec3{within(randomSizeMinMax)});
    }
    if (sound && guardianStatic) sound->setEnabled(false);
    speed = within(speedMinMax);
    soundPitchRandom = within(soundPitch);
    waiting = false;
    currentWaypoint = nullptr;
}

void AgentProperties::Setup() {
    logIf(debugLogness, "Setup: guardianDefaultEnabled: {}", logText(guardianDefaultEnabled));
    PickRandomColorsOnce();
    // `DeepSleep` clears `_wasActive`, so the `onFrame` below still wakes a visible, moving agent
    // at once if its active period is running.
    guardianDefaultEnabled&& visibleAndActive ? WakeUp() : DeepSleep();
    onFrame();
}

void AgentProperties::Run() {
    logIf(debugLogness && forceAwake && !activePeriod, "forceAwake");
    // With neither `forceAwake` nor a zone, `activePeriod` keeps its value. The outer test also
    // guarantees that `activeZone` holds a gradient whenever it is read here.
    if (forceAwake || activeZone) activePeriod = forceAwake || activeZone->at(time).r > activeThreshold;
}

void AgentProperties::validate() {
    logIf(debugLogness, "ValidateAgent");
    onWake();
    if (guardianDefaultEnabled && visibleAndActive) ColorLight(color);
    if (object().isActive()) ObjectProperties::validate();
}

void AgentProperties::onFrame() {
    if (!visibleAndActive || guardianStatic) return;
    pitchBySpeed();
    // Measured before `WakeUp` can enable the navigation agent, so one that wakes with it disabled
    // gets its first destination a frame later.
    const bool isThere = hasArrived();
    const bool wasActive = std::exchange(_wasActive, activePeriod);
    if (activePeriod) {
        logIf(debugLogness && !wasActive, "I Awaken!");
        if (!wasActive) WakeUp();
        if (isThere) GetNewDestination();
    } else if (wasActive) {
        logIf(debugLogness, "Hiding Time!");
        GetBackToStart();
    } else if (isThere) {
        logIf(debugLogness, "I have returned! guardian:{}", logText(guardian));
        // Once the routine has disabled the navigation agent, `hasArrived` is false, which keeps
        // later frames from starting a second wait.
        homeWait = start(WaitingForFamily());
    }
}

void AgentProperties::Visible(bool visible) {
    visibleAndActive = visible;
    if (!visible) InstantSleep();
    if (!myRenderer) myRenderer = object().getBelow<Renderer>();
    if (myRenderer) myRenderer->setEnabled(visible);
    switchAll(lights, visible);
}

void AgentProperties::WakeUp() {
    constexpr int lowestPriority = 60, priorityEnd = 99;
    constexpr float roamingRadius = 0.4f;
    logIf(debugLogness, "I think therefore I am");
    // A wait that went on would move the agent back over its home and put it to sleep again.
    stop(std::exchange(*homeWait, 0));
    // An agent with both traits ends up in the free spirit's colour, because that line comes last.
    if (randomWaypoint) currentColor = colorWanderer;
    if (freeSpirit) currentColor = colorFreeSpirit;
    ColorLight(currentColor);
    inDeepSleep = waiting = false;
    if (guardianStatic) return;

    if (rigigBody) rigigBody->setUseGravity(true).setKinematic(true).setDetectCollisions(true);
    if (!agent) return;
    agent->setEnabled(true);
    agent->speed = speed;
    agent->acceleration = acceleration;
    agent->avoidance = NavigationAgent::Avoidance::High;
    // The end is exclusive, as the index draw in `headForNextPoint` also relies on, so this gives
    // 60 to 98; `GetBackToStart` sets 1.
    agent->avoidancePriority = Random::shared().integer(lowestPriority, priorityEnd);
    agent->radius = roamingRadius;
}

void AgentProperties::DeepSleep() {
    logIf(debugLogness, "DeepSleep");
    ColorLight(colors::black);
    inDeepSleep = true;
    // Makes the next frame within an active period count as a fresh start, which calls `WakeUp`.
    _wasActive = false;
    if (rigigBody) rigigBody->setUseGravity(false).setDetectCollisions(false).setKinematic(false);
}

void AgentProperties::InstantSleep() {
    stop(std::exchange(*homeWait, 0));
    transform().setPosition(startLocation);
    if (agent) {
        agent->setEnabled(false);
        // The navigation agent may sit on an object below this one, so it has to be brought home
        // separately.
        agent->warp(startLocation);
    }
    DeepSleep();
}

void AgentProperties::PickRandomColorsOnce() {
    // `Setup` can run many times; after the first, the drawn colours and any later override are
    // left as they are here.
    if (std::exchange(randomPicked, true)) return;
    logIf(debugLogness, "PickRandomColorsOnce");
    currentColor = colorRand && !colorOveridden ? anyOf(*colorRand) : color;
    colorFreeSpirit = anyOf(colorFreeSpritRand);
    colorWanderer = anyOf(colorWandererRand);
}

void AgentProperties::ColorOverride(Color c) {
    currentColor = c;
    colorOveridden = true;
    logIf(debugLogness, "ColorOverride: {} - guardianDefaultEnabled: {}", logText(c), logText(guardianDefaultEnabled));
    if (visibleAndActive) ColorLight(currentColor);
}

void AgentProperties::ColorLight(Color colorin) {
    logIf(debugLogness, "Coloring: {}", logText(colorin));
    if (lights.empty()) lights = handlesOf(object().getAllBelow<Light>(Search::IncludeInactive));
    if (lights.empty()) Log::warning("No Lights Founds");
    for (const Handle<Light>& light : lights)
        if (light) light->color = colorin;
    if (!myRenderer) myRenderer = object().getBelow<Renderer>();
    if (myRenderer) setEmission(*myRenderer, colorin * emissionGain);
    // The mean of the channels becomes the volume: (0.1, 0.1, 1) gives 0.4, and black gives
    // exactly 0, which `Sound` takes as the signal to stop.
    Sound((colorin.r + colorin.g + colorin.b) / 3);
}

void AgentProperties::Sound(float val) {
    if (!sound) return;
    sound->volume = val;
    sound->pitch = soundPitchRandom;
    if (val == 0) {
        sound->stop();
    } else if (sound->isRunning()) {
        sound->play();
    }
}

void AgentProperties::pitchBySpeed() {
    constexpr float squaredSpeedOfUnitPitch = 12, lowestPitch = 0.1f, headroom = 0.5f;
    if (!sound || !rigigBody || !agent) return;
    const float pitch = lengthSquared(agent->velocity()) / squaredSpeedOfUnitPitch;
    logIf(debugLogness, "rigidbody.velocity.magnitude:{}", pitch);
    // The square of the speed counts: speed 3 gives 9 / 12 = 0.75, while speed 6 gives 3 and is
    // cut to 1.5 if `soundPitchRandom` is 1. The floor is applied last, so a resting agent hums at
    // 0.1.
    sound->pitch = std::max(std::min(pitch, soundPitchRandom + headroom), lowestPitch);
}

}  // namespace taltrove
