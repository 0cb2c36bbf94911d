#pragma once

#include <memory>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace taltrove {

class Mesh;
class RigidBody;

namespace physics {
class Form;
class Geometry;
struct Fixture;
struct Hull;
}  // namespace physics

/// A shape that rays hit and bodies bump into. It follows its object's pose and scale, and belongs to the nearest
/// `RigidBody` on or above its object; without one, only its transform moves it.
///
///     object.add<BoxCollider>().setSize({1, 2, 1}).setCenter({0, 1, 0});
class Collider : public Component {
public:
    /// Of two surfaces, the lower friction and the higher bounciness count.
    float friction = 0.6f;
    /// The share of its speed that a body keeps in a bounce, 0..1.
    float bounciness = 0;

    /// A trigger stops nothing; it reports what enters it.
    bool isTrigger() const { return trigger; }
    void setTrigger(bool value);
    /// In the world; also while it is disabled or in a template.
    Bounds bounds() const;
    /// The body that it belongs to, or none.
    RigidBody* body() const;

    /// For the engine: its shape, as it lies in the world now.
    virtual physics::Geometry geometry() const = 0;

protected:
    /// Sets a field that `geometry` depends on.
    template <class Self, class Field>
    Self& change(Self& self, Field& field, const Field& value) {
        field = value;
        onMoved();
        return self;
    }

private:
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;
    void onRearranged() override;

    friend struct physics::Fixture;

    bool trigger = false;
    Transient<physics::Fixture*> fixture;  // while it is running
};

class BoxCollider : public Collider {
public:
    Vec3 center() const { return middle; }
    Vec3 size() const { return extent; }
    BoxCollider& setCenter(Vec3 center);
    BoxCollider& setSize(Vec3 size);
    /// Takes centre and size from local bounds, such as a mesh's.
    BoxCollider& fit(const Bounds& local) { return setCenter(local.center()).setSize(local.size()); }

    physics::Geometry geometry() const override;

private:
    Vec3 middle{0};
    Vec3 extent{1};
};

/// Stays round under an uneven scale, of which the largest factor counts.
class SphereCollider : public Collider {
public:
    Vec3 center() const { return middle; }
    float radius() const { return ballRadius; }
    SphereCollider& setCenter(Vec3 center);
    SphereCollider& setRadius(float radius);

    physics::Geometry geometry() const override;

private:
    Vec3 middle{0};
    float ballRadius = 0.5f;
};

/// Which sides of a sliding capsule ran into something.
struct BlockedSides {
    bool below = false;
    bool sides = false;
    bool above = false;

    bool isOnlyBelow() const { return below && !sides && !above; }
};

/// What a sliding capsule can get over.
struct SlideLimits {
    float stepHeight = 0.3f;
    float slopeAngle = 45;
};

struct Slide {
    struct Touch {
        Handle<Collider> collider;
        Vec3 point{0};
        Vec3 normal{0};
    };

    Vec3 position{0};  ///< where the capsule's object ends up
    BlockedSides blocked;
    std::vector<Touch> touches;
};

/// Stands along its object's y axis. The height includes both caps; below twice the radius it is a sphere.
class CapsuleCollider : public Collider {
public:
    Vec3 center() const { return middle; }
    float radius() const { return capRadius; }
    float height() const { return fullHeight; }
    CapsuleCollider& setCenter(Vec3 center);
    CapsuleCollider& setRadius(float radius);
    CapsuleCollider& setHeight(float height);

    /// Works out, without moving anything, where `displacement` would take the object: along walls, up steps and
    /// gentle slopes, and out of whatever it is stuck in. A capsule that stands on the ground and is not moved upwards
    /// follows the ground down slopes and steps. It passes through its own object and all below that, and rests a
    /// few millimetres away from what it touches.
    Slide slide(Vec3 displacement, const SlideLimits& limits = {}) const;

    physics::Geometry geometry() const override;

private:
    Vec3 middle{0};
    float capRadius = 0.5f;
    float fullHeight = 2;
};

/// The triangles of a mesh. On a body that is simulated, the mesh's convex hull does the bumping.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& mesh() const { return triangles; }
    /// The mesh must not change afterwards.
    MeshCollider& setMesh(std::shared_ptr<Mesh> mesh);

    physics::Geometry geometry() const override;

private:
    std::shared_ptr<Mesh> triangles;
};

/// The smallest convex shape around some points.
class ConvexCollider : public Collider {
public:
    ConvexCollider& setPoints(const std::vector<Vec3>& local);

    physics::Geometry geometry() const override;

private:
    std::shared_ptr<const physics::Hull> hull;
};

/// The ground of the `Terrain` on the same object, solid all the way down, and the trunks of its trees.
class TerrainCollider : public Collider {
public:
    physics::Geometry geometry() const override;

private:
    mutable Transient<std::shared_ptr<const physics::Form>> ground;
};

}  // namespace taltrove
