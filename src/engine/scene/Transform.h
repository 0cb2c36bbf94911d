#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace taltrove {

class SceneObject;

/// Which pose survives a change of parent.
enum class Keep { WorldPose, LocalPose };

/// An object's place in space and in the tree. A setter ignores a value that is not finite.
class Transform final : public Entity {
public:
    SceneObject& object() const { return owner; }

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localEuler() const { return toEuler(local.rotation); }
    Vec3 localScale() const { return local.scale; }
    void setLocalPosition(Vec3 position) { setLocalPose(position, local.rotation); }
    void setLocalRotation(const Quat& rotation) { setLocalPose(local.position, rotation); }
    void setLocalEuler(Vec3 angles) { setLocalRotation(fromEuler(angles)); }
    void setLocalScale(Vec3 scale);
    void setLocalPose(Vec3 position, const Quat& rotation);

    Vec3 position() const { return Vec3{matrix()[3]}; }
    Quat rotation() const { return refreshed().worldRotation; }
    Vec3 euler() const { return toEuler(rotation()); }
    /// Exact unless a turned object hangs under an unevenly scaled one.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(const Quat& rotation);
    void setEuler(Vec3 angles) { setRotation(fromEuler(angles)); }
    void setPose(Vec3 position, const Quat& rotation);

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }

    /// Along the world's axes.
    void move(Vec3 offset) { setPosition(position() + offset); }
    /// Along its own axes, unscaled.
    void moveLocal(Vec3 offset) { move(rotation() * offset); }
    /// About the world's axes.
    void turn(const Quat& by) { setRotation(by * rotation()); }
    /// About its own axes.
    void turnLocal(Vec3 angles) { setLocalRotation(local.rotation * fromEuler(angles)); }
    void orbit(Vec3 center, Vec3 axis, float angle);
    void lookAt(Vec3 point, Vec3 up = axis::up);

    /// From local space to the world.
    const Mat4& matrix() const { return refreshed().worldMatrix; }
    Vec3 pointToWorld(Vec3 point) const { return transformPoint(matrix(), point); }
    Vec3 pointToLocal(Vec3 point) const;
    Vec3 directionToWorld(Vec3 direction) const { return rotation() * direction; }
    Vec3 directionToLocal(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

    /// None at the top of a scene or template.
    Transform* parent() const;
    /// Becomes the last child of `parent`, or a top object for none. Refuses, with false, to close a cycle or to
    /// cross between a template and the scene.
    bool setParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// Whether this is `ancestor` or hangs somewhere below it.
    bool isWithin(const Transform& ancestor) const;
    int childCount() const { return numberOfChildren; }
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Transform*> children() const;
    Transform* firstChild() const { return links.firstChild; }
    Transform* nextSibling() const { return links.next; }
    void makeFirstSibling();
    void makeLastSibling();
    /// The child with that name; "A/B" goes down two levels.
    Transform* find(std::string_view path) const;
    /// The first object with that name anywhere below.
    Transform* findBelow(std::string_view name) const;

private:
    friend class SceneObject;
    friend class Lifecycle;

    explicit Transform(SceneObject& owner) : owner(owner) {}
    Transform(SceneObject& owner, const Transform& original) : Entity(original), owner(owner), local(original.local) {}

    const Transform& refreshed() const {
        if (isStale) refresh();
        return *this;
    }
    void refresh() const;
    void markStale();
    void link(Transform& parent, Transform* before = nullptr);
    void unlink();

    SceneObject& owner;
    struct {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    } local;
    struct {
        Transform *parent = nullptr, *firstChild = nullptr, *lastChild = nullptr, *previous = nullptr, *next = nullptr;
    } links;
    int numberOfChildren = 0;
    mutable bool isStale = true;  // if set, it is also set in everything below
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable Mat4 worldMatrix{1};
};

}  // namespace taltrove
