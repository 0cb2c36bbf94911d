/*
 * Covers the ground around a perspective viewer with tufts, in square patches kept from picture to
 * picture. Each draw first discards outdated patches, then refreshes the materials, and only then
 * sows and draws the patches within reach. That order keeps each patch's runs in step with the
 * materials, as both are indexed by grass kind. A tuft carries in its alpha the share of the reach
 * up to which it shows, and this thins out distant patches without sowing them again.
 */
#include "engine/terrain/Meadow.h"

#include "engine/math/Random.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/Stage.h"
#include "engine/terrain/Mottling.h"

namespace taltrove {
namespace {

constexpr float patchEdge = 8;
// Ground steeper than about 41 degrees stays bare.
constexpr float leastUpright = 0.75f;   // the y of the ground's normal
constexpr float shortestSight = 0.4f;   // of the reach: the distance at which the grass starts to thin out
constexpr float largestObstacle = 150;  // anything larger is scenery, not a floor
constexpr float driestShare = 0.35f;    // no tuft is dry all through
constexpr int drawnBeforeGround = 5;

/// A fan of thin blades, paler towards their tips.
Bitmap paintBlades() {
    constexpr int width = 128, height = 64, blades = 26;
    Bitmap picture(width, height, Color::grey(0.9f, 0));
    // The fixed seed makes the picture come out the same each time.
    Random random(7);
    for (int blade = 0; blade < blades; ++blade) {
        const float root = random.range(-1, 1), lean = root * 0.17f + random.range(-0.1f, 0.1f);
        // Outer blades are shorter: one in the middle may reach all 64 pixels, one at the edge at
        // most 38.
        const float tall = random.range(0.55f, 1) * (1 - 0.4f * root * root) * height, shade = random.range(0.86f, 1);
        for (int y = 0; y < int(tall); ++y) {
            const float along = float(y) / tall, center = (0.5f + root * 0.22f + lean * along * along) * width;
            const float half = 1.7f * (1 - along * along) + 0.2f;
            for (int x = std::max(int(center - half - 1), 0); x < std::min(int(center + half + 2), width); ++x) {
                // Coverage falls from 1 to 0 over one pixel at the blade's edge, which smooths it.
                const float cover = clamp01(half - std::abs(float(x) + 0.5f - center) + 0.5f);
                // Where blades cross, the one that covers more of the pixel wins and nothing is
                // blended. An equal one painted later replaces the earlier.
                if (cover >= picture.get(x, y).a)
                    picture.set(x, y, Color::grey(shade * (0.62f + 0.38f * along), cover));
            }
        }
    }
    return picture;
}

const TexturePtr& plainBlades() {
    static const TexturePtr texture = Texture::painted(paintBlades, {.repeats = false, .keepsCoverage = true});
    return texture;
}

bool isCovered(Vec3 root, Vec2 size, const std::vector<Bounds>& obstacles) {
    // The width serves for both horizontal directions, so the test does not depend on how the tuft
    // is turned.
    const Bounds tuft = Bounds::around(root + axis::up * (size.y / 2), {size.x, size.y, size.x});
    return std::ranges::any_of(obstacles, [&](const Bounds& obstacle) { return obstacle.overlaps(tuft); });
}

}  // namespace

void Meadow::draw(DrawList& list, float reach) {
    const Viewer& viewer = list.viewer();
    // The sun's view counts as orthographic too, so grass casts no shadow.
    if (land.grassKinds.empty() || reach <= 0 || viewer.isOrthographic) return;
    dropStalePatches(viewer, reach);
    currentMaterials(reach);

    const Vec2 eye(viewer.eye.x - corner.x, viewer.eye.z - corner.z), size(land.size().x, land.size().z);
    // Clamping to the terrain keeps the indices from going negative. With the eye at 20 m, a reach
    // of 30 m and 100 m of land, patches 0 to 6 are visited.
    const IVec2 first = glm::clamp(eye - reach, Vec2(0), size) / patchEdge;
    const IVec2 last = glm::clamp(eye + reach, Vec2(0), size) / patchEdge;
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Bounds box = boundsOf({x, z});
            if (viewer.distanceTo(box) >= reach || !viewer.frustum.touches(box)) continue;
            // A map's entries stay where they are when others are added, so the geometries already
            // listed remain valid while further patches are sown.
            const auto [entry, isNew] = patches.try_emplace({x, z});
            if (isNew) sow(entry->second, {x, z});
            drawPatch(list, entry->second, reach);
        }
    }
}

void Meadow::drawPatch(DrawList& list, Patch& patch, float reach) {
    const float share = list.viewer().distanceTo(patch.bounds) / reach;
    for (std::size_t kind = 0; kind < patch.runs.size(); ++kind) {
        SubMesh run = patch.runs[kind];
        const auto sightOfLast = [&] {
            // Each tuft has six indices, and the last one leads to a vertex whose alpha is the
            // tuft's sight.
            return patch.tufts.vertices[patch.tufts.indices[run.firstIndex + run.indexCount - 1]].color.color().a;
        };
        while (run.indexCount > 0 && sightOfLast() < share) run.indexCount -= 6;
        list.add({.geometry = &patch.tufts,
                  .run = run,
                  .material = &materials[kind],
                  .lamps = list.lighting().lampsFor(patch.bounds),
                  .showsBothSides = true},
                 {Mat4(1), patch.bounds});
    }
}

