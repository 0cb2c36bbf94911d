#include "engine/physics/geometry/Separation.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/geometry/BulletMath.h"

namespace taltrove::physics {
namespace {

/// Shows Bullet the unrounded core of a piece, measured from a point nearby.
class Core final : public btConvexInternalShape {
public:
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
    return castRayAtTriangle({point, upwards}, corner, corner + ground.basis[1], corner + ground.basis[0]).has_value();
}

}  // namespace

std::optional<Separation> separation(const Piece& own, const Piece& other) {
    constexpr double touching = 1e-7;  // cores any nearer give no reliable normal
    if (other.isGround && isBeneath(own.farthest(-other.basis[2]), other)) return measureFromGround(own, other, true);

    const Vector viewpoint = own.center(), apart = viewpoint - other.center();
    const Vector guess = length(apart) > touching ? normalize(apart) : upwards;
    const Core ownCore(own, viewpoint), otherCore(other, viewpoint);
    const btTransform& asIs = btTransform::getIdentity();
    btGjkEpaSolver2::sResults found;
    const bool areApart = btGjkEpaSolver2::Distance(&ownCore, asIs, &otherCore, asIs, toBullet(guess), found) &&
                          found.distance > touching;
    if (!areApart) {
        if (other.isGround) return measureFromGround(own, other, false);
        if (!btGjkEpaSolver2::Penetration(&ownCore, asIs, &otherCore, asIs, toBullet(guess), found, false)) {
            return measureAlong(guess, own, other);
        }
    }
    const Vector normal = fromBullet(found.normal);
    if (other.isGround && dot(normal, other.basis[2]) < 0) return std::nullopt;
    return Separation{found.distance - own.radius - other.radius, normal,
                      viewpoint + fromBullet(found.witnesses[1]) + normal * other.radius};
}

std::optional<SurfaceHit> sweep(const Piece& own, const Vector& direction, double reach, const Piece& other,
                                double clearance) {
    constexpr int mostLeaps = 24;
    constexpr double precision = 1e-5, grazing = 1e-4;
    if (!swept(own.bounds().grown(clearance), direction * reach).overlaps(other.bounds())) return std::nullopt;

    // Nothing convex can be met before the plane that separates the two, so each leap goes right up to that plane.
    double travelled = 0;
    for (int leap = 0; leap < mostLeaps; ++leap) {
        const std::optional<Separation> now = separation(own.moved(direction * travelled), other);
        if (!now) break;
        const double approach = -dot(direction, now->normal);
        if (approach < grazing) break;
        if (now->gap < clearance + precision) return SurfaceHit{travelled, now->point, now->normal};
        travelled += (now->gap - clearance) / approach;
        if (travelled > reach) break;
    }
    return std::nullopt;
}

bool overlaps(const Piece& own, const Piece& other) {
    const std::optional<Separation> found = separation(own, other);
    return found && found->gap <= 0;
}

}  // namespace taltrove::physics
