#include "content/terrains/Terrains.h"

#include "content/terrains/Ground.h"
#include "content/terrains/Landscape.h"
#include "content/terrains/LandscapeData.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/Water.h"
#include "location/QdTerrainBehaviour.h"
#include "location/QdTerrainIO.h"

namespace taltrove::content {
namespace {

constexpr float horizonDistance = 12'000;  // metres; the haze has closed long before

/// A level sheet from the edges of a square of that size out to the horizon.
MeshPtr sheetAround(float size, float height) {
    auto mesh = std::make_shared<Mesh>();
    const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (std::uint32_t i = 0; i < 4; ++i) {
        for (float reach : {size / 2, horizonDistance})
            mesh->positions.push_back({size / 2 + corners[i].x * reach, height, size / 2 + corners[i].y * reach});
        const std::uint32_t here = 2 * i, next = 2 * ((i + 1) % 4);
        mesh->indices.insert(mesh->indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
    mesh->normals.assign(mesh->positions.size(), axis::up);
    return mesh;
}

void addWater(SceneObject& scenery, MeshPtr surface) {
    SceneObject& water = scenery.addChild("Water");
    water.setLayer(layers::water);
    MeshRenderer::addTo(water, std::move(surface), {Water::material()}).castsShadows = false;
}

/// Unseen walls, so that nobody walks off the edge and falls for ever. Rays and bullets pass.
void addFence(SceneObject& scenery, float size) {
    constexpr float thickness = 10;
    for (Vec3 side : {axis::left, axis::right, axis::back, axis::forward}) {
        SceneObject& wall =
            scenery.addChild("Fence", Vec3{size, terrainHeight, size} / 2.f + side * (size + thickness) / 2.f);
        wall.setLayer(layers::noRays);
        const float length = size + 2 * thickness;
        wall.add<BoxCollider>().setSize({side.x ? thickness : length, 4 * terrainHeight, side.z ? thickness : length});
    }
    Physics::setLayersCollide(layers::noRays, layers::bullets, false);
}

/// What is made from a landscape, each part when it is first needed.
struct LandParts {
    const Landscape* land = nullptr;
    std::shared_ptr<TerrainData> ground, surroundings;
    MeshPtr water;
};

/// Only the last landscape's parts are kept: they are large, and quick to make again.
LandParts& partsOf(const Landscape& land) {
    static LandParts& parts = *new LandParts;  // never destroyed, like every resource
    if (parts.land != &land) parts = {&land};
    return parts;
}

void addSurroundings(SceneObject& scenery, const Landscape& land, float height) {
    const Vec2 corner = surroundingsCorner(land);
    auto& surroundings = partsOf(land).surroundings;
    if (!surroundings) surroundings = makeSurroundings(land);
    scenery.addChild("Mountains", {corner.x, height, corner.y}).add<Terrain>().data = surroundings;
}

std::shared_ptr<TerrainData> addLandscape(SceneObject& scenery, const Landscape& land) {
    LandParts& parts = partsOf(land);
    if (!parts.ground) {
        parts.ground = makeTerrainData(land);
        parts.water = Water::surface(*parts.ground, land.waterLevel);
    }
    addWater(scenery, parts.water);
    if (land.isIsland())
        addWater(scenery, sheetAround(land.size, land.waterLevel));
    else
        addSurroundings(scenery, land, 0);
    return parts.ground;
}

/// Its ground is made anew for every scene, because generating or loading a location changes it.
std::shared_ptr<TerrainData> addPlain(SceneObject& scenery, const Landscape& plain) {
    addSurroundings(scenery, plain, -plain.sites.front().height);
    auto data = std::make_shared<TerrainData>(Vec3{plain.size, terrainHeight, plain.size}, plain.resolution,
                                              plain.resolution - 1);
    data->layers = {ground::grass(), ground::dryGrass(), ground::rock(), ground::snow()};
    data->grassKinds = ground::tufts();
    data->hasCliffs = true;
    return data;
}

}  // namespace

Terrain& addTerrain(const std::string& name) {
    SceneObject& scenery = SceneObject::create("Scenery");
    const Landscape* land = findLandscape(name);
    const auto data = land ? addLandscape(scenery, *land) : addPlain(scenery, *findLandscape(name, plains()));
    addFence(scenery, data->size().x);

    SceneObject& object = SceneObject::create(name);
    Terrain& terrain = object.add<Terrain>();  // after the mountains, to be the active one
    terrain.data = data;
    object.add<TerrainCollider>();
    object.add<QdTerrainBehaviour>().isMakeTerrain = QdTerrainIO::isTerrainGen(name);
    return terrain;
}

float waterLevel(const Terrain& terrain) {
    const Landscape* land = findLandscape(terrain.name());
    return land ? land->waterLevel : std::numeric_limits<float>::lowest();
}

Vec3 startingPoint(const Terrain& terrain) {
    const Landscape* land = findLandscape(terrain.name());
    if (!land) return terrain.data->size() * Vec3{0.5f, 0, 0.5f};
    const BuildingSite& site = land->sites.front();
    return site.at(0, -site.size.y / 4);
}

}  // namespace taltrove::content
