/*
 * Peoples the plaza with floating lanterns and gives them ground to move on. Navigation area,
 * routes and light probes are laid out first, then one `AgentMaker` fills three groups: nine
 * walkers and two rings of six that stay in place. A walking agent is a fixed one with a
 * navigating child and a home pad added. The groups go back to the caller, and the film's hub
 * later receives them to show one cast or another.
 */
#include "content/kit/Shapes.h"
#include "content/kit/Sound.h"
#include "content/showcase/Showcase.h"
#include "content/showcase/plaza/CameraEffects.h"
#include "content/showcase/plaza/Plaza.h"
#include "content/showcase/plaza/Surfaces.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/LightProbes.h"
#include "showcase/agents/AgentProperties.h"
#include "showcase/agents/AgentTween.h"
#include "showcase/agents/Guardian.h"
#include "showcase/agents/WayPoint.h"
#include "showcase/keys/Markers.h"
#include "showcase/probes/LightProbesTetrahedralGrid.h"

namespace taltrove::content::plaza {
namespace {

using namespace kit;

// An agent's root stays on the ground. Its model, glow and collider are each raised by
// `floatHeight`, so they have to change together.
constexpr float floatHeight = 0.85f, bodyRadius = 0.3f;

/// A floating lantern like a spinning top: a glowing globe between an enamelled cap and cup. About its middle.
Model agentModel() {
    const Model cap = lathe({{0.29f, 0.09f}, {0.33f, 0.1f}, {0.24f, 0.26f}, {0.05f, 0.35f}, {0, 0.5f}}, 10, 50);
    const Model cup = lathe({{0, -0.62f}, {0.08f, -0.38f}, {0.25f, -0.24f}, {0.33f, -0.1f}, {0.29f, -0.09f}}, 10, 50);
    const Model ring = torus(0.44f, 0.022f, 12, 3) + box({0.03f, 0.2f, 0.16f}).at(0, 0, 0.36f).around(3);
    // The globe is 0.22 high and so reaches 0.11 up and down, a little past the edges of cap and
    // cup at 0.09 and -0.09. That leaves no gap to look through.
    return (cap + cup).paint(probeLitEnamel(), Color::hex(0xc4ccd0)) +
           ring.paint(probeLitEnamel(), Color::hex(0xc89838)) +
           (cylinder(0.28f, 0.22f, 10) + sphere(0.05f, 5).at(0, 0.52f, 0)).paint(glowing(), Color::grey(0.22f));
}

Model homePad() {
    return (lathe({{0.55f, 0}, {0.5f, 0.04f}, {0, 0.04f}}, 12).paint(limestone) +
            cylinder(0.3f, 0.1f, 12).paint(paints::brass));
}

/// The parts that all agents share, made once.
class AgentMaker {
public:
    /// One that stays where it is.
    AgentProperties& addFixed(SceneObject& group, Vec3 home) const {
        // The root marks the place and carries the tag and the properties. All that is seen or
        // heard hangs on the body below it.
        SceneObject& root = group.addChild("Agent", home);
        root.tag = tags::agent;
        SceneObject& body = showing(root.addChild("Body"), model);
        // Motion blur picks its movers by this layer.
        body.setLayer(moverLayer);
        body.add<ProbeLit>();
        Light& light = body.addChild("Glow", axis::up * floatHeight).add<Light>();
        light.range = 3;
        light.intensity = 0.8f;
        light.bounce = 0.1f;

        AgentProperties& agent = root.add<AgentProperties>();
        agent.colorRand = Gradient{{0, Color::hex(0xff5a30)}, {0.5f, Color::hex(0xffb030)}, {1, Color::hex(0xff50a0)}};
        agent.sound = body.add<AudioSource>();
        agent.sound->clip = song;
        agent.sound->loop = true;
        agent.sound->nearDistance = 2;
        agent.sound->farDistance = 18;
        agent.soundPitch = {0.7f, 1.3f};
        return agent;
    }

