#include "engine/physics/Collider.h"
#include "engine/physics/geometry/Separation.h"
#include "engine/physics/simulation/Casts.h"
#include "engine/physics/simulation/World.h"

namespace taltrove {

using namespace physics;

namespace {

/// The gap that a sliding capsule keeps.
constexpr double clearance = 0.003;
/// Ground this near counts as stood on.
constexpr double footing = 0.02;
constexpr double negligible = 1e-6;
/// How often one part of a move may be deflected.
constexpr int mostDeflections = 5;

Vector level(const Vector& v) {
    return {v.x, 0, v.z};
}

struct Obstacle {
    Piece piece;
    const Fixture* fixture;
};

/// One attempt at a move. It is copied to try another way.
class Walk {
public:
    Walk(const Piece& capsule, const std::vector<Obstacle>& obstacles, const SlideLimits& limits)
        : capsule(capsule),
          obstacles(&obstacles),
          stepHeight(limits.stepHeight),
          leastUprightness(std::cos(radians(std::clamp<double>(limits.slopeAngle, 0, 85))) - negligible) {}

    void perform(const Vector& displacement) {
        const std::optional<FixtureHit> ground = cast(-upwards * footing);
        const bool walks = displacement.y <= 0 && ground && canStandOn(*ground);
        if (displacement.y > 0) rise(displacement.y);

        const Walk before = *this;
        goAcross(level(displacement));
        if (walks && blocked.sides) preferStep(before, level(displacement));

        if (displacement.y < 0) sink(-displacement.y);
        if (walks && !blocked.below) land(stepHeight + footing + length(level(displacement)) * steepestGradient());
    }

    /// Pushes the capsule out of whatever it is in, the deepest first.
    void breakFree() {
        constexpr int mostPushes = 8;
        for (int push = 0; push < mostPushes; ++push) {
            Separation deepest{-negligible};
            for (const Obstacle& obstacle : *obstacles) {
                if (!obstacle.piece.isGround && !obstacle.piece.bounds().overlaps(capsule.bounds())) continue;
                std::optional<Separation> found = separation(capsule, obstacle.piece);
                if (found && obstacle.piece.isGround) *found = {found->gap / std::max(found->normal.y, 0.1), upwards};
                if (found && found->gap < deepest.gap) deepest = *found;
            }
            if (deepest.gap >= -negligible) return;
            capsule.origin += deepest.normal * (clearance - deepest.gap);
        }
    }

    Piece capsule;
    BlockedSides blocked;
    std::vector<Slide::Touch> touches;

private:
    double steepestGradient() const { return std::tan(std::acos(leastUprightness)); }
    double footHeight() const { return capsule.farthest(-upwards).y - capsule.radius; }

    std::optional<FixtureHit> cast(const Vector& motion) const {
        double reach = length(motion);
        if (reach < negligible) return std::nullopt;
        const Vector direction = motion / reach;
        std::optional<FixtureHit> nearest;
        for (const Obstacle& obstacle : *obstacles) {
            const std::optional<SurfaceHit> hit = sweep(capsule, direction, reach, obstacle.piece, clearance);
            // Of two things met at once, the flatter is the one to stand on.
            if (!hit || (nearest && hit->distance == reach && hit->normal.y <= nearest->normal.y)) continue;
            nearest = {*hit, obstacle.fixture};
            reach = hit->distance;
        }
        return nearest;
    }

    /// Goes as far as it can, and leaves in `motion` what is left of it.
    std::optional<FixtureHit> go(Vector& motion) {
        const std::optional<FixtureHit> hit = cast(motion);
        const Vector made = hit ? normalize(motion) * hit->distance : motion;
        capsule.origin += made;
        motion -= made;
        const auto isSame = [&](const Slide::Touch& touch) { return touch.collider.get() == hit->fixture->collider; };
        if (hit && std::ranges::none_of(touches, isSame))
            touches.push_back({hit->fixture->collider, hit->point, hit->normal});
        return hit;
    }

    /// On the rim of a step the contact is steep, but the tread just beyond it is not.
    bool canStandOn(const FixtureHit& hit) const {
        constexpr double beyond = 0.01, above = 0.05;
        if (hit.normal.y >= leastUprightness) return true;
        if (hit.normal.y <= 0 || hit.point.y - footHeight() > stepHeight + footing) return false;
        const Beam down{hit.point - normalize(level(hit.normal)) * beyond + upwards * above, -upwards};
        const std::optional<SurfaceHit> tread = hit.fixture->geometry.castRay(down, 2 * above);
        return tread && tread->normal.y >= leastUprightness;
    }

