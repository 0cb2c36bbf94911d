/*
 * Walks a grid of jittered spots over a piece of land, and rolls at each whether something grows
 * there and then what. The chance comes from the distance to building sites, the altitude, the
 * slope and a noise that forms the woods, and it also sways the choice of plant. A single
 * generator with a fixed seed serves the whole walk, so an extra or missing draw changes
 * everything planted after it.
 */
#include "content/terrains/Vegetation.h"

#include "content/terrains/Landscape.h"
#include "content/terrains/Relief.h"
#include "engine/math/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/terrain/TerrainData.h"

namespace taltrove::content {
namespace {

enum class Habit { Conifer, Broadleaf, Bush, Boulder };

struct Species {
    const char* templatePath;
    Habit habit;
    float trunkRadius;
};

// A species' index here is also its tree kind, so the piece must have no kinds before planting
// adds these in the same order.
constexpr Species allSpecies[] = {
    {"QdiTree/QdSpruce1", Habit::Conifer, 0.2f}, {"QdiTree/QdSpruce2", Habit::Conifer, 0.2f},
    {"QdiTree/QdSpruce3", Habit::Conifer, 0.2f}, {"QdiTree/QdiTreeBroadLeaf01a1", Habit::Broadleaf, 0.25f},
    {"QdiTree/QdiBush2", Habit::Bush, 0},        {"QdiObject/QdiRock01i01", Habit::Boulder, 0.4f},
};

constexpr float clearingRoundSites = 3;  // metres
constexpr float lowestShore = 0.45f;     // metres above the water
constexpr float steepestGround = 0.74f;  // the upward part of its normal
constexpr float strayChance = 0.035f;    // of something growing outside the woods

// Draws until the habit fits, so its species are equally likely. A habit without any species would
// loop for ever.
int pickSpecies(Habit habit, Random& random) {
    for (;;)
        if (const int kind = random.integer(0, std::size(allSpecies)); allSpecies[kind].habit == habit) return kind;
}

/// The chance that something grows at a place, from 0 to 1.
float fertility(const Landscape& land, Vec2 place, float altitude, Vec3 normal) {
    const float fromSite = land.distanceToSite(place);
    const float shore = land.isIsland() ? 3 : lowestShore;
    if (fromSite < clearingRoundSites || altitude < shore || normal.y < steepestGround) return 0;
    // Falls from 1 at a site to 0 at `woodSize` metres. Its 0.2 is enough to make full wood where
    // the noise is only 0.
    const float nearSite = smoothProgress(land.woods.woodSize, 0, fromSite);  // woods frame what is built
    const float wood = smoothProgress(0, 0.2f, relief::hills(place / land.woods.woodSize, 3, 5) + 0.2f * nearSite);
    // At most 0.85 inside a wood. With a tree line of 100 m, growth thins from 60 m and ends at
    // 100 m.
    return std::max(wood * 0.85f, strayChance) *
           smoothProgress(land.woods.treeLine, land.woods.treeLine * 0.6f, altitude);
}

Habit pickHabit(const Woods& woods, float altitude, float chance, Random& random) {
    // Judged by the final chance, so a wood thinned out near the tree line counts as open land and
    // gets more bushes and boulders.
    const bool isInWood = chance > 0.4f;
    if (random.chance(isInWood ? 0.12f : 0.5f)) return random.chance(0.65f) ? Habit::Bush : Habit::Boulder;
    return random.chance(woods.coniferShare + altitude / woods.treeLine) ? Habit::Conifer : Habit::Broadleaf;
}

}  // namespace

void plantWoods(TerrainData& piece, const Landscape& land, Vec2 corner) {
    for (const Species& species : allSpecies)
        piece.treeKinds.push_back({Templates::load(species.templatePath), species.trunkRadius});

    const bool isSurroundings = piece.size().x > land.size;
    const float spacing = land.woods.spacing * (isSurroundings ? 1.25f : 1);
    // Uses the land's own spacing, not the wider one, so that trees are equally tall on both sides
    // of the edge.
    const float stature = std::sqrt(land.woods.spacing / 5);  // trees with more room grow taller
    const int rows = int(piece.size().x / spacing);
    Random random(7);
    std::vector<Tree> trees;
    for (int cell = 0; cell < rows * rows; ++cell) {
        // The jitter stays below half a cell, which keeps a spot within its own cell and the
        // piece.
        const Vec2 spot = (Vec2{cell % rows, cell / rows} + 0.5f + 0.48f * random.inCircle()) * spacing;
        const Vec2 place = corner + spot;
        if (isSurroundings && relief::outside(place, Vec2(land.size / 2), Vec2(land.size / 2)) < 0) continue;
        const float altitude = piece.heightAt(spot.x, spot.y) - land.waterLevel;
        const float chance = fertility(land, place, altitude, piece.normalAt(spot.x, spot.y));
        if (!random.chance(chance)) continue;
        // Braced initialisers run in the order written, which fixes the order of these random
        // draws.
        trees.push_back({.position = {spot.x, 0, spot.y},
                         .scale = random.range(0.75f, 1.3f) * stature,
                         .yaw = random.range(0, 360),
                         .tint = Color{random.range(0.85f, 1.1f), random.range(0.9f, 1.05f), random.range(0.8f, 1)},
                         .kind = pickSpecies(pickHabit(land.woods, altitude, chance, random), random)});
    }
    piece.setTrees(std::move(trees));
}

}  // namespace taltrove::content
