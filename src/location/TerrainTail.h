#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/terrain/Grid.h"

namespace taltrove {

class Terrain;
class TerrainData;

/// The ground of a generated terrain, as the binary end of a location file holds it: a separator, the heights, a
/// separator, the weights of the ground layers.
struct TerrainTail {
    Grid<float> heights;
    Grid<Vec4> weights;

    /// Adds the keys that end the text part.
    static void writeKeys(const TerrainData& land);
    static void append(const TerrainData& land, std::string& contents);

    /// Takes the sizes from the text part, or else from `land`. None, before anything is allocated, unless a terrain
    /// can have those sizes and `bytes` holds that much.
    static std::optional<TerrainTail> parse(std::string_view bytes, const TerrainData& land);
    void applyTo(Terrain& terrain) const;
};

}  // namespace taltrove
