#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/physics/Collider.h"

namespace taltrove {

struct RayHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Handle<Collider> collider;

    /// The collider's own object; none for an empty hit, or once it is destroyed.
    SceneObject* object() const { return collider ? &collider->object() : nullptr; }
};

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = layers::seenByRays;
    /// Passed over, with everything below it.
    const SceneObject* ignoring = nullptr;
    bool seesTriggers = false;
};

/// Queries and settings of the scene's physics. A query sees every move and creation made before it.
/// The settings return to their defaults with every scene.
class Physics {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    /// The nearest hit. A cast misses a collider that it starts in; a ray also misses the backs of triangles.
    static std::optional<RayHit> castRay(const Ray& ray, float reach = unlimited, const QueryFilter& filter = {});
    static std::optional<RayHit> castLine(Vec3 from, Vec3 to, const QueryFilter& filter = {});
    /// The hit's distance is how far the sphere's centre went; its point is where the sphere touched.
    static std::optional<RayHit> castSphere(const Ray& ray, float radius, float reach, const QueryFilter& filter = {});
    static std::vector<Collider*> overlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});

    static Vec3 gravity();

    /// All layers collide, except that bullets, splinters and fragments pass through one another. Splinters and
    /// fragments bounce off other bodies without pushing them, and never hinder a sliding capsule.
    static bool layersCollide(Layer a, Layer b);
    static void setLayersCollide(Layer a, Layer b, bool collide);

    static int awakeBodyCount();

    /// For the frame loop, before the physics-step hooks: puts what is shown between two steps at its true pose.
    static void prepareStep();
    /// For the frame loop, after those hooks: moves the bodies and reports contacts.
    static void step(float seconds);
    /// For the frame loop, once a frame after the steps: shows what they moved at `amount` of the last step's way.
    static void showBlended(float amount);
};

}  // namespace taltrove
