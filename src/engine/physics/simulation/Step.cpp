#include "engine/physics/simulation/Step.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <deque>

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/ContactPatch.h"
#include "engine/physics/simulation/Motion.h"
#include "engine/physics/simulation/World.h"

namespace taltrove::physics {
namespace {

constexpr int substeps = 2;
constexpr int solverRounds = 16;
/// Contacts are foreseen over the way of one substep, within these limits.
constexpr double leastForesight = 0.005, greatestForesight = 0.1;
/// Deeper overlaps are eased apart no faster than this one.
constexpr double deepestOverlap = 0.15;
/// Slower impacts do not bounce.
constexpr double bounceSpeed = 0.7;
/// A point of contact that has moved less than this is still the same one.
constexpr double samePoint = 0.01;
constexpr float timeToFallAsleep = 0.3f;
/// Bounds on the work for one pair of colliders. Only a body as large as a hill, which a file may ask for, meets them.
constexpr size_t mostObstacles = 1024, mostMeetings = 64;
/// Bounds on the work for one step, which the built-in levels stay far below (148 bodies, whose neighbours come to
/// 3,249 as counted here, and 138 meetings in a substep). Beyond them a step leaves the other awake bodies where they
/// are, for the next steps. A body costs as much as a few neighbours. The bound on meetings only keeps memory in check
/// where bodies lie among meshes, which may meet a body many times each.
constexpr int mostNeighboursInStep = 8'192, bodyWeight = 4;
constexpr size_t mostMeetingsInStep = 16'384;

/// Two pieces in contact, for one substep.
struct Meeting {
    const Fixture* own;
    const Fixture* other;
    /// None if the other does not give way.
    Motion* partner;
    Vector velocity;
    btPersistentManifold manifold;

    Body::Pair pair() const { return {own->collider->id(), other->collider->id()}; }
    /// Whether the solver had to hold the two apart.
    bool hasPushed() const {
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            if (manifold.getContactPoint(i).m_appliedImpulse > 0) return true;
        }
        return false;
    }
};

bool contains(const std::vector<Body::Pair>& pairs, const Body::Pair& pair) {
    return std::ranges::find(pairs, pair) != pairs.end();
}

/// The impulse that this point gave in the last substep. Each is handed out once.
double takeSupport(Body& body, const Body::Pair& pair, const Vector& point) {
    for (Body::Support& support : body.supports) {
        if (support.impulse > 0 && support.pair == pair && distance(support.point, point) < samePoint) {
            return std::exchange(support.impulse, 0);
        }
    }
    return 0;
}

btContactSolverInfo solverSettings(double seconds) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_numIterations = solverRounds;
    settings.m_leastSquaresResidualThreshold = 1e-12;
    settings.m_warmstartingFactor = 1;
    settings.m_splitImpulsePenetrationThreshold = 0;  // overlaps are undone without adding speed
    settings.m_splitImpulseTurnErp = 1;
    settings.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_USE_2_FRICTION_DIRECTIONS;
    return settings;
}

class Step {
public:
    explicit Step(float seconds) : seconds(seconds), substep(double{seconds} / substeps) {
        AwakeBodies& awake = world().awakeBodies;
        const std::vector<Body*>& bodies = awake.all();  // where the jammed fall asleep
        for (size_t i = 0; i < bodies.size(); ++i) {
            if (!bodies[i] || admit(*bodies[i]) || !isFull) continue;
            // Those left out go first next time.
            awake.bringForward(i);
            break;
        }
    }

    std::vector<Contact> run() {
        for (int i = 0; i < substeps; ++i) {
            findMeetings();
            solve();
            rememberMeetings();
            for (Motion& motion : motions) motion.advance(substep);
        }
        moveObjects();
        putCalmIslandsToSleep();
        return std::move(contacts);
    }

private:
    /// The list grows while it is walked, so that a pile wakes all at once.
    void findMeetings() {
        meetings.clear();
        for (Motion& motion : motions) motion.isSearched = false;
        for (size_t i = 0; i < motions.size(); ++i) {
            Motion& motion = motions[i];
            for (const Fixture* fixture : motion.body.fixtures) {
                if (fixture->isSolid()) findMeetingsOf(motion, *fixture);
            }
            motion.isSearched = true;
        }
    }

