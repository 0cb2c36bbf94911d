#include "content/objects/Placeable.h"

#include "core/QdGlbOptions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace taltrove::content {
namespace {

/// How far the object reaches out from its origin across the ground, turned any way.
float horizontalReach(const Bounds& bounds) {
    const Vec2 farthest =
        glm::max(glm::abs(Vec2{bounds.min.x, bounds.min.z}), glm::abs(Vec2{bounds.max.x, bounds.max.z}));
    return length(farthest);
}

void addColliders(SceneObject& root, const MeshPtr& seen, const Bounds& bounds, const Placing& placing) {
    root.add<BoxCollider>().fit(bounds).setEnabled(placing.collision == Collision::Box);
    if (placing.collision == Collision::Ball)
        root.add<SphereCollider>().setCenter(bounds.center()).setRadius(bounds.halfSize().y);
    if (placing.collision == Collision::Exact)
        root.add<MeshCollider>().setMesh(placing.solid.pieces().empty() ? seen : placing.solid.mesh());
}

}  // namespace

/// Low and to the left of the aim, far enough away to be seen whole. What is held hangs under the builder's body and
/// does not tilt with the view, while the aim line sweeps straight up and down ahead of the eye: so, kept wholly to the
/// left of that line, it never hides the spot that it is meant for, whichever way one looks and however it is turned,
/// as long as it is not enlarged beyond `clearUpTo`.
void holdBesideAim(QdItem& item, const Bounds& bounds) {
    constexpr float nearest = 0.8f, distancePerMetre = 1.35f, height = 0.7f, downward = 0.1f;
    constexpr float clearUpTo = 2.5f, seenWholeUpTo = 1.5f;  // scales
    constexpr float gap = 0.15f;                             // metres between its side and the aim line
    constexpr float narrowestScreen = 5.0f / 3;              // width by height
    // Metres to either side of the view's middle for each metre ahead, on that screen with the sight unzoomed.
    const float halfWidth = std::tan(radians(QdGlbOptions::unzoomedFieldOfView) / 2) * narrowestScreen;
    const float reach = horizontalReach(bounds);
    const float largest = item.isScale ? item.MaxScale : 1;
    const float left = gap + reach * std::min(largest, clearUpTo);
    const float seenWhole = reach * std::min(largest, seenWholeUpTo);
    // Its far side stays on the screen also where it comes nearest to the eye.
    const float farSide = left + seenWhole;
    const float distance =
        std::max(nearest + distancePerMetre * length(bounds.size()), farSide / halfWidth + seenWhole);
    const float middle = std::max(height - downward * distance, bounds.halfSize().y - height);
    item.EditLocalX = -left;
    item.EditLocalY = middle - bounds.center().y;
    item.EditLocalZ = distance;
}

QdItem& makePlaceable(SceneObject& root, const kit::Model& model, const Placing& placing) {
    const Bounds bounds = model.bounds();
    MeshRenderer& renderer = show(root, model);
    if (!placing.materials.empty()) renderer.setMaterial(placing.materials.at(placing.firstMaterial));
    addColliders(root, renderer.mesh(), bounds, placing);
    if (placing.mass > 0) root.add<RigidBody>().mass = placing.mass;

    QdItem& item = makePlaceable(root, bounds, placing.largestScale);
    item.MaterialList = placing.materials;
    item.selectMaterial = placing.firstMaterial;
    return item;
}

QdItem& makePlaceable(SceneObject& root, const Bounds& bounds, float largestScale) {
    QdItem& item = root.add<QdItem>();
    item.MaxScale = largestScale;
    holdBesideAim(item, bounds);
    item.isYPositionDown = item.isYPositionDownOnGriad = std::abs(bounds.min.y) < std::abs(bounds.center().y);
    return item;
}

}  // namespace taltrove::content
