#pragma once

#include "engine/math/Curve.h"
#include "showcase/daytime/ObjectProperties.h"

namespace taltrove {

class AudioSource;
class Light;
class NavigationAgent;
class Renderer;
class RigidBody;
class WayPoint;
class WayPoints;

/// A glowing wanderer. It lights up and roams during its active period, then runs home, waits there for most of the
/// others, and goes dark. It finds its parts on and below its object, and stays asleep until it is made `Visible`.
class AgentProperties : public ObjectProperties {
public:
    static constexpr float wanderDistance = 50;  ///< From the world's origin, for those who follow no route.

    Handle<AudioSource> sound;
    Vec2 soundPitch{1, 1};
    bool guardianStatic = false;          ///< Never moves.
    bool guardianDefaultEnabled = false;  ///< Starts lit.
    bool guardian = false;                ///< Has no random traits, and hovers no higher than its home.
    bool freeSpirit = false;              ///< Ignores the waypoints.
    bool randomWaypoint = false;          ///< Ignores their links.
    bool forceAwake = false;
    float speed = 8, acceleration = 6;
    Vec2 speedMinMax{6, 8};
    Vec2 randomSizeMinMax{0.2f, 1.2f};
    std::optional<Gradient> activeZone;  ///< Active at the times at which its red is above 0.9.
    Color color;                         ///< Counts when there is no `colorRand`.
    std::optional<Gradient> colorRand;
    Gradient colorFreeSpritRand{{0, colors::blue}, {1, {0.1f, 0.1f, 1}}};
    Gradient colorWandererRand{{0, colors::green}, {1, {0.1f, 1, 0.1f}}};

    // Its state, for others to read.
    Vec3 startLocation{0};
    bool activePeriod = false;
    bool waiting = false;
    bool inDeepSleep = false;

    void Setup() override;
    void Run() override;
    void validate() override;
    /// Hidden, it is at home and asleep.
    void Visible(bool visible);
    void ColorOverride(Color c);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override { InstantSleep(); }

    void WakeUp();
    void DeepSleep();
    void InstantSleep();
    void PickRandomColorsOnce();
    void ColorLight(Color colorin);
    void Sound(float val);
    void pitchBySpeed();

    bool hasArrived() const;
    void GetNewDestination();
    void headForFirstPoint();
    void headForNextPoint();
    void GetBackToStart();
    Routine WaitingForFamily();
    bool isFamilyReady() const;
    void placeWalker(Vec3 position);

    static inline Handle<WayPoints> wayPoints;
    static inline std::vector<Handle<AgentProperties>> allAgents;

    Handle<NavigationAgent> agent;
    Handle<RigidBody> rigigBody;
    Handle<Renderer> myRenderer;
    std::vector<Handle<Light>> lights;
    Handle<WayPoint> currentWaypoint;
    Transient<RoutineId> homeWait;
    Color currentColor, colorWanderer, colorFreeSpirit;
    float soundPitchRandom = 1;
    bool visibleAndActive = false;
    bool randomPicked = false;
    bool colorOveridden = false;
    bool _wasActive = false;
};

}  // namespace taltrove
