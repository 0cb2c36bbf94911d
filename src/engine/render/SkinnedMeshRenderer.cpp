/*
 * Bends a mesh by matrices that lead from its own space to the world. `bindPresentPose` stores how
 * the object stands relative to each bone, `pose` combines that with where the bones are now, and
 * `bounds`, `bake` and `draw` build on `pose`. They check for a mesh first, since `pose` does not.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/MeshForms.h"

namespace taltrove {

void SkinnedMeshRenderer::bindPresentPose() {
    if (!mesh()) return;
    mesh()->bindPoses.clear();
    // With an unrotated object at x = 2 and bone at x = 5 this stores a shift of -3. Once the bone
    // is at 6, `pose` gives 3, so the vertices have moved by 1. A missing bone still takes a slot,
    // to keep the indices aligned.
    for (const Handle<Transform>& bone : bones)
        mesh()->bindPoses.push_back(bone ? inverse(bone->matrix()) * transform().matrix() : Mat4(1));
    mesh()->changed();
}

std::vector<Mat4> SkinnedMeshRenderer::pose() const {
    // At least one matrix, so that `bounds` can clamp an index to the last.
    std::vector<Mat4> matrices(std::max<std::size_t>(mesh()->bindPoses.size(), 1), transform().matrix());
    for (std::size_t i = 0; i < std::min(bones.size(), mesh()->bindPoses.size()); ++i)
        if (bones[i]) matrices[i] = bones[i]->matrix() * mesh()->bindPoses[i];
    return matrices;
}

MeshPtr SkinnedMeshRenderer::bake() const {
    if (!mesh()) return nullptr;
    auto baked = std::make_shared<Mesh>(*mesh());
    std::vector<Mat4> matrices = pose();
    const Mat4 toObject = inverse(transform().matrix());
    for (Mat4& matrix : matrices) matrix = toObject * matrix;
    for (std::size_t i = 0; i < std::min(baked->positions.size(), baked->boneWeights.size()); ++i) {
        const Mat4 bend = blendBones(baked->boneWeights[i], matrices);
        baked->positions[i] = transformPoint(bend, baked->positions[i]);
        if (i < baked->normals.size()) baked->normals[i] = normalized(transformVector(bend, baked->normals[i]));
    }
    baked->boneWeights.clear();
    baked->bindPoses.clear();
    baked->distantForm = nullptr;
    return baked;
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh() || mesh()->boneWeights.empty()) return MeshRenderer::bounds();
    const std::vector<Mat4> matrices = pose();
    const std::span<const Bounds> parts = MeshForms::of(*mesh()).boneBounds();
    Bounds all;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!parts[i].isEmpty()) all.include(parts[i].transformed(matrices[std::min(i, matrices.size() - 1)]));
    return all;
}

void SkinnedMeshRenderer::draw(DrawList& list, const Bounds& where) {
    if (mesh()) list.addMesh(*mesh(), materials, {transform().matrix(), where, tint, &properties}, pose());
}

}  // namespace taltrove
