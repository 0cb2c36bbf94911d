/*
 * Wraps Detour's crowd: a Crowd sets up the simulation on its mesh, and each Walker is one agent
 * slot in it, addressed by number. Points pass through spotNear, which snaps them to a polygon,
 * before an agent joins or gets a target. A path asked for is pending until the crowd has advanced
 * far enough to find it. A Walker shares ownership of its crowd, so its slot can still be given
 * back when it goes.
 */
#include "engine/navigation/Crowd.h"

#include <glm/gtc/type_ptr.hpp>

namespace taltrove::navigation {
namespace {

constexpr int mostAgents = 256;
constexpr float greatestRadius = 1;
/// How far from the mesh a point may lie.
const Vec3 snapReach{3, 4, 3};

/// How many velocities an agent tries out, for each `NavigationAgent::Avoidance`.
struct Sampling {
    unsigned char directions, rings, depth;
};
// Indexed by the value of Avoidance and handed to Detour under the same index, so the order must
// match the enum. Low tries about 5 x 2 x 1 = 10 velocities, High about 7 x 3 x 3 = 63.
constexpr Sampling samplings[] = {{5, 2, 1}, {7, 3, 3}};

dtCrowdAgentParams settingsOf(const NavigationAgent& agent) {
    // Priority 0 gives a separation weight of 0, 50 about 1.01, and 99 or more gives 2.
    constexpr float lowestPriority = 99, greatestShyness = 2;
    return {.radius = agent.radius,
            .height = agent.height,
            .maxAcceleration = agent.acceleration,
            .maxSpeed = agent.speed,
            .collisionQueryRange = agent.radius * 8,
            .pathOptimizationRange = agent.radius * 30,
            .separationWeight = greatestShyness * clamp01(agent.avoidancePriority / lowestPriority),
            .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                           DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO,
            .obstacleAvoidanceType = static_cast<unsigned char>(agent.avoidance)};
}

}  // namespace

Crowd::Crowd(WalkMesh walkMesh) : mesh(std::move(walkMesh)) {
    crowd->init(mostAgents, greatestRadius, mesh.get());
    for (int i = 0; i < std::ssize(samplings); ++i) {
        // Starts from the values that init filled in, so that only the sampling changes.
        dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(i);
        avoidance.adaptiveDivs = samplings[i].directions;
        avoidance.adaptiveRings = samplings[i].rings;
        avoidance.adaptiveDepth = samplings[i].depth;
        crowd->setObstacleAvoidanceParams(i, &avoidance);
    }
}

std::optional<Crowd::Spot> Crowd::spotNear(Vec3 point) const {
    Spot spot;
    // Detour leaves the polygon at 0, its null reference, if nothing lies within reach.
    crowd->getNavMeshQuery()->findNearestPoly(&point.x, &snapReach.x, crowd->getFilter(0), &spot.polygon,
                                              &spot.position.x);
    return spot.polygon ? std::optional(spot) : std::nullopt;
}

std::shared_ptr<Walker> Walker::join(const std::shared_ptr<Crowd>& crowd, const NavigationAgent& agent, Vec3 point) {
    const std::optional<Crowd::Spot> spot = crowd ? crowd->spotNear(point) : std::nullopt;
    const dtCrowdAgentParams settings = settingsOf(agent);
    const int number = spot ? crowd->crowd->addAgent(&spot->position.x, &settings) : -1;
    return number >= 0 ? std::make_shared<Walker>(crowd, number) : nullptr;
}

void Walker::takeSettings(const NavigationAgent& agent) {
    const dtCrowdAgentParams settings = settingsOf(agent);
    detour().updateAgentParameters(number, &settings);
}

// Only queues the request; the search runs in later updates. If no spot is near, the target set
// before stays.
bool Walker::headFor(Vec3 destination) {
    const std::optional<Crowd::Spot> spot = home->spotNear(destination);
    return spot && detour().requestMoveTarget(number, spot->polygon, &spot->position.x);
}

bool Walker::isPathPending() const {
    const int target = state().targetState;
    return target == DT_CROWDAGENT_TARGET_REQUESTING || target == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           target == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float Walker::remainingDistance() const {
    // Without a valid path this is 0 as well, so ask hasPath before taking 0 for arrival.
    if (!hasPath()) return 0;
    constexpr int mostCorners = 64;
    const dtPathCorridor& way = state().corridor;
    std::array<Vec3, mostCorners> corners;
    int count = 0;
    detour().getNavMeshQuery()->findStraightPath(way.getPos(), way.getTarget(), way.getPath(), way.getPathCount(),
                                                 &corners[0].x, nullptr, nullptr, &count, mostCorners);
    float total = 0;
    // Height is left out: a leg of (3, 1, 4) counts as 5.
    for (int i = 1; i < count; ++i) total += length(projectOnPlane(corners[i] - corners[i - 1], axis::up));
    return total;
}

Vec3 Walker::position() const {
    // Detour's position rides on the coarse polygons; the detail mesh gives the finer height, and
    // if that lookup fails the coarse one stays.
    Vec3 point = glm::make_vec3(state().npos);
    detour().getNavMeshQuery()->getPolyHeight(state().corridor.getFirstPoly(), state().npos, &point.y);
    return point;
}

Vec3 Walker::velocity() const {
    return glm::make_vec3(state().vel);
}

}  // namespace taltrove::navigation
