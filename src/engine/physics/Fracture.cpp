/*
 * Breaks an object into flying fragments and clears them away again. explode gathers the meshes in
 * the object's own axes, cuts them into shards, gives each a body with its own velocity, and
 * removes the object. It appends the fragments to a list that onFrame works through to shrink and
 * destroy them.
 */
#include "engine/physics/Fracture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/geometry/MeshCutter.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Clock.h"

namespace taltrove {

using physics::MeshCutter;

namespace {

/// Triangles times fragments that a frame has time for.
constexpr int cuttingBudget = 40'000;
constexpr float shrinkTime = 0.6f;
constexpr float fragmentSpin = 10;  // radians a second
constexpr float fragmentBounciness = 0.25f;

Handle<Fracture> current;

/// All that the object shows, scaled, along its own axes.
MeshCutter gatherMeshes(const SceneObject& target) {
    // Leaves out the target's scale, so that it ends up in the gathered meshes; the fragments are
    // then given only a position and a rotation.
    const Mat4 toTarget = inverse(composeMatrix(target.transform().position(), target.transform().rotation()));
    MeshCutter cutter;
    for (const MeshRenderer* renderer : target.getAllBelow<MeshRenderer>()) {
        if (!renderer->isEnabled() || !renderer->mesh() || !renderer->material() || renderer->material()->isDecal)
            continue;
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        const MeshPtr mesh = skinned ? skinned->bake() : renderer->mesh();
        cutter.add(*mesh, toTarget * renderer->transform().matrix(), renderer->materials, renderer->tint);
    }
    return cutter;
}

/// The points that lie farthest along the axes and the diagonals: hull enough for a fragment.
std::vector<Vec3> extremes(const Mesh& mesh) {
    const Vec3 directions[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {-1, 1, 1}};
    const Vec3 size = glm::max(mesh.bounds().size(), 1e-4f);
    std::vector<Vec3> points;
    for (Vec3 direction : directions) {
        // Dividing by the size measures the mesh as if its box were a cube, so that a long one
        // still gets points near its corners. The lower limit on size avoids a division by zero
        // for flat meshes. There must be at least one position, as minmax needs a range that is
        // not empty.
        const auto [least, most] =
            std::ranges::minmax(mesh.positions, {}, [along = direction / size](Vec3 p) { return dot(p, along); });
        points.insert(points.end(), {least, most});
    }
    return points;
}

SceneObject& createFragment(const MeshCutter::Shard& shard, const Transform& origin) {
    SceneObject& fragment = SceneObject::create("Fragment");
    fragment.setLayer(layers::fragments);
    fragment.transform().setPose(origin.position() + origin.directionToWorld(shard.center), origin.rotation());
    MeshRenderer::addTo(fragment, shard.mesh, shard.materials);
    fragment.add<ConvexCollider>().setPoints(extremes(*shard.mesh)).bounciness = fragmentBounciness;
    return fragment;
}

}  // namespace

Fracture* Fracture::instance() {
    return current.get();
}

std::vector<Handle<SceneObject>> Fracture::explode(SceneObject& target, Vec3 push) {
    if (!target.isActive()) return {};
    MeshCutter cutter = gatherMeshes(target);
    // An object of 1000 triangles may give 40 fragments, and one of 30 000 still gives 2. The
    // inner max avoids dividing by zero when nothing was gathered.
    const int affordable = std::max(cuttingBudget / std::max(cutter.triangleCount(), 1), 2);
    const std::vector<MeshCutter::Shard> shards = cutter.shatter(std::min(fragmentCount, affordable), random);

    Vec3 middle{0};
    for (const MeshCutter::Shard& shard : shards) middle += shard.center / static_cast<float>(shards.size());
    // Fragments of a moving object carry on with its velocity.
    if (const RigidBody* body = target.get<RigidBody>()) push += body->velocity();

    std::vector<Handle<SceneObject>> made;
    for (const MeshCutter::Shard& shard : shards) {
        SceneObject& fragment = createFragment(shard, target.transform());
        const Vec3 outwards = target.transform().directionToWorld(normalized(shard.center - middle));
        const Vec3 heading = outwards + (axis::up + random.inSphere()) / 2.0f;
        RigidBody& body = fragment.add<RigidBody>();
        body.setVelocity(push + heading * (burstSpeed * random.range(0.5f, 1)));
        body.setAngularVelocity(random.inSphere() * fragmentSpin);
        fragments.push_back({fragment, Clock::preciseNow() + fragmentLifetime * random.range(0.8f, 1)});
        made.emplace_back(fragment);
    }
    target.setActive(false);
    target.destroy();
    return made;
}

void Fracture::onEnable() {
    current = this;
}

void Fracture::onFrame() {
    std::erase_if(fragments, [](const Fragment& fragment) { return !fragment.object; });
    const double now = Clock::preciseNow();
    // Negative while there is room, hence the signed size. New fragments join at the back, so the
    // surplus falls on the oldest: 210 with a limit of 200 shortens the first 10. Taking the
    // smaller expiry keeps a fragment that is already shrinking from being put off again each
    // frame.
    auto surplus = std::ssize(fragments) - fragmentLimit;
    for (auto& [fragment, expiry] : fragments) {
        if (surplus-- > 0) expiry = std::min(expiry, now + shrinkTime);
        const float timeLeft = static_cast<float>(expiry - now);
        if (timeLeft <= 0) {
            // The entry itself goes once a later frame finds its handle empty.
            fragment->destroy();
        } else if (timeLeft < shrinkTime) {
            // With 0.3 seconds left, the scale is 0.5.
            fragment->transform().setLocalScale(Vec3{timeLeft / shrinkTime});
        }
    }
}

}  // namespace taltrove