void Meadow::dropStalePatches(const Viewer& viewer, float reach) {
    const Stage& stage = Stage::current();
    const std::int64_t picturesSince = stage.picture() - std::exchange(checkedInPicture, stage.picture());
    // If a picture was skipped, its changed places went unseen, so no patch can be relied on.
    if (kinds != land.grassKinds || picturesSince > 1) patches.clear();
    kinds = land.grassKinds;
    // Further draws within the same picture have nothing new to check.
    if (picturesSince == 0) return;
    std::erase_if(patches, [&](const auto& entry) {
        const Bounds& box = entry.second.bounds;
        // Patches are sown within one reach but kept up to two, so moving to and fro at the border
        // does not sow them over and over.
        return viewer.distanceTo(box) > 2 * reach ||
               std::ranges::any_of(stage.changedPlaces(), [&](const Bounds& place) { return place.overlaps(box); });
    });
}

const std::vector<Material>& Meadow::currentMaterials(float reach) {
    static const Material grass{.blend = Blend::Cutout,
                                .order = drawnBeforeGround,
                                .shader = Shader::load("engine/terrain/Foliage.glsl"),
                                .keywords = {"GRASS"}};
    materials.resize(land.grassKinds.size(), grass);
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const GrassKind& kind = land.grassKinds[i];
        materials[i].texture = kind.texture ? kind.texture : plainBlades();
        // The soil colour is as of the ground's last packing, so the ground's material has to be
        // brought up to date before this.
        const Vec3 soil = ground.meanColors()[std::clamp(kind.layer, 0, TerrainData::maxLayers - 1)];
        materials[i].properties.set("uGround", Vec4(soil, kind.groundShare));
        materials[i].properties.set("uTuftSize", kind.size);
        materials[i].properties.set("uGrassDistance", reach);
        materials[i].properties.set("uWaving", land.grassWaving);
    }
    return materials;
}

Bounds Meadow::boundsOf(IVec2 index) const {
    Bounds box;
    for (const float z : {0.f, 0.5f, 1.f}) {
        for (const float x : {0.f, 0.5f, 1.f}) {
            const Vec2 place = (Vec2(index) + Vec2(x, z)) * patchEdge;
            box.include(corner + Vec3(place.x, land.heightAt(place.x, place.y), place.y));
        }
    }
    // Nine heights can miss a bump between them, and the tufts rise above the ground; the margin
    // of 1 m allows for both.
    return box.grown(1);
}

void Meadow::sow(Patch& patch, IVec2 index) const {
    patch.bounds = boundsOf(index);
    std::vector<Bounds> obstacles = Stage::current().restingIn(patch.bounds);
    std::erase_if(obstacles, [](const Bounds& box) { return length(box.size()) > largestObstacle; });
    // Seeded by the patch's place, so a forgotten patch grows back the same.
    Random random(std::uint64_t(index.x) << 32 | std::uint64_t(index.y));

    for (const GrassKind& kind : kinds) {
        const std::uint32_t firstIndex = patch.tufts.whole().indexCount;
        // A layer out of range yields no tufts, which also protects the index into the weights
        // below. The empty run is still stored, as runs are matched to kinds by position.
        const int count = kind.layer >= 0 && kind.layer < TerrainData::maxLayers
                              ? roundToInt(kind.density * patchEdge * patchEdge)
                              : 0;
        for (int i = 0; i < count; ++i) {
            const Vec2 place = (Vec2(index) + Vec2{random.value(), random.value()}) * patchEdge;
            // All random values of a tuft are drawn before any test can skip it, so a new obstacle
            // removes the tufts it covers without shifting the others.
            const float luck = random.range(0.4f, 0.9f), size = random.range(0.7f, 1.3f);
            if (place.x > land.size().x || place.y > land.size().z) continue;
            const Vec3 root = corner + Vec3(place.x, land.heightAt(place.x, place.y) - 0.02f, place.y);
            const Vec3 normal = land.normalAt(place.x, place.y);
            // The threshold varies between 0.4 and 0.9, so grass thins out gradually where its
            // layer fades: a weight of 0.65 keeps about half.
            if (land.weightsAt(place.x, place.y)[kind.layer] < luck || normal.y < leastUpright) continue;
            if (isCovered(root, kind.size * size, obstacles)) continue;

            const Color color =
                blend(kind.healthyColor, kind.dryColor, driestShare * smoothProgress(0.35f, 0.9f, drynessAt(place)));
            // Sight runs from 1 for the first tuft down towards 0.4. The index, not the tufts that
            // took root, sets it, so the order holds even with gaps.
            const float sight = blend(1.f, shortestSight, std::sqrt(float(i) / float(count)));
            const Color shaded = color.shaded(0.84f + 0.32f * brightnessAt(place));
            // Without edges, all four corners lie at the root. The tuft's size travels in
            // `boxAxis` instead.
            patch.tufts.addCard(root, Vec3(0), Vec3(0), Pixel::from(shaded.withAlpha(sight)));
            for (gl::Vertex& vertex : std::span(patch.tufts.vertices).last(4)) {
                vertex.normal = normal;
                vertex.boxAxis = size;  // as the shader reads it
            }
        }
        patch.runs.push_back({firstIndex, patch.tufts.whole().indexCount - firstIndex});
    }
}

}  // namespace taltrove
