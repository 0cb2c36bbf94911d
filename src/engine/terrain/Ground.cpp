/*
 * Draws the height map's triangles with one material that blends up to four layers. Weights,
 * slopes and mottling are painted into maps set up at construction, while the layers' patterns are
 * packed again whenever the terrain's layers differ from those last packed. Drawing takes
 * triangles from the relief, shares their vertices through a grid of remembered indices, and
 * splits them into runs by the lamps that reach them. All runs lie in one scratch geometry, and
 * their vertices are relative to the terrain's corner.
 */
#include "engine/terrain/Ground.h"

#include <bit>

#include "engine/host/Parallel.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/terrain/Mottling.h"

namespace taltrove {
namespace {

constexpr int patternEdge = 512;
// Three deviations to either side of the mean; anything beyond is clamped.
constexpr float patternSpread = 6;  // standard deviations of a layer's brightness that its channel spans
constexpr Color bareGround = Color::grey(0.5f);
constexpr int drawnAfterObjects = 10;
// One level only: these maps are coarse, and a software rasteriser pays dearly for more.
constexpr Sampling landMap{.repeats = false, .hasMips = false, .isData = true};

/// A layer's colour is `mean + range * (pattern - 0.5)`.
struct Shades {
    Vec3 mean, range;
};

/// Writes the picture's brightness, repeated, into one channel.
Shades packLayer(const Bitmap& source, int repeats, Bitmap& patterns, std::uint8_t Pixel::*channel) {
    // The copy is halved until its repeats come to at most 768 texels, which limits how many
    // texels the sampling below skips. A picture 1024 wide with 2 repeats shrinks to 256.
    Bitmap picture = source;
    while (picture.width * repeats > patternEdge * 3 / 2) picture = picture.halved();
    const auto count = float(picture.pixels.size());
    glm::dvec3 sum{0}, covariance{0};
    for (const Pixel pixel : picture.pixels) sum += pixel.color().rgb();
    const Vec3 mean = Vec3(sum) / count;
    const auto brightness = [](Vec3 color) { return Color{color.r, color.g, color.b}.luminance(); };
    // Each colour channel is summed against the brightness, which tells how strongly that channel
    // follows light and dark.
    for (const Pixel pixel : picture.pixels)
        covariance += (pixel.color().rgb() - mean) * brightness(pixel.color().rgb() - mean);
    // Brightness is a weighted sum of the channels, so the brightness of this covariance is the
    // variance of the brightness itself. The lower limit keeps a picture of one flat colour from
    // dividing by zero.
    const float variance = std::max(brightness(Vec3(covariance) / count), 1e-6f);
    const float span = patternSpread * std::sqrt(variance);

    inParallel(patternEdge, [&](int y) {
        for (int x = 0; x < patternEdge; ++x) {
            const Color color = picture.get(x * repeats * picture.width / patternEdge % picture.width,
                                            y * repeats * picture.height / patternEdge % picture.height);
            // With a deviation of 0.1 the span is 0.6, so a texel 0.15 brighter than the mean is
            // stored as 0.75, or 191. Only the given channel is written, which leaves the other
            // layers' patterns intact.
            patterns.at(x, y).*channel = std::uint8_t(clamp01(brightness(color.rgb() - mean) / span + 0.5f) * 255);
        }
    });
    // Covariance over variance is the change of colour for each unit of brightness; times the
    // span, it is the change over the whole channel.
    return {mean, Vec3(covariance) / count / variance * span};
}

Bitmap paintWeights(const TerrainData& land) {
    Bitmap map(land.weightResolution(), land.weightResolution());
    std::ranges::transform(land.weights().values(), map.pixels.begin(), [](Vec4 weights) {
        const float total = weights.x + weights.y + weights.z + weights.w;
        // Weights are scaled to add up to one. Where none is set, the first layer takes the whole
        // texel.
        const Vec4 shares = total > 0 ? weights / total : Vec4(1, 0, 0, 0);
        return Pixel::from({shares.x, shares.y, shares.z, shares.w});
    });
    return map;
}

/// The normal's x and z, and two kinds of mottling that hide the layers' repeats.
Bitmap paintSlopes(const TerrainData& land) {
    const Grid<float>& heights = land.heights();
    // Turns a difference of stored heights across two cells into a slope. At 100 m of height and 2
    // m cells it is 25, so a difference of 0.02, 2 m over 4 m, gives a slope of 0.5.
    const Vec2 cell = land.cellSize(), rise = land.size().y / (2.f * cell);
    Bitmap map(heights.resolution(), heights.resolution());
    inParallel(map.height, [&](int z) {
        for (int x = 0; x < map.width; ++x) {
            const Vec3 normal = glm::normalize(Vec3((heights.clamped(z, x - 1) - heights.clamped(z, x + 1)) * rise.x, 1,
                                                    (heights.clamped(z - 1, x) - heights.clamped(z + 1, x)) * rise.y));
            // Metres from the corner, the same measure that the meadow passes to these functions,
            // so tufts and ground are mottled alike.
            const Vec2 place = Vec2(x, z) * cell;
            map.set(x, z, {normal.x * 0.5f + 0.5f, normal.z * 0.5f + 0.5f, brightnessAt(place), drynessAt(place)});
        }
    });
    return map;
}

/// Scale and offset from metres to the texels' centres.
Vec4 mapOnto(const TerrainData& land, int resolution) {
    const auto texels = float(resolution);
    // The outermost samples lie on the terrain's edges, not half a texel inside. With 4 texels, 0
    // m maps to 0.125 and the far edge to 0.875, the centres of the first and last texel.
    return {(texels - 1) / texels / Vec2(land.size().x, land.size().z), Vec2(0.5f / texels)};
}

}  // namespace

Ground::Ground(const TerrainData& land, Vec3 corner)
    : land(land),
      corner(corner),
      relief(land, corner),
      material{.order = drawnAfterObjects, .shader = Shader::load("engine/terrain/Ground.glsl")},
      lastIndices(land.heightResolution()) {
    material.setKeyword("CLIFFS", land.hasCliffs);
    material.properties.set("uWeights", Texture::painted([&land] { return paintWeights(land); }, landMap));
    material.properties.set("uSlopes", Texture::painted([&land] { return paintSlopes(land); }, landMap));
    material.properties.set("uToWeights", mapOnto(land, land.weightResolution()));
    material.properties.set("uToSlopes", mapOnto(land, land.heightResolution()));
}

void Ground::packLayers() {
    constexpr std::array channels{&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a};
    float tile = 0.01f;
    // The shared texture covers the largest tile, and smaller ones repeat within it: beside a 6 m
    // tile, a 2 m tile is packed 3 times. Repeats are whole numbers so that the pattern closes at
    // its edges.
    for (const GroundLayer& layer : land.layers) tile = std::max(tile, layer.tileSize);
    // A channel that no layer writes stays at 0.5, where the pattern adds nothing to the mean.
    Bitmap patterns(patternEdge, patternEdge, Color::grey(0.5f, 0.5f));
    Mat4 darkest(0), ranges(0);
    Shades shades{bareGround.rgb(), Vec3(0)};
    for (int i = 0; i < TerrainData::maxLayers; ++i) {
        const GroundLayer layer = i < int(land.layers.size()) ? land.layers[i] : GroundLayer{};
        if (layer.texture && !layer.texture->bitmap().empty())
            shades = packLayer(layer.texture->bitmap(), std::clamp(roundToInt(tile / layer.tileSize), 1, 16), patterns,
                               channels[i]);
        means[i] = shades.mean;
        // The colour at pattern 0, so that adding range times pattern gives the layer's colour.
        // Each layer has its own column.
        darkest[i] = Vec4(shades.mean - shades.range * 0.5f, 0);
        ranges[i] = Vec4(shades.range, 0);
    }
    material.texture = Texture::from(std::move(patterns), {.isData = true});
    material.tiling = Vec2(1 / tile);
    material.properties.set("uDarkest", darkest);
    material.properties.set("uRanges", ranges);
    packedLayers = land.layers;
}

const Material& Ground::currentMaterial() {
    // `packedLayers` starts out empty, which differs even from a terrain without layers, so the
    // first call packs.
    if (packedLayers != land.layers) packLayers();
    return material;
}

std::uint32_t Ground::vertexAt(IVec2 point, gl::Geometry& geometry) {
    const Vec3 place = relief.placeOf(point);
    std::uint32_t& index = lastIndices(point.y, point.x);
    // The remembered index may stem from an earlier geometry. Checking its range and the vertex's
    // position exposes that, so the grid needs no clearing between draws.
    if (index >= geometry.vertices.size() || geometry.vertices[index].position != place) {
        index = std::uint32_t(geometry.vertices.size());
        geometry.vertices.push_back({.position = place});
    }
    return index;
}

void Ground::draw(DrawList& list, Skyline& skyline) {
    const Lighting& lighting = list.lighting();
    std::map<LampSet, std::vector<std::uint32_t>> indicesByLamps;
    gl::Geometry& geometry = list.scratchGeometry();
    for (const Relief::Triangle& triangle : relief.trianglesFor(list.viewer(), skyline)) {
        Bounds box;
        if (!lighting.lamps.empty())
            for (const IVec2& point : triangle) box.include(corner + relief.placeOf(point));
        const LampSet lamps = lighting.lampsFor(box);
        // Triangles without lamps go straight into the geometry; the others wait, since a run must
        // be contiguous.
        std::vector<std::uint32_t>& indices = lamps == 0 ? geometry.indices : indicesByLamps[lamps];
        for (const IVec2& point : triangle) indices.push_back(vertexAt(point, geometry));
    }
    const Mat4 toWorld = composeMatrix(corner, noRotation);
    // Of two terrains the finer is the nearer, and so is drawn first.
    const Bounds rank = Bounds::around(list.viewer().eye + axis::down * land.cellSize().x, Vec3(0));
    // This run has to be measured before the lamps' indices are appended, or it would draw their
    // triangles as well.
    list.add({.geometry = &geometry, .run = geometry.whole(), .material = &currentMaterial()}, {toWorld, rank});
    for (const auto& [lamps, indices] : indicesByLamps) {
        // The run starts where the indices end so far: after 300 unlit ones, a set of 60 becomes
        // first index 300, count 60.
        const SubMesh run{geometry.whole().indexCount, std::uint32_t(indices.size())};
        geometry.indices.insert(geometry.indices.end(), indices.begin(), indices.end());
        list.add({.geometry = &geometry, .run = run, .material = &currentMaterial(), .lamps = lamps}, {toWorld, rank});
    }
}

}  // namespace taltrove