    void addWalking(SceneObject& group, Vec3 home) const {
        AgentProperties& agent = addFixed(group, home);
        agent.activeZone = between(0.48f, 0.75f);
        agent.speedMinMax = {2.8f, 4.2f};
        agent.randomSizeMinMax = {0.75f, 1.15f};
        // The sound's object is the body that `addFixed` made, so the tween lands there and not on
        // the root.
        agent.sound->object().add<AgentTween>();

        SceneObject& walker = agent.object().addChild("Walker");
        // Starts switched off, so the agent stays at home until something enables it.
        walker.add<NavigationAgent>().setEnabled(false);
        walker.add<SphereCollider>().setRadius(bodyRadius).setCenter(axis::up * floatHeight);
        walker.add<RigidBody>();
        // The pad is an object of its own and no child of the agent, so it stays behind when the
        // agent leaves. It keeps a reference to the agent that belongs to it.
        showing(SceneObject::create("Home", home), pad).add<InstanceHere>().instanceGo = agent.object();
    }

private:
    Model model = agentModel().at(0, floatHeight, 0), pad = homePad();
    // In the loop of 2 seconds the tones make 660 and 990 whole periods, so its end meets its
    // beginning without a jump. They are a fifth apart, as 495 is 1.5 times 330.
    std::shared_ptr<AudioClip> song = soundLoop(
        "AgentSong", 2, [] { return Sound::tone(2.3f, 330).mix(Sound::tone(2.3f, 495).tremolo(6, 0.8f), 0.5f); },
        0.18f);
};

// A group is either walking and visible or fixed and not visible, so one flag sets both fields.
// `startsLit` matters for telling the two rings apart.
SceneObject& addGroup(std::string name, bool isFixed, bool startsLit) {
    SceneObject& group = SceneObject::create(std::move(name));
    GuardianStatic& guardians = group.add<GuardianStatic>();
    guardians.visible = !isFixed;
    guardians.guardianStatic = isFixed;
    guardians.guardianDefaultEnabled = startsLit;
    return group;
}

/// They live in a row before the north wing, the three guardians in the middle.
SceneObject& addWalkers(const AgentMaker& maker) {
    SceneObject& group = addGroup("WalkingGuardians", false, false);
    SceneObject& guardians = group.addChild("Guardians");
    guardians.add<Guardian>();
    // Nine places, 1.8 apart, from -7.2 to 7.2. Those at -1.8, 0 and 1.8 go below the object with
    // the `Guardian`, the other six directly into the group. The film's last shot starts by
    // looking at the middle of this row, so the two places belong together.
    for (int i = -4; i <= 4; ++i) maker.addWalking(std::abs(i) <= 1 ? guardians : group, {1.8f * float(i), 0, 13.6f});
    return group;
}

SceneObject& addRingOfGuardians(const AgentMaker& maker, std::string name, bool isLit) {
    constexpr int count = 6;
    SceneObject& group = addGroup(std::move(name), true, isLit);
    group.add<Guardian>();
    // The half step puts the first at a bearing of 30 degrees and the others 60 apart. Both rings
    // use the same places, so the film can swap dark for lit without anyone seeming to move.
    for (int i = 0; i < count; ++i) maker.addFixed(group, atBearing((float(i) + 0.5f) * 360 / count, 5.5f));
    return group;
}

// Waypoints are made in the order of travel, from bearing 0 on. `sense` is 1 or -1 and turns the
// loop round: the second of 5 is at 72 degrees, the second of 6 with -1 at -60.
SceneObject& addRoute(SceneObject& routes, float radius, int points, float sense) {
    SceneObject& route = routes.addChild("Route");
    for (int i = 0; i < points; ++i)
        route.addChild("WayPoint", atBearing(sense * 360 * float(i) / float(points), radius)).add<WayPoint>();
    return route;
}

/// Two loops round the fountain that run against each other, with a fork from each to the other.
void addRoutes() {
    SceneObject& routes = SceneObject::create("Routes", {-2.5f, 0, -2.5f});
    routes.add<Comment>().comment = "Off centre, because agents aim up to 5 m north-east of a waypoint.";
    routes.add<WayPoints>();
    const std::vector<WayPoint*> inner = addRoute(routes, 6, 5, 1).getAllBelow<WayPoint>();
    const std::vector<WayPoint*> outer = addRoute(routes, 11.5f, 6, -1).getAllBelow<WayPoint>();
    // The indices count in the order in which `addRoute` made the points. From bearing 0 the inner
    // loop goes on to 72 degrees or out to -60, and from -180 the outer one goes on to -240 or in
    // to 144. Either way the agent takes up the direction of the loop it joins.
    inner[0]->connectedWayPoints = {inner[1], outer[1]};
    outer[3]->connectedWayPoints = {outer[4], inner[2]};
    // These two have their links set by hand, so they don't look for a next point themselves.
    inner[0]->autoFindNextWayPoint = outer[3]->autoFindNextWayPoint = false;
}

void addProbeGrid(std::string name, float innerRadius, float radius) {
    SceneObject& object = SceneObject::create(std::move(name), {0, 0.4f, 0});
    object.add<LightProbeGroup>();
    LightProbesTetrahedralGrid& grid = object.add<LightProbesTetrahedralGrid>();
    grid.m_Side = 2.6f;
    grid.m_InnerRadius = innerRadius;
    grid.m_Radius = radius;
    grid.m_Levels = 2;
    // Comes last, as it works from the settings above.
    grid.Generate();
}

}  // namespace

Guardians addGuardians() {
    NavigationArea& area = SceneObject::create("Navigation").add<NavigationArea>();
    area.region = {{-halfWidth, -1, -halfWidth}, {halfWidth, 4, halfWidth}};
    // Low enough for the kerbs of fountain and planters to be obstacles, while the flat home pads
    // can be walked over.
    area.stepHeight = 0.2f;
    addRoutes();
    addProbeGrid("FountainProbes", 0, fountainRadius + 1);
    // Starts 1 m outside the edge of the first grid, so the two don't overlap.
    addProbeGrid("CourtProbes", fountainRadius + 2, halfWidth - 1);

    const AgentMaker maker;
    // The order has to match the fields of `Guardians`: walking, lit, dark.
    return {addWalkers(maker), addRingOfGuardians(maker, "LitGuardians", true),
            addRingOfGuardians(maker, "DarkGuardians", false)};
}

}  // namespace taltrove::content::plaza
