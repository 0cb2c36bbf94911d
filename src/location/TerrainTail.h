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

    /// The sizes of a generated terrain's ground until a file gives it others, and so those of a file that names none.
    static constexpr int generatedHeightResolution = 513;
    static constexpr int generatedWeightResolution = generatedHeightResolution - 1;

    /// Whether a terrain can have the sizes that the store's text names, or else the generated ones, and `bytes`
    /// hold that much. Nothing is allocated.
    static bool fits(std::string_view bytes);
    /// None, before anything is allocated, unless it `fits`.
    static std::optional<TerrainTail> parse(std::string_view bytes);
    void applyTo(Terrain& terrain) const;
};

}  // namespace taltrove
