#pragma once

#include "engine/render/Cached.h"
#include "engine/render/HasHiddenMaterials.h"
#include "engine/render/Renderer.h"
#include "engine/terrain/TerrainData.h"

namespace taltrove {

/// Shows a piece of land with its grass and trees. Its corner is its object's position; it neither turns nor scales.
class Terrain : public Renderer, public HasHiddenMaterials {
public:
    /// The terrain enabled last, if it still is.
    static Terrain* active();

    std::shared_ptr<TerrainData> data;
    float grassDistance = 28;     // metres
    float treeMeshDistance = 70;  // beyond it, even tall trees are pictures

    /// The world height of the ground below or above a world point.
    float heightAt(Vec3 point) const;
    Bounds bounds() const override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Scenery;

    std::vector<const Material*> hiddenMaterials() override;
    void onLateFrame() override;
    void draw(DrawList& list, const Bounds& where) override;

    Cached<Scenery> scenery;
};

}  // namespace taltrove
