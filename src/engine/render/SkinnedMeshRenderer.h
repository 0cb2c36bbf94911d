#pragma once

#include "engine/render/MeshRenderer.h"

namespace taltrove {

class Transform;

/// Shows a mesh that bends with bones. The pose is only worked out when it is drawn.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// One for each of the mesh's bind poses. A missing bone leaves its vertices at rest.
    std::vector<Handle<Transform>> bones;

    /// Makes the present pose the mesh's pose of rest, by filling in its bind poses.
    void bindPresentPose();
    /// The present pose as a plain mesh, in the object's own space.
    MeshPtr bake() const;
    Bounds bounds() const override;

private:
    void draw(DrawList& list, const Bounds& where) override;
    bool isRestless() const override { return true; }

    /// For each bone, from the mesh's space to the world.
    std::vector<Mat4> pose() const;
};

}  // namespace taltrove