    void findMeetingsOf(Motion& motion, const Fixture& own) {
        const std::optional<Piece> piece = own.geometry.convexPiece();
        if (!piece) return;
        const double foresight = std::min(leastForesight + motion.speed() * substep, greatestForesight);
        const Bounds region = own.bounds.grown(static_cast<float>(foresight));
        for (const Fixture* neighbour : fixturesIn(region)) {
            const Fixture& other = *neighbour;
            if (other.isDebris() && other.body && motion.body.calmTime == 0 && !own.isDebris()) join(*other.body);
            if (!motion.isStoppedBy(other, own)) continue;
            Body* yielding = own.isDebris() == other.isDebris() ? other.body : nullptr;
            if (yielding && yielding->motion && yielding->motion->isSearched) continue;
            obstacles.clear();
            other.collectPieces(region, obstacles);
            const size_t stride = obstacles.size() / mostObstacles + 1;
            const size_t enough = std::min(meetings.size() + mostMeetings, mostMeetingsInStep);
            for (size_t i = 0; i < obstacles.size() && meetings.size() < enough; i += stride) {
                if (const std::optional<ContactPatch> patch = findContactPatch(*piece, obstacles[i], foresight)) {
                    addMeeting(own, other, yielding ? join(*yielding) : nullptr, *patch);
                }
            }
        }
    }

    /// In an order that does not depend on when the search trees were last brought up to date. None if there are
    /// more than a crowd: a body that has moved into one meets nothing until the next step jams it.
    const std::vector<const Fixture*>& fixturesIn(const Bounds& region) {
        neighbours.clear();
        const auto visit = [this](const Fixture& fixture) { neighbours.push_back(&fixture); };
        if (!world().space.searchIn(region, visit, 2 * crowd)) neighbours.clear();
        std::ranges::sort(neighbours, {}, &Fixture::number);
        return neighbours;
    }

    /// Takes a body into the step, unless it is jammed, which puts it to sleep, or the step is full, which leaves it
    /// for a later one.
    Motion* admit(Body& body) {
        if (isFull) return nullptr;
        const int count = world().space.countNeighbours(body, static_cast<float>(greatestForesight), crowd);
        neighbourCount += count + bodyWeight;
        if (count > crowd) {
            body.sleep();
            return nullptr;
        }
        isFull = neighbourCount > mostNeighboursInStep;
        return isFull ? nullptr : &motions.emplace_back(body, seconds);
    }

    /// Wakes a body in the middle of the step. None if it stays where it is, as if it could not move.
    Motion* join(Body& body) {
        if (body.motion) return body.motion;
        Motion* motion = admit(body);
        if (motion || isFull) body.wake();
        return motion;
    }

    void addMeeting(const Fixture& own, const Fixture& other, Motion* partner, const ContactPatch& patch) {
        Motion& motion = *own.body->motion;
        const auto velocityAt = [&](const Vector& point) {
            return motion.velocityAt(point) - (partner ? partner->velocityAt(point) : Vector{0});
        };
        Meeting& meeting =
            meetings.emplace_back(&own, &other, partner, velocityAt(patch.points[0].position),
                                  btPersistentManifold(&motion.state, partner ? &partner->state : &immovable, 0,
                                                       BT_LARGE_FLOAT, BT_LARGE_FLOAT));
        if (partner) motion.linkTo(*partner);

        const double bounciness = std::max(own.collider->bounciness, other.collider->bounciness);
        for (const auto& [position, gap] : std::span(patch.points.data(), patch.count)) {
            const double approach = -dot(velocityAt(position), patch.normal);
            const bool bounces = bounciness > 0 && approach > bounceSpeed && approach * substep > gap;
            btManifoldPoint point;
            point.m_positionWorldOnB = toBullet(position);
            point.m_positionWorldOnA = toBullet(position + patch.normal * gap);
            point.m_normalWorldOnB = toBullet(patch.normal);
            point.m_distance1 = std::max(bounces ? std::min(gap, 0.0) : gap, -deepestOverlap);
            point.m_combinedFriction = std::min(own.collider->friction, other.collider->friction);
            point.m_combinedRollingFriction = point.m_combinedSpinningFriction = 0;
            point.m_combinedRestitution = bounces ? bounciness : 0;
            point.m_appliedImpulse = takeSupport(motion.body, meeting.pair(), position);
            meeting.manifold.addManifoldPoint(point, true);
        }
    }

