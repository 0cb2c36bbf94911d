/*
 * Paints overlapping roof tiles and registers one material per table row. A point is looked up in
 * its own row and in the rows above and below, because the tile above casts shade on it and the
 * tile below shows past the rounded corners.
 */
#include "content/materials/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;

struct Roofing {
    const char* name;
    IVec2 tilesPerMetre;
    std::uint32_t dark, light;
    float roundness;  ///< of a tile's lower edge, as a share of its height
};

constexpr Roofing roofings[] = {
    {"QdiMatRoof01", {5, 6}, 0xc4643a, 0xe8925c, 0.5f},
    {"QdiMatRoof02", {4, 6}, 0x3c424e, 0x606876, 0.14f},
};

/// Each tile lies in the shade of the row above, and the row below shows at its rounded corners.
Color roofingAt(const Roofing& roofing, Vec2 uv) {
    const auto tileAt = [&](Vec2 point) { return courses(point, roofing.tilesPerMetre, 0.5f); };
    const auto lowerEdge = [&](const Patch& tile) {
        // The edge lies at -0.5 in the middle of a tile and rises to roundness - 0.5 at its sides.
        // With a roundness of 0.5, an x of 0.3 gives -0.4. The max keeps a rounding error from
        // putting a negative number under the root.
        return roofing.roundness * (1 - std::sqrt(std::max(1 - 4 * tile.local.x * tile.local.x, 0.f))) - 0.5f;
    };
    const Vec2 rowStep(0, 1 / float(roofing.tilesPerMetre.y));
    const Patch here = tileAt(uv), above = tileAt(uv + rowStep), below = tileAt(uv - rowStep);
    const auto colourOf = [&](const Patch& tile, float belowCover) {
        const float shade = 0.5f + 0.5f * std::sqrt(progress(0, 0.5f, belowCover));
        const float gap = 0.55f + 0.45f * progress(0.5f, 0.45f, std::abs(tile.local.x));
        return blend(Color::hex(roofing.dark), Color::hex(roofing.light), tile.id).shaded(shade * gap);
    };
    // Negative in the cut corners, where the row below shows.
    const float aboveEdge = here.local.y - lowerEdge(here);
    // Adding 1 brings the edge of the row above into this tile's coordinates, which count in tile
    // heights.
    const Color top =
        colourOf(here, lowerEdge(above) + 1 - here.local.y).shaded(1 + 0.14f * progress(0.12f, 0, aboveEdge));
    return blend(colourOf(below, -aboveEdge), top, progress(0, 0.03f, aboveEdge))
        .shaded(0.94f + 0.1f * noise(uv, {60, 16}));
}

}  // namespace

void defineRoofing() {
    for (const Roofing& roofing : roofings) {
        defineMaterial(MaterialFamily::Roof, roofing.name, [&roofing] {
            return laidInMetres(Mapping::Box, 1, 0.25f,
                                patternTexture(256, [&roofing](Vec2 uv) { return roofingAt(roofing, uv); }));
        });
    }
}

}  // namespace taltrove::content
