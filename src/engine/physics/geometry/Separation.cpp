/*
 * Measures how far apart two convex pieces are, treating each as a core rounded by a radius: cores
 * are compared first, and both radii are then taken off the gap. A ground triangle with the
 * piece's lowest corner beneath it is measured by its plane; other pairs go through a search for
 * the nearest points, and only cores that touch go on to the plane or to Bullet's penetration
 * solver. The sweep repeats this measurement as it moves the piece forward. Normals point from the
 * other piece to the own throughout.
 */
#include "engine/physics/geometry/Separation.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/geometry/BulletMath.h"

namespace taltrove::physics {
namespace {

/// Cores any nearer give no reliable normal.
constexpr double touching = 1e-7;

/// Shows Bullet the unrounded core of a piece, measured from a point nearby.
class Core final : public btConvexInternalShape {
public:
    // Both cores of a pair must be given the same viewpoint, as they are compared under identity
    // transforms. The custom type makes Bullet call the virtual support function below instead of
    // one for its built-in shapes.
    Core(const Piece& piece, const Vector& viewpoint) : piece(piece.moved(-viewpoint)) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return toBullet(piece.farthest(fromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* corners,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) corners[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    Piece piece;
};

/// Along a given normal, between the pieces' outermost corners.
Separation measureAlong(const Vector& normal, const Piece& own, const Piece& other) {
    // With heights along the normal: own corner at 5, other's at 2, radii 1 and 0.5 give a core
    // gap of 3, a gap of 1.5 and a point at 2.5.
    const Vector deepest = own.farthest(-normal);
    const double coreGap = dot(deepest - other.farthest(normal), normal);
    return {coreGap - own.radius - other.radius, normal, deepest - normal * (coreGap - other.radius)};
}

Separation measureFromGround(const Piece& own, const Piece& ground, bool isOnGround) {
    Separation result = measureAlong(ground.basis[2], own, ground);
    result.isOnOther = isOnGround;
    return result;
}

bool isBeneath(const Vector& point, const Piece& ground) {
    const Vector& corner = ground.origin;
    // Beneath means straight down in the world, however the triangle slopes.
    return castRayAtTriangle({point, upwards}, corner, corner + ground.basis[1], corner + ground.basis[0]).has_value();
}

Separation between(const Piece& own, const Piece& other, double coreGap, const Vector& normal, const Vector& onCore) {
    return {coreGap - own.radius - other.radius, normal, onCore + normal * other.radius};
}

/// The GJK search for the nearest points of two cores; none if they touch. Bullet's ready-made one gives up on meeting
/// a corner for the second time, which can be far from the answer.
std::optional<Separation> measureApart(const Piece& own, const Piece& other, Vector normal) {
    constexpr int mostRounds = 48;
    constexpr double precision = 1e-9;
    constexpr double zoom = 1000;  // Bullet takes a small simplex for a flat one

    btVoronoiSimplexSolver simplex;
    simplex.reset();
    const Vector viewpoint = own.center();
    double gap = std::numeric_limits<double>::infinity();
    btVector3 onOwn{0, 0, 0}, onOther{0, 0, 0}, apart;
    for (int round = 0; round < mostRounds; ++round) {
        const Vector ownCorner = own.farthest(-normal) - viewpoint, otherCorner = other.farthest(normal) - viewpoint;
        // The gap is the best distance so far, and the dot product is a lower bound on the true
        // one, so the search ends when they meet. The infinite first gap lets the first round
        // through.
        if (gap - dot(ownCorner - otherCorner, normal) < precision) break;
        const btVector3 ownZoomed = toBullet(ownCorner * zoom), otherZoomed = toBullet(otherCorner * zoom);
        simplex.addVertex(ownZoomed - otherZoomed, ownZoomed, otherZoomed);
        const bool isSound = simplex.closest(apart);
        // A simplex that needs all four corners encloses the origin, so the cores overlap; a
        // degenerate one proves nothing.
        if (simplex.fullSimplex() && !simplex.m_cachedBC.m_degenerate) return std::nullopt;
        // Without progress, the normal and points of the last good round stand.
        if (!isSound || apart.length() / zoom >= gap) break;
        gap = apart.length() / zoom;
        if (gap < touching) return std::nullopt;
        normal = normalize(fromBullet(apart));
        simplex.compute_points(onOwn, onOther);
    }
    return between(own, other, gap, normal, viewpoint + fromBullet(onOther) / zoom);
}

/// The shortest way out, for cores that overlap.
Separation measureOverlap(const Piece& own, const Piece& other, const Vector& guess) {
    const Vector viewpoint = own.center();
    const Core ownCore(own, viewpoint), otherCore(other, viewpoint);
    const btTransform& asIs = btTransform::getIdentity();
    btGjkEpaSolver2::sResults found;
    // The final false leaves out Bullet's margins, since the radii are taken off in between. The
    // distance found is negative for an overlap, as a core gap must be.
    if (!btGjkEpaSolver2::Penetration(&ownCore, asIs, &otherCore, asIs, toBullet(guess), found, false)) {
        return measureAlong(guess, own, other);
    }
    return between(own, other, found.distance, fromBullet(found.normal), viewpoint + fromBullet(found.witnesses[1]));
}

Separation measure(const Piece& own, const Piece& other) {
    if (other.isGround && isBeneath(own.farthest(-other.basis[2]), other)) return measureFromGround(own, other, true);
    const Vector apart = own.center() - other.center();
    // Centres that coincide give no direction, so up is used.
    const Vector guess = length(apart) > touching ? normalize(apart) : upwards;
    if (const std::optional<Separation> found = measureApart(own, other, guess)) return *found;
    return other.isGround ? measureFromGround(own, other, false) : measureOverlap(own, other, guess);
}

}  // namespace

std::optional<Separation> separation(const Piece& own, const Piece& other) {
    const Separation found = measure(own, other);
    // A normal against the ground's own would push the piece down and away from the surface.
    if (other.isGround && dot(found.normal, other.basis[2]) < 0) return std::nullopt;
    return found;
}

std::optional<SurfaceHit> sweep(const Piece& own, const Vector& direction, double reach, const Piece& other,
                                double clearance) {
    constexpr int mostLeaps = 24;
    constexpr double precision = 1e-5, grazing = 1e-4;
    if (!swept(own.bounds().grown(clearance), direction * reach).overlaps(other.bounds())) return std::nullopt;

    // Nothing convex can be met before the plane that separates the two, so each leap goes right up to that plane.
    double travelled = 0;
    for (int leap = 0; travelled <= reach; ++leap) {
        const Separation now = measure(own.moved(direction * travelled), other);
        const double approach = -dot(direction, now.normal);
        if (approach < grazing) break;
        // A piece already near returns a distance of exactly 0. When the leaps run out, the place
        // reached is reported as the hit, which is short of the obstacle rather than past it.
        if (now.gap < clearance + precision || leap == mostLeaps) return SurfaceHit{travelled, now.point, now.normal};
        // With a gap of 3, a clearance of 1 and an approach of 0.5, the leap is 4.
        travelled += (now.gap - clearance) / approach;
    }
    return std::nullopt;
}

bool overlaps(const Piece& own, const Piece& other) {
    const std::optional<Separation> found = separation(own, other);
    return found && found->gap <= 0;
}

}  // namespace taltrove::physics