    void rise(double height) {
        Vector motion = upwards * height;
        for (int i = 0; i < mostDeflections; ++i) {
            const std::optional<FixtureHit> hit = go(motion);
            if (!hit) return;
            if (-hit->normal.y >= leastUprightness) break;
            blocked.sides = true;
            motion -= hit->normal * dot(motion, hit->normal);
        }
        blocked.above = true;
    }

    /// Goes up gentle slopes at full pace, and along anything steeper as along an upright wall.
    void goAcross(const Vector& wanted) {
        Vector motion = wanted, lastWall{0};
        for (int i = 0; i < mostDeflections; ++i) {
            const std::optional<FixtureHit> hit = go(motion);
            if (!hit) return;
            if (hit->normal.y >= leastUprightness) {
                motion.y = -dot(level(motion), hit->normal) / hit->normal.y;
                continue;
            }
            blocked.sides = true;
            if (length(level(hit->normal)) < negligible) return;
            const Vector wall = normalize(level(hit->normal));
            motion = level(motion) - wall * dot(level(motion), wall);
            const bool isCornered = dot(motion, wanted) <= 0 || dot(motion, lastWall) < -negligible;
            if (isCornered) return;
            lastWall = wall;
        }
    }

    /// Tries the same way up, across and down again, and takes it if it leads farther.
    void preferStep(const Walk& before, const Vector& wanted) {
        Walk stepped = before;
        Vector lift = upwards * (stepHeight + clearance);
        stepped.go(lift);
        const double lifted = stepped.capsule.origin.y - before.capsule.origin.y;
        stepped.goAcross(wanted);
        const std::optional<FixtureHit> tread = stepped.land(lifted + footing);
        if (!tread || tread->point.y - before.footHeight() > stepHeight + clearance) return;
        if (dot(stepped.capsule.origin - capsule.origin, normalize(wanted)) > negligible) *this = stepped;
    }

    /// Stops on what it can stand on, and slips down the rest.
    void sink(double depth) {
        Vector motion = -upwards * depth, lastSlope{0};
        for (int i = 0; i < mostDeflections; ++i) {
            const std::optional<FixtureHit> hit = go(motion);
            if (!hit) return;
            if (canStandOn(*hit)) break;
            blocked.sides = true;
            motion -= hit->normal * dot(motion, hit->normal);
            if (dot(motion, lastSlope) < -negligible) {
                const Vector gully = cross(hit->normal, lastSlope);
                const bool isWedged = length(gully) < negligible || length(level(normalize(gully))) >= leastUprightness;
                if (isWedged) break;
                motion = gully * (dot(motion, gully) / dot(gully, gully));
            }
            lastSlope = hit->normal;
        }
        blocked.below = true;
    }

    /// Goes down only if there is something to stand on within `depth`.
    std::optional<FixtureHit> land(double depth) {
        Walk landed = *this;
        Vector motion = -upwards * depth;
        const std::optional<FixtureHit> hit = landed.go(motion);
        if (!hit || !landed.canStandOn(*hit)) return std::nullopt;
        *this = landed;
        blocked.below = true;
        return hit;
    }

    const std::vector<Obstacle>* obstacles;
    double stepHeight;
    double leastUprightness;  // of a surface's normal, for standing on it
};

std::vector<Obstacle> obstaclesIn(const Bounds& region, const SceneObject& walker) {
    const QueryFilter filter{world().laws.partners[walker.layer() & (layers::count - 1)], &walker};
    std::vector<Obstacle> obstacles;
    std::vector<Piece> pieces;
    const auto visit = [&](const Fixture& fixture) {
        if (fixture.isDebris() || fixture.layer == layers::bullets || !fixture.passes(filter)) return;
        pieces.clear();
        fixture.collectPieces(region, pieces);
        for (const Piece& piece : pieces) obstacles.push_back({piece, &fixture});
    };
    world().space.searchIn(region, visit, mostMet);
    return obstacles;
}

}  // namespace

Slide CapsuleCollider::slide(Vec3 displacement, const SlideLimits& limits) const {
    const std::optional<Piece> start = geometry().convexPiece();
    if (!start || !isFinite(displacement)) return {transform().position()};
    world().space.refresh();

    std::vector<Obstacle> obstacles = obstaclesIn(start->bounds(), object());
    Walk walk(*start, obstacles, limits);
    walk.breakFree();

    // Slopes, steps and deflections may take it this far in any direction.
    const float leeway = 2 * length(displacement) + limits.stepHeight + static_cast<float>(2 * footing);
    obstacles = obstaclesIn(walk.capsule.bounds().grown(leeway), object());
    walk.perform(displacement);
    return {Vector{transform().position()} + (walk.capsule.origin - start->origin), walk.blocked,
            std::move(walk.touches)};
}

}  // namespace taltrove
