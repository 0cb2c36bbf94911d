/*
 * Keeps local poses as the truth and derives world matrices and rotations from them on demand. A
 * setter marks the transform and everything below it stale, and the next read refreshes it
 * together with the ancestors it needs. Siblings form a doubly linked list under their parent, and
 * top objects hang under a trunk that `parent` hides. Code that edits the links must unlink before
 * it links, and mark stale afterwards.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Hooks.h"
#include "engine/scene/Lifecycle.h"

namespace taltrove {
namespace {

/// Per axis; an axis that is scaled to nothing gives 0.
Vec3 divided(Vec3 value, Vec3 scale) {
    for (int i = 0; i < 3; ++i) value[i] = scale[i] != 0 ? value[i] / scale[i] : 0;
    return value;
}

bool isUsable(const Quat& rotation) {
    const float size = glm::dot(rotation, rotation);
    // The size is squared, so the limit stands for a length of about 1e-6; anything shorter has no
    // reliable direction.
    return std::isfinite(size) && size > 1e-12f;
}

/// Leaves a unit quaternion bit for bit as it is, so that setting what was read moves nothing.
Quat toUnit(const Quat& rotation) {
    return std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : glm::normalize(rotation);
}

}  // namespace

void Transform::setLocalScale(Vec3 scale) {
    if (scale == local.scale || !isFinite(scale)) return;
    local.scale = scale;
    markStale();
}

void Transform::setLocalPose(Vec3 position, const Quat& rotation) {
    if (position == local.position && rotation == local.rotation) return;
    // Each part is judged alone: a bad position is dropped while a good rotation still counts.
    if (isFinite(position)) local.position = position;
    if (isUsable(rotation)) local.rotation = toUnit(rotation);
    markStale();
}

Vec3 Transform::worldScale() const {
    if (!parent()) return local.scale;
    // Must come before `worldRotation` is read, as this call refreshes it.
    const Mat4& world = matrix();
    const Mat3 axes = glm::mat3_cast(worldRotation);
    // Measures each matrix column along its rotated axis, which keeps the sign of a mirrored axis.
    return {dot(axes[0], Vec3{world[0]}), dot(axes[1], Vec3{world[1]}), dot(axes[2], Vec3{world[2]})};
}

void Transform::setPosition(Vec3 position) {
    const Transform* above = parent();
    setLocalPosition(above ? above->pointToLocal(position) : position);
}

void Transform::setRotation(const Quat& rotation) {
    const Transform* above = parent();
    // The conjugate is the inverse here because stored rotations have unit length.
    setLocalRotation(above ? glm::conjugate(above->rotation()) * rotation : rotation);
}

void Transform::setPose(Vec3 position, const Quat& rotation) {
    setPosition(position);
    setRotation(rotation);
}

void Transform::orbit(Vec3 center, Vec3 axis, float angle) {
    const Quat by = turnAbout(axis, angle);
    setPose(center + by * (position() - center), by * rotation());
}

void Transform::lookAt(Vec3 point, Vec3 up) {
    // A point at its own position gives no direction, so the rotation stays.
    if (point != position()) setRotation(facing(point - position(), up));
}

// Undoes the steps level by level from the top: offset, rotation, scale. With position 10 and
// scale 2 on an unturned axis, 14 becomes (14 - 10) / 2 = 2.
Vec3 Transform::pointToLocal(Vec3 point) const {
    if (const Transform* above = parent()) point = above->pointToLocal(point);
    return divided(glm::conjugate(local.rotation) * (point - local.position), local.scale);
}

// The top objects hang under a hidden trunk, which is the only transform without a link upwards.
Transform* Transform::parent() const {
    return links.parent && links.parent->links.parent ? links.parent : nullptr;
}

bool Transform::setParent(Transform* newParent, Keep keep) {
    if (newParent == parent()) return true;
    if (newParent && (newParent->owner.inTemplate != owner.inTemplate || newParent->isWithin(*this))) return false;

    // Read before unlinking, since these values depend on the old ancestors.
    const Vec3 oldPosition = position(), oldScale = worldScale();
    const Quat oldRotation = rotation();
    unlink();
    link(newParent ? *newParent : Lifecycle::trunk(owner.inTemplate).transform());
    // The reads above left this transform fresh, so this call reaches everything below it and no
    // cached pose from the old parent survives.
    markStale();
    if (keep == Keep::WorldPose) {
        setPose(oldPosition, oldRotation);
        // With a local scale of 1, `worldScale` yields what the new ancestors contribute along the
        // final axes, hence after `setPose`. An old world scale of 6 under a parent scaled by 2
        // becomes 6 / 2 = 3.
        local.scale = Vec3{1};
        markStale();
        local.scale = divided(oldScale, worldScale());
        markStale();
    }
    Lifecycle::updateActivity(owner);
    for (const SceneObject* at = &owner; at; at = at->nextWithin(owner)) Hooks::sendRearranged(*at);
    return true;
}

bool Transform::isWithin(const Transform& ancestor) const {
    // A shortcut: nothing can hang below a childless ancestor.
    if (!ancestor.links.firstChild) return this == &ancestor;
    for (const Transform* at = this; at; at = at->links.parent)
        if (at == &ancestor) return true;
    return false;
}

std::vector<Transform*> Transform::children() const {
    std::vector<Transform*> all;
    all.reserve(numberOfChildren);
    for (Transform* at = links.firstChild; at; at = at->links.next) all.push_back(at);
    return all;
}

void Transform::makeFirstSibling() {
    // The raw link, not `parent()`, so that top objects can be reordered under the trunk.
    Transform& above = *links.parent;
    unlink();
    // `firstChild` is read after unlinking, so it can't be this transform itself.
    link(above, above.links.firstChild);
}

void Transform::makeLastSibling() {
    Transform& above = *links.parent;
    unlink();
    link(above);
}

Transform* Transform::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* at = links.firstChild; at; at = at->links.next) {
        if (at->owner.name != path.substr(0, slash)) continue;
        // Tries further children of the same name if the rest of the path isn't below the first.
        if (Transform* found = slash == path.npos ? at : at->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::findBelow(std::string_view name) const {
    for (SceneObject* at = owner.nextWithin(owner); at; at = at->nextWithin(owner))
        if (at->name == name) return &at->transform();
    return nullptr;
}

void Transform::refresh() const {
    worldMatrix = composeMatrix(local.position, local.rotation, local.scale);
    worldRotation = local.rotation;
    if (const Transform* above = parent()) {
        // `matrix()` also brings the parent's `worldRotation` up to date, so the next line may
        // read it directly.
        worldMatrix = above->matrix() * worldMatrix;
        worldRotation = above->worldRotation * worldRotation;
    }
    isStale = false;
}

void Transform::markStale() {
    // Everything below is stale already, so the walk can end here. Several changes without a read
    // in between thus send the moved hook once.
    if (isStale) return;
    isStale = true;
    for (Transform* at = links.firstChild; at; at = at->links.next) at->markStale();
    Hooks::sendMoved(owner);
}

// Inserts ahead of `before`, or at the end for none. Between X and Z, with Z as `before`,
// `previous` becomes X, then X's `next` and Z's `previous` both point here.
void Transform::link(Transform& above, Transform* before) {
    links.parent = &above;
    links.next = before;
    links.previous = before ? before->links.previous : above.links.lastChild;
    (links.previous ? links.previous->links.next : above.links.firstChild) = this;
    (before ? before->links.previous : above.links.lastChild) = this;
    ++above.numberOfChildren;
}

void Transform::unlink() {
    Transform& above = *links.parent;
    (links.previous ? links.previous->links.next : above.links.firstChild) = links.next;
    (links.next ? links.next->links.previous : above.links.lastChild) = links.previous;
    // The child links stay, so the whole subtree moves along.
    links.parent = links.previous = links.next = nullptr;
    --above.numberOfChildren;
}

}  // namespace taltrove