    void solve() {
        static btSequentialImpulseConstraintSolver solver;  // keeps its buffers, and nothing else, between steps
        std::vector<btCollisionObject*> states;
        for (Motion& motion : motions) {
            motion.applyForces(substep);
            states.push_back(&motion.state);
        }
        std::vector<btPersistentManifold*> manifolds;
        for (Meeting& meeting : meetings) manifolds.push_back(&meeting.manifold);
        solver.solveGroup(states.data(), static_cast<int>(states.size()), manifolds.data(),
                          static_cast<int>(manifolds.size()), nullptr, 0, solverSettings(substep), nullptr, nullptr);
    }

    /// Two colliders touch from their first push until they are no longer near each other.
    void rememberMeetings() {
        for (Motion& motion : motions) {
            motion.isSupported = false;
            motion.body.supports.clear();
            motion.wasTouching.swap(motion.body.touching);
            motion.body.touching.clear();
        }
        for (const Meeting& meeting : meetings) {
            Body& body = *meeting.own->body;
            const Body::Pair pair = meeting.pair();
            for (int i = 0; i < meeting.manifold.getNumContacts(); ++i) {
                const btManifoldPoint& point = meeting.manifold.getContactPoint(i);
                body.supports.push_back({pair, fromBullet(point.m_positionWorldOnB), point.m_appliedImpulse});
            }
            body.motion->isSupported = true;
            if (meeting.partner) meeting.partner->isSupported = true;

            const bool isNew = !contains(body.motion->wasTouching, pair);
            if (contains(body.touching, pair) || (isNew && !meeting.hasPushed())) continue;
            body.touching.push_back(pair);
            if (meeting.partner) meeting.partner->body.touching.emplace_back(pair.second, pair.first);
            if (isNew) report(meeting);
        }
    }

    void report(const Meeting& meeting) {
        const btManifoldPoint& point = meeting.manifold.getContactPoint(0);
        contacts.push_back({Contact::Kind::Collision, meeting.own->collider, meeting.other->collider,
                            fromBullet(point.m_positionWorldOnB), fromBullet(point.m_normalWorldOnB),
                            meeting.velocity});
    }

    /// Parents go first, or they would drag their children away from where those belong.
    void moveObjects() {
        std::vector<std::pair<int, Motion*>> byDepth;
        for (Motion& motion : motions) byDepth.emplace_back(depthOf(motion.body.owner.transform()), &motion);
        std::ranges::stable_sort(byDepth, {}, &std::pair<int, Motion*>::first);
        for (const auto& [depth, motion] : byDepth) motion->finish(seconds);
        world().space.refresh();
    }

    void putCalmIslandsToSleep() {
        for (Motion& motion : motions) {
            if (motion.body.calmTime < timeToFallAsleep) motion.island().isIslandCalm = false;
        }
        for (Motion& motion : motions) {
            if (!motion.island().isIslandCalm) continue;
            motion.body.sleep();
            world().smoothing.release(motion.body.owner.transform());
        }
    }

    float seconds;
    double substep;
    /// Those of the bodies that have asked to come in, as counted then.
    int neighbourCount = 0;
    bool isFull = false;
    btCollisionObject immovable;
    std::deque<Motion> motions;
    std::deque<Meeting> meetings;
    std::vector<const Fixture*> neighbours;
    std::vector<Piece> obstacles;
    std::vector<Contact> contacts;
};

}  // namespace

std::vector<Contact> stepBodies(float seconds) {
    if (seconds <= 0 || world().awakeBodies.all().empty()) return {};
    return Step(seconds).run();
}

}  // namespace taltrove::physics
