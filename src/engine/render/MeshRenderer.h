#pragma once

#include "engine/render/Renderer.h"

namespace taltrove {

/// Shows a mesh at its object's place.
class MeshRenderer : public Renderer {
public:
    /// Adds one to `object`.
    static MeshRenderer& addTo(SceneObject& object, MeshPtr mesh, std::vector<MaterialPtr> materials);
    /// Those with a mesh that would show if `top` were active, on it and below it.
    static std::vector<const MeshRenderer*> shownBy(const SceneObject& top);

    const MeshPtr& mesh() const { return shape; }
    /// Set the same mesh again after it has grown or shrunk.
    void setMesh(MeshPtr mesh);
    Bounds bounds() const override;
    int triangleCount() const override;

private:
    void draw(DrawList& list, const Bounds& where) override;

    MeshPtr shape;
};

}  // namespace taltrove
