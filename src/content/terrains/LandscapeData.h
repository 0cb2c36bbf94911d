#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace taltrove {
class TerrainData;
}

namespace taltrove::content {

struct Landscape;

/// Metres from the lowest ground that any terrain can have to the highest.
inline constexpr float terrainHeight = 600;

/// A landscape's shape, covered with grass, sand and rock, and planted.
std::shared_ptr<TerrainData> makeTerrainData(const Landscape& land);

/// The mountains that are seen around a valley: coarser land that meets the terrain's edge and dips under its middle.
std::shared_ptr<TerrainData> makeSurroundings(const Landscape& land);
Vec2 surroundingsCorner(const Landscape& land);

}  // namespace taltrove::content
