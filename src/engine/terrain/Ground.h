#pragma once

#include "engine/render/Material.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/terrain/Relief.h"

namespace taltrove {

/// Draws a terrain's surface. Its shader reads all four layers at the price of one: each is reduced to its light and
/// dark pattern, in one channel of a shared texture, and to the two colours between which that pattern runs.
class Ground {
public:
    Ground(const TerrainData& land, Vec3 corner);

    void draw(DrawList& list);
    const Material& currentMaterial();

private:
    void packLayers();

    const TerrainData& land;
    Vec3 corner;
    Relief relief;
    Material material;
    std::optional<std::vector<GroundLayer>> packedLayers;
    std::unordered_map<int, std::uint32_t> vertexOf;  // kept for its buckets
};

}  // namespace taltrove
