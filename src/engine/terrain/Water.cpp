/*
 * Builds a level sheet of squares over the land that lies under water, and the material to draw it
 * with. `cover` starts from the whole terrain and quarters it where the depth varies visibly;
 * `addSquare` writes the squares that remain. The mesh is a snapshot, so later changes to the land
 * do not move its shore.
 */
#include "engine/terrain/Water.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/terrain/TerrainData.h"

namespace taltrove {
namespace {

constexpr float clearDepth = 1.6f;  // metres of water that hide the ground
constexpr int finestSquares = 128;  // along the terrain's edge

struct SurfaceBuilder {
    const TerrainData& land;
    float level;
    Mesh mesh{};

    float depthAt(IVec2 point) const { return level - land.heights()(point.y, point.x) * land.size().y; }

    /// Open water takes large squares, the shore small ones.
    void cover(IVec2 first, int cells) {
        float least = std::numeric_limits<float>::max(), most = 0;
        for (int z = 0; z <= cells; ++z) {
            for (int x = 0; x <= cells; ++x) {
                least = std::min(least, depthAt(first + IVec2(x, z)));
                most = std::max(most, depthAt(first + IVec2(x, z)));
            }
        }
        if (most <= 0) return;
        // Either every point is at least 1.6 metres deep, or the depths differ by less than 0.16
        // metres, so four corners can stand for the whole square.
        const bool isEven = least >= clearDepth || most - least < 0.1f * clearDepth;
        // With 1025 points the halving stops at 8 cells, since 8 * 128 < 1025; that makes 1024 / 8
        // = 128 squares along the edge.
        if (isEven || cells == 1 || cells * finestSquares < land.heightResolution()) return addSquare(first, cells);
        for (const IVec2& quarter : {IVec2(0, 0), IVec2(0, 1), IVec2(1, 1), IVec2(1, 0)})
            cover(first + quarter * (cells / 2), cells / 2);
    }

    void addSquare(IVec2 first, int cells) {
        // Squares share no vertices. All lie at `level`, so large ones meet small ones without
        // gaps.
        const auto start = std::uint32_t(mesh.positions.size());
        for (const IVec2& corner : {IVec2(0, 0), IVec2(0, 1), IVec2(1, 1), IVec2(1, 0)}) {
            const IVec2 point = first + corner * cells;
            const Vec2 place = Vec2(point) * land.cellSize();
            mesh.positions.emplace_back(place.x, level, place.y);
            mesh.colors.push_back(colors::white.withAlpha(progress(0, clearDepth, depthAt(point))));
        }
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(start + corner);
    }
};

}  // namespace

MeshPtr Water::surface(const TerrainData& land, float level) {
    SurfaceBuilder builder{land, level};
    builder.cover({0, 0}, land.heightResolution() - 1);
    builder.mesh.computeNormals();
    builder.mesh.keepsDetail = true;
    // Where no land lies under water, this is a mesh without vertices, not null.
    return std::make_shared<Mesh>(std::move(builder.mesh));
}

MaterialPtr Water::material(const Color& deepColor) {
    MaterialPtr water = Material::withShader("engine/terrain/Water.glsl", Blend::Alpha);
    water->color = deepColor;
    water->isTwoSided = true;
    water->order = -1;  // splashes and smoke lie over it
    return water;
}

}  // namespace taltrove
