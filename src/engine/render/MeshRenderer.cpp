/*
 * Connects a mesh and its materials to the draw list at the object's place. Bounds and triangle
 * count come from the mesh, and both cope with having none.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/pipeline/DrawList.h"

namespace taltrove {

MeshRenderer& MeshRenderer::addTo(SceneObject& object, MeshPtr mesh, std::vector<MaterialPtr> materials) {
    return object.add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.shape = std::move(mesh);
        renderer.materials = std::move(materials);
    });
}

std::vector<const MeshRenderer*> MeshRenderer::shownBy(const SceneObject& top) {
    std::vector<const MeshRenderer*> shown;
    for (const MeshRenderer* renderer : top.getAllBelow<MeshRenderer>())
        if (renderer->isEnabled() && !renderer->showsOnlyShadow && renderer->shape) shown.push_back(renderer);
    return shown;
}

void MeshRenderer::setMesh(MeshPtr mesh) {
    shape = std::move(mesh);
    // Called even when the mesh is the same one, as its contents may have changed.
    reshaped();
}

int MeshRenderer::triangleCount() const {
    return shape ? shape->triangleCount() : 0;
}

Bounds MeshRenderer::bounds() const {
    // A point at the object rather than an empty box, so that the centre, which `ProbeLit` reads,
    // is still a place.
    if (!shape || shape->positions.empty()) return Bounds::around(transform().position(), Vec3(0));
    return shape->bounds().transformed(transform().matrix());
}

void MeshRenderer::draw(DrawList& list, const Bounds& where) {
    const Transform* parent = transform().parent();
    const bool isCarried = parent && parent->position() != Vec3(0);
    if (shape) list.addMesh(*shape, materials, {transform().matrix(), where, tint, &properties, isCarried});
}

}  // namespace taltrove
