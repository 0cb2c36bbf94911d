#include "content/objects/Placeable.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace taltrove::content {
namespace {

/// Low and to the left of the aim, and far enough away to be seen whole without hiding the spot that it is meant for.
Vec3 holdOffset(const Bounds& bounds) {
    constexpr float nearest = 0.8f, distancePerMetre = 1.35f, leftward = 0.32f, height = 0.7f, downward = 0.1f;
    const float distance = nearest + distancePerMetre * length(bounds.size());
    const float middle = std::max(height - downward * distance, bounds.halfSize().y - height);
    return {-leftward * distance, middle - bounds.center().y, distance};
}

void addColliders(SceneObject& root, const MeshPtr& seen, const Bounds& bounds, const Placing& placing) {
    root.add<BoxCollider>().fit(bounds).setEnabled(placing.collision == Collision::Box);
    if (placing.collision == Collision::Ball)
        root.add<SphereCollider>().setCenter(bounds.center()).setRadius(bounds.halfSize().y);
    if (placing.collision == Collision::Exact)
        root.add<MeshCollider>().setMesh(placing.solid.pieces().empty() ? seen : placing.solid.mesh());
}

}  // namespace

QdItem& makePlaceable(SceneObject& root, const kit::Model& model, const Placing& placing) {
    const Bounds bounds = model.bounds();
    MeshRenderer& renderer = show(root, model);
    if (!placing.materials.empty()) renderer.setMaterial(placing.materials.at(placing.firstMaterial));
    addColliders(root, renderer.mesh(), bounds, placing);
    if (placing.mass > 0) root.add<RigidBody>().mass = placing.mass;

    QdItem& item = makePlaceable(root, bounds);
    item.MaterialList = placing.materials;
    item.selectMaterial = placing.firstMaterial;
    return item;
}

QdItem& makePlaceable(SceneObject& root, const Bounds& bounds) {
    QdItem& item = root.add<QdItem>();
    const Vec3 offset = holdOffset(bounds);
    item.EditLocalX = offset.x;
    item.EditLocalY = offset.y;
    item.EditLocalZ = offset.z;
    item.isYPositionDown = item.isYPositionDownOnGriad = std::abs(bounds.min.y) < std::abs(bounds.center().y);
    return item;
}

}  // namespace taltrove::content
