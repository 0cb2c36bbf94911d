/*
 * Breaks a flat pane into a grid of triangular splinters, each an object with its own body and
 * collider. The grid's corners are worked out once in world space, and neighbouring splinters
 * share them. The splinters are made either at the start, to wait under an inactive parent, or
 * within the breaking call itself. Breaking then releases them and strips the pane, in that order
 * after the making, because a splinter may borrow the pane's material.
 */
#include "play/FW_GlassBreak.h"

#include "core/QdGlbOptions.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "play/PlaySound.h"

namespace taltrove {

namespace {

constexpr float splinterThickness = 0.005f;
constexpr float fastestSpin = 7;  // radians a second

float randomSwing() {
    return Random::shared().range(-1, 1);
}

// The first corner is the origin, so b and c are offsets from it. The second three indices repeat
// the triangle with the opposite winding, which keeps it visible from behind when back faces are
// culled.
MeshPtr twoSidedTriangle(Vec3 b, Vec3 c) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {Vec3{0}, b, c};
    mesh->normals.assign(3, axis::back);
    mesh->indices = {0, 1, 2, 2, 1, 0};
    return mesh;
}

// Disabling comes first, so the component is out of action whenever the destruction itself takes
// place.
void remove(Component* component) {
    if (!component) return;
    component->setEnabled(false);
    component->destroyComponent();
}

}  // namespace

void FW_GlassBreak::onStart() {
    if (!preCalculate || isBroken || splinterParent) return;
    bakeSplinters();
    splinterParent = object().addChild("Splinters");
    splinterParent->setActive(false);
    for (const Handle<SceneObject>& splinter : splinters) splinter->transform().setParent(&splinterParent->transform());
}

const std::vector<Handle<SceneObject>>& FW_GlassBreak::breakWindow() {
    // The flag is set before the work starts. A later call skips the block, but still plays the
    // sound and returns the same list.
    if (!std::exchange(isBroken, true)) {
        if (!splinterParent) bakeSplinters();
        releaseSplinters();
        removePane();
    }
    playSound(object(), breakingSound, QdGlbOptions::AudioVol);
    return splinters;
}

// Gives (partsX + 1) * (partsY + 1) corners, 121 for 10 by 10 cells. bakeSplinters computes its
// indices from this row by row order.
std::vector<Vec3> FW_GlassBreak::bakeVertices() const {
    const Mat4 toWorld = transform().matrix() * sheet;
    const Vec2 cells{partsX, partsY};
    std::vector<Vec3> corners;
    for (int row = 0; row <= partsY; ++row) {
        for (int column = 0; column <= partsX; ++column) {
            const Vec2 jitter{randomSwing(), randomSwing()};
            // Column 3 of 10 with a jitter of 0.5 gives 0.35, and so -0.15 on the sheet. The clamp
            // keeps a jittered corner from leaving the glass.
            const Vec2 corner = glm::clamp((Vec2{column, row} + jitter) / cells, 0.0f, 1.0f) - 0.5f;
            corners.push_back(transformPoint(toWorld, Vec3{corner, 0}));
        }
    }
    return corners;
}

void FW_GlassBreak::bakeSplinters() {
    // This also keeps a zero out of the division in bakeVertices.
    if (partsX < 1 || partsY < 1) return;
    const std::vector<Vec3> corners = bakeVertices();
    const int width = partsX + 1;
    for (int row = 0; row < partsY; ++row) {
        for (int column = 0; column < partsX; ++column) {
            // With 10 cells across, width is 11. Column 2 of row 1 then has low 13 and high 24,
            // and its triangles are 13, 14, 24 and 24, 14, 25.
            const int low = column + row * width;
            const int high = low + width;
            splinters.emplace_back(makeSplinter({corners[low], corners[low + 1], corners[high]}));
            splinters.emplace_back(makeSplinter({corners[high], corners[low + 1], corners[high + 1]}));
        }
    }
}

SceneObject& FW_GlassBreak::makeSplinter(const std::array<Vec3, 3>& corners) const {
    const HeldHooks untilComplete;
    const Mat4 toWorld = transform().matrix() * sheet;
    SceneObject& splinter = SceneObject::create("Glass Splinter");
    splinter.setLayer(layer);
    Transform& place = splinter.transform();
    // The pose must be set before pointToLocal is used below: it puts the first corner at the
    // local origin, where twoSidedTriangle expects it.
    place.setPose(corners[0], facing(transformVector(toWorld, axis::forward), transformVector(toWorld, axis::up)));

    const MeshPtr mesh = twoSidedTriangle(place.pointToLocal(corners[1]), place.pointToLocal(corners[2]));
    // A flat triangle's bounds have no depth, so the box is grown to get some.
    splinter.add<BoxCollider>().fit(mesh->bounds().grown(splinterThickness / 2));
    // This is the mean of the three corners; the first is zero and drops out of the sum.
    splinter.add<RigidBody>().centerOfMass = (mesh->positions[1] + mesh->positions[2]) / 3.0f;

    const Renderer* pane = get<Renderer>();
    const MaterialPtr glass = SplinterMaterial || !pane ? SplinterMaterial : pane->material();
    if (glass) MeshRenderer::addTo(splinter, mesh, {glass}).castsShadows = false;
    limitLifetime(splinter);
    return splinter;
}

void FW_GlassBreak::limitLifetime(SceneObject& splinter) const {
    if (destroySplintersTime > 0) splinter.destroy(destroySplintersTime);
    if (destroyPhysicsTime <= 0) return;
    splinter.get<RigidBody>()->destroyComponent(destroyPhysicsTime);
    if (destroyColliderWithPhysics) splinter.get<Collider>()->destroyComponent(destroyPhysicsTime);
}

void FW_GlassBreak::releaseSplinters() {
    if (splinterParent) splinterParent->setActive(true);
    // The setting holds for the whole layer. On the standard layer it would let unrelated objects
    // pass through each other too.
    if (layer != layers::standard) Physics::setLayersCollide(layer, layer, false);
    if (!addTorques) return;
    for (const Handle<SceneObject>& splinter : splinters)
        if (RigidBody* body = splinter ? splinter->get<RigidBody>() : nullptr)
            body->setAngularVelocity(Vec3{randomSwing(), randomSwing(), randomSwing()} * fastestSpin);
}

// The object itself stays, since it carries the audio source and the parent of splinters made in
// advance.
void FW_GlassBreak::removePane() {
    remove(get<Collider>());
    remove(get<Renderer>());
}

}  // namespace taltrove
