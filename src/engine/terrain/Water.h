#pragma once

#include "engine/math/Color.h"
#include "engine/render/Assets.h"

namespace taltrove {

class TerrainData;

/// Still water that ripples, mirrors the sky and glitters in the sun. Give both to a `MeshRenderer`.
struct Water {
    /// The surface wherever the land lies below `level` metres, in the terrain's space. It clears towards the shore.
    static MeshPtr surface(const TerrainData& land, float level);
    /// Also fits any other level mesh.
    static MaterialPtr material(const Color& deepColor = {0.1f, 0.3f, 0.38f, 0.92f});
};

}  // namespace taltrove
