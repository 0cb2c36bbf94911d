#pragma once

#include "engine/math/Math.h"

namespace taltrove {
class TerrainData;
}

namespace taltrove::content {

struct Landscape;

/// Scatters trees, bushes and boulders over a piece of a landscape whose corner lies at `corner`. They keep clear of
/// the building sites, the water, steep ground and, in the surroundings, of the terrain proper.
void plantWoods(TerrainData& piece, const Landscape& land, Vec2 corner);

}  // namespace taltrove::content
