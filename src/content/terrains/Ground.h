#pragma once

#include <vector>

#include "engine/terrain/TerrainData.h"

/// The kinds of ground that terrains are covered with.
namespace taltrove::content::ground {

GroundLayer grass();
GroundLayer dryGrass();
GroundLayer autumnGrass();
GroundLayer sand();
GroundLayer rock();
GroundLayer snow();

/// What grows on layer 0.
std::vector<GrassKind> tufts();

}  // namespace taltrove::content::ground
