/*
 * Carries one body through a simulation step on a Bullet rigid body of its own. The constructor
 * loads pose, velocities and pending pushes from the owner, forces and drag are then applied, and
 * advancing moves the state and its fixtures through the space. Finishing writes the result back
 * to the owner, clears the pending pushes and updates the calm time, so it belongs last.
 */
#include "engine/physics/simulation/Motion.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/simulation/Casts.h"
#include "engine/physics/simulation/World.h"

namespace taltrove::physics {
namespace {

constexpr double lightest = 1e-4;
constexpr double topSpeed = 2000;
constexpr double topSpin = 120;
/// A torque may spin a body up to this, in radians a second; anything faster is a blur.
constexpr double topDrivenSpin = 12;
/// Brakes a rolling body, in metres a second squared at its rim, so that balls and bottles come to rest.
constexpr double rollingResistance = 0.8;
/// No side of a body counts as shorter than this share of its diagonal; needles would spin out of control.
constexpr double stoutness = 0.25;
constexpr double calmSpeed = 0.03;
/// What has fallen this deep will meet nothing any more.
constexpr float abyss = -2000;

btVector3 limited(const btVector3& v, double most) {
    // The comparison also keeps a zero vector from being divided by its length.
    return v.length() > most ? v * (most / v.length()) : v;
}

}  // namespace

// The body keeps this address until the destructor clears it, so a Motion must stay where it was
// built.
Motion::Motion(Body& body, double seconds) : body(body) {
    body.motion = this;
    RigidBody& owner = body.owner;
    Transform& transform = owner.transform();
    world().smoothing.follow(transform);

    const glm::dquat rotation = normalize(glm::dquat{transform.rotation()});
    // The transpose is the inverse only for a unit rotation, hence the normalizing above.
    const Basis toLocal = transpose(mat3_cast(rotation));
    const Vector origin = transform.position();
    Bounds extent;
    for (Fixture* fixture : body.fixtures) {
        if (!fixture->geometry) continue;
        const Placement& placed = fixture->geometry.placement;
        parts.push_back({fixture, {toLocal * placed.basis, toLocal * (placed.origin - origin), placed.radius}});
        extent.include(parts.back().local.enclose(fixture->geometry.form->localBounds()));
    }
    // With no geometry, a box stands in so that the radius, a divisor later on, is not zero.
    if (extent.isEmpty()) extent = Bounds::around(Vec3{0}, Vec3{1});
    centerOffset = owner.centerOfMass ? *owner.centerOfMass * transform.worldScale() : extent.center();
    // Bullet's transform sits at the centre of mass, so the parts are measured from there.
    for (Part& part : parts) part.local.origin -= centerOffset;

    // Mass and inertia must come before the transform, which is what turns the inertia into world
    // space, and before the pushes, which are divided by them.
    weigh(extent);
    state.setCenterOfMassTransform(btTransform(toBullet(rotation), toBullet(origin + rotation * centerOffset)));
    startCenter = state.getCenterOfMassPosition();
    // The pending force acts for the whole time at once: a force of 10 on a mass of 2 over 0.02 s
    // adds 0.1 to the velocity.
    state.setLinearVelocity(toBullet(Vector{owner.linear} + Vector{owner.pendingForce} * (seconds / state.getMass())));
    if (owner.frozenRotation) return;
    const btVector3 torque = toBullet(Vector{owner.pendingTorque});
    // Only the spin gained from the torque is limited here; what the body already had is added in
    // full.
    const btVector3 drivenSpin = limited(state.getInvInertiaTensorWorld() * torque * seconds, topDrivenSpin);
    state.setAngularVelocity(toBullet(Vector{owner.angular}) + drivenSpin);
}

Motion::~Motion() {
    body.motion = nullptr;
}

void Motion::weigh(const Bounds& extent) {
    radius = length(extent.halfSize());
    // Bullet takes a mass of zero for a static body, so the mass is kept above it.
    const double mass = std::max<double>(lightest, body.owner.mass);
    // Inertia is that of a solid box. For sides 2, 0.1 and 0.1 the diagonal is about 2.005, so the
    // thin sides count as 0.5; with a mass of 12, the inertia about the long axis is 0.5 instead
    // of 0.02.
    const Vector size = glm::max(Vector{extent.size()}, 2 * radius * stoutness), square = size * size;
    const Vector inertia = Vector{square.y + square.z, square.z + square.x, square.x + square.y} * (mass / 12);
    state.setMassProps(mass, toBullet(body.owner.frozenRotation ? Vector{0} : inertia));
    state.setFlags(0);  // no gyroscopic forces
}

void Motion::applyForces(double seconds) {
    const RigidBody& owner = body.owner;
    const Vector weight = owner.gravity ? Vector{world().laws.gravity} * state.getMass() : Vector{0};
    state.clearForces();
    state.applyCentralForce(toBullet(weight));

    // A drag of 5 over 0.02 s keeps 0.9 of the speed. The clamp makes a very strong drag stop the
    // body, not reverse it.
    const auto kept = [=](double drag) { return std::clamp(1 - drag * seconds, 0.0, 1.0); };
    state.setLinearVelocity(limited(state.getLinearVelocity() * kept(owner.drag), topSpeed));
    const btVector3 spin = limited(state.getAngularVelocity() * kept(owner.angularDrag), topSpin);
    // At a radius of 0.4 over 0.02 s this takes off 0.04 radians a second. The limit below never
    // exceeds the spin itself, so braking ends at rest.
    const double braking = isSupported ? rollingResistance / radius * seconds : 0;
    state.setAngularVelocity(spin - limited(spin, braking));
}

void Motion::advance(double seconds) {
    const btVector3& velocity = state.getLinearVelocity();
    const double share = freeShare(fromBullet(velocity) * seconds);
    btTransform next;
    // Only the path is shortened by an obstacle; the turn is made in full and the velocity is
    // kept.
    btTransformUtil::integrateTransform(state.getWorldTransform(), velocity * share, state.getAngularVelocity(),
                                        seconds, next);
    state.setCenterOfMassTransform(next);

    const Basis basis = mat3_cast(fromBullet(next.getRotation()));
    for (const auto& [fixture, local] : parts) {
        world().space.carry(*fixture,
                            {basis * local.basis, fromBullet(next.getOrigin()) + basis * local.origin, local.radius});
    }
}

double Motion::freeShare(const Vector& travel) const {
    // The sphere swept is a little smaller than the part, so that what the part rests or slides on does not stop it.
    constexpr double coreShare = 0.8;
    const double way = length(travel);
    double free = way;
    for (const Part& part : parts) {
        const Fixture& own = *part.fixture;
        const std::optional<Piece> piece = own.isSolid() ? own.geometry.convexPiece() : std::nullopt;
        // Short moves need no sweep: with an inner radius of 0.2, only travel above 0.1 is tested,
        // using a sphere of 0.16. This also keeps a zero way out of the division below.
        if (!piece || way <= piece->innerRadius() / 2) continue;
        const Piece core = Piece::sphere(piece->center(), piece->innerRadius() * coreShare);
        const auto hit =
            castPiece(core, travel / way, free, [&](const Fixture& other) { return isStoppedBy(other, own); });
        // Each part is cast only as far as those before it got, which leaves the least free way of
        // all.
        if (hit) free = hit->distance;
    }
    return way > 0 ? free / way : 1;
}

void Motion::finish(float seconds) {
    RigidBody& owner = body.owner;
    const glm::dquat rotation = fromBullet(state.getWorldTransform().getRotation());
    // Undoes the constructor's shift from the transform's origin to the centre of mass.
    const Vec3 position = fromBullet(state.getCenterOfMassPosition()) - rotation * centerOffset;
    if (owner.frozenRotation) {
        owner.transform().setPosition(position);
    } else {
        owner.transform().setPose(position, Quat{rotation});
    }
    owner.linear = fromBullet(state.getLinearVelocity());
    owner.angular = fromBullet(state.getAngularVelocity());
    owner.pendingForce = owner.pendingTorque = Vec3{0};

    // A body at the top of its flight is slow for a moment, but without support it must not count
    // as calm.
    const bool isHeld = isSupported || !owner.gravity;
    // Being eased out of an overlap takes no speed.
    const double drift = startCenter.distance(state.getCenterOfMassPosition()) / seconds;
    const bool isCalm = (isHeld && std::max(speed(), drift) < calmSpeed) || position.y < abyss;
    body.calmTime = isCalm ? body.calmTime + seconds : 0;
}

Vector Motion::velocityAt(const Vector& point) const {
    return fromBullet(state.getVelocityInLocalPoint(toBullet(point) - state.getCenterOfMassPosition()));
}

double Motion::speed() const {
    // Spin counts by its speed at the radius: 0.02 along with a spin of 0.1 at radius 0.2 gives
    // 0.04, which is not calm.
    return state.getLinearVelocity().length() + state.getAngularVelocity().length() * radius;
}

bool Motion::isStoppedBy(const Fixture& other, const Fixture& own) const {
    if (other.body == &body || other.isTrigger || !world().laws.collide(own.layer, other.layer)) return false;
    // Debris does not stop other things, but they stop debris.
    if (other.isDebris() && !own.isDebris()) return false;
    // What the body carries along could push it for ever.
    return other.body || !other.collider->transform().isWithin(body.owner.transform());
}

// Finds the root of a set of linked motions, which is the one linked to itself. Each visited link
// is moved up to its grandparent, so later searches are shorter: in A to B to C to D, a search
// from A leaves A linked to C.
Motion& Motion::island() {
    Motion* top = this;
    while (top->link != top) {
        top->link = top->link->link;
        top = top->link;
    }
    return *top;
}

}  // namespace taltrove::physics
