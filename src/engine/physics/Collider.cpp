/*
 * Describes each kind of collider to the physics space as a form and a placement, the latter
 * computed afresh from the transform. While enabled, a collider has a fixture in that space; the
 * shape setters go through change to onMoved, which notes the change there. Without a fixture such
 * notes are skipped, and the new values count when geometry is next asked for.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/geometry/GroundForm.h"
#include "engine/physics/geometry/MeshForm.h"
#include "engine/physics/simulation/World.h"
#include "engine/terrain/Terrain.h"

namespace taltrove {

using namespace physics;

namespace {

/// No collider is thinner, so that a flat one can still be hit.
constexpr double thinnest = 1e-5;

Placement placementOf(const Transform& transform, Vec3 center = Vec3{0}) {
    const glm::dmat4 matrix{transform.matrix()};
    // The basis includes the object's scale, so the round shapes read it back from the column
    // lengths with scaleOf.
    return {Basis{matrix}, Vector{matrix * glm::dvec4{center, 1}}};
}

Vector scaleOf(const Placement& placement) {
    return {length(placement.basis[0]), length(placement.basis[1]), length(placement.basis[2])};
}

}  // namespace

void Collider::setTrigger(bool value) {
    trigger = value;
    onRearranged();
}

Bounds Collider::bounds() const {
    return geometry().bounds();
}

RigidBody* Collider::body() const {
    for (const SceneObject* at = &object(); at; at = at->parent()) {
        RigidBody* found = at->get<RigidBody>();
        // A disabled body is passed over, so one further up can take the collider.
        if (found && found->isEnabled()) return found;
    }
    return nullptr;
}

void Collider::onEnable() {
    fixture = &world().space.add(*this);
}

void Collider::onDisable() {
    // The pointer is cleared before the removal starts, so a change noted from then on finds no
    // fixture.
    if (*fixture) world().space.remove(*std::exchange(*fixture, nullptr));
}

void Collider::onMoved() {
    if (*fixture) world().space.noteMove(**fixture);
}

void Collider::onRearranged() {
    if (*fixture) world().space.noteRearrangement(**fixture);
}

BoxCollider& BoxCollider::setCenter(Vec3 center) {
    return change(*this, middle, center);
}

BoxCollider& BoxCollider::setSize(Vec3 size) {
    return change(*this, extent, size);
}

Geometry BoxCollider::geometry() const {
    Placement placement = placementOf(transform(), middle);
    // Through abs, a negative size gives the same extent as a positive one.
    for (int i = 0; i < 3; ++i) placement.basis[i] *= std::max<double>(std::abs(extent[i]), thinnest);
    return {Hull::cube(), placement};
}

SphereCollider& SphereCollider::setCenter(Vec3 center) {
    return change(*this, middle, center);
}

SphereCollider& SphereCollider::setRadius(float radius) {
    return change(*this, ballRadius, radius);
}

Geometry SphereCollider::geometry() const {
    Placement placement = placementOf(transform(), middle);
    const Vector scale = scaleOf(placement);
    placement.radius = std::max(ballRadius * std::max({scale.x, scale.y, scale.z}), thinnest);
    return {Hull::point(), placement};
}

CapsuleCollider& CapsuleCollider::setCenter(Vec3 center) {
    return change(*this, middle, center);
}

CapsuleCollider& CapsuleCollider::setRadius(float radius) {
    return change(*this, capRadius, radius);
}

CapsuleCollider& CapsuleCollider::setHeight(float height) {
    return change(*this, fullHeight, height);
}

Geometry CapsuleCollider::geometry() const {
    Placement placement = placementOf(transform(), middle);
    const Vector scale = scaleOf(placement);
    placement.radius = std::max(capRadius * std::max(scale.x, scale.z), thinnest);
    // Makes this column as long as the segment between the cap centres. Height 2 and radius 0.5
    // under a scale of 1, 2, 1 give 4 - 1 = 3. If the caps use up the whole height, the segment
    // shrinks to thinnest, in effect a sphere.
    placement.basis[1] *= std::max(fullHeight * scale.y - 2 * placement.radius, thinnest) / scale.y;
    return {Hull::segment(), placement};
}

MeshCollider& MeshCollider::setMesh(std::shared_ptr<Mesh> mesh) {
    return change(*this, triangles, mesh);
}

Geometry MeshCollider::geometry() const {
    return {MeshForm::of(triangles), placementOf(transform())};
}

ConvexCollider& ConvexCollider::setPoints(const std::vector<Vec3>& local) {
    return change(*this, hull, Hull::around(local));
}

Geometry ConvexCollider::geometry() const {
    return {hull, placementOf(transform())};
}

Geometry TerrainCollider::geometry() const {
    // Made by the first call that finds a Terrain, then kept for later ones.
    if (!*ground && get<Terrain>()) ground = std::make_shared<GroundForm>(get<Terrain>());
    // Only the position is passed on, so the object's rotation and scale do not affect the ground.
    return {*ground, {.origin = transform().position()}};
}

}  // namespace taltrove
