#pragma once

#include "engine/render/Material.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/terrain/Relief.h"

namespace taltrove {

using LayerColors = std::array<Vec3, TerrainData::maxLayers>;

/// Draws a terrain's surface. Its shader reads all four layers at the price of one: each is reduced to its light and
/// dark pattern, in one channel of a shared texture, and to the two colours between which that pattern runs.
class Ground {
public:
    Ground(const TerrainData& land, Vec3 corner);

    void draw(DrawList& list, Skyline& skyline);
    const Material& currentMaterial();
    /// Of each layer, as of the last `currentMaterial`.
    const LayerColors& meanColors() const { return means; }

private:
    void packLayers();
    /// The index of a point of the height map among the vertices, to which it is added if need be.
    std::uint32_t vertexAt(IVec2 point, gl::Geometry& geometry);

    const TerrainData& land;
    Vec3 corner;
    Relief relief;
    Material material;
    LayerColors means{};
    std::optional<std::vector<GroundLayer>> packedLayers;
    Grid<std::uint32_t> lastIndices;  // that each point had; only true if that vertex is the point
};

}  // namespace taltrove
