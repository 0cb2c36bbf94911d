#pragma once

#include "engine/render/Renderer.h"

namespace taltrove {

/// Shows a mesh at its object's place.
class MeshRenderer : public Renderer {
public:
    /// Adds one to `object`.
    static MeshRenderer& addTo(SceneObject& object, MeshPtr mesh, std::vector<MaterialPtr> materials);

    const MeshPtr& mesh() const { return shape; }
    /// Set the same mesh again after it has grown or shrunk.
    void setMesh(MeshPtr mesh);
    Bounds bounds() const override;

private:
    void draw(DrawList& list) override;

    MeshPtr shape;
};

}  // namespace taltrove
