#pragma once

#include "engine/render/Material.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/terrain/Skyline.h"
#include "engine/terrain/TerrainData.h"

namespace taltrove {

/// Draws a terrain's trees: near ones as their models, far ones as pictures of them that turn to the viewer.
class Forest {
public:
    Forest(const TerrainData& land, Vec3 corner);

    void draw(DrawList& list, Skyline& skyline, float meshDistance);
    std::vector<const Material*> materials();

private:
    struct Part {
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;
        Mat4 toModel;
        Color tint;
    };
    struct Species {
        Handle<SceneObject> model;
        std::vector<Part> parts;
        Bounds bounds;
        Material picture;
    };
    /// Trees that stand near each other, placed in the world.
    struct Grove {
        Bounds bounds;
        std::vector<Tree> trees;
    };

    static Species study(const Handle<SceneObject>& model);
    /// Does nothing while the kinds are the same.
    void plant();
    void drawModel(DrawList& list, const Tree& tree) const;
    void addPicture(gl::Geometry& cards, const Tree& tree, const Viewer& viewer) const;

    const TerrainData& land;
    Vec3 corner;
    std::vector<Species> species;
    std::vector<Grove> groves;
};

}  // namespace taltrove
