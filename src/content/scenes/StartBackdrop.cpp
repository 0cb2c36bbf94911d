#include "content/scenes/StartBackdrop.h"

#include "content/kit/Shapes.h"
#include "content/materials/Materials.h"
#include "content/objects/Catalogue.h"
#include "content/objects/Placeable.h"
#include "content/terrains/Ground.h"
#include "content/terrains/Relief.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"

namespace taltrove::content {
namespace {

struct Prop {
    const char* key;
    Vec3 foot;
    float yaw = 0;
    float scale = 1;
};

// The cottage's front runs along x at z = 0; the camera looks at it from the front left.
// clang-format off
constexpr Prop props[] = {
    {"QdiDoorPlank01",       {0.5f, 0, 0.12f}},
    {"QdiWindow02",          {2.5f, 1, 0.12f}},
    {"QdStairs01",           {-1.15f, 0, 2.4f}, 90},
    {"QdiBox01Crate",        {-2.1f, 0, -0.9f}, 20},
    {"WoodPalette",          {-2.5f, 0, 1.6f}, -15},
    {"QdWoodBarrel01",       {3.9f, 0, -0.7f}},
    {"QdPumpkin_zug_01",     {1.4f, 0, -0.5f}, 20},
    {"QdiStol01",            {0.2f, 0, -4.4f}, 15},
    {"QdBottleWine01",       {-0.3f, 0.75f, -4.3f}},
    {"QdBottleBeer03",       {0.1f, 0.75f, -4.4f}},
    {"QdBottleWine01",       {0.6f, 0.75f, -4.5f}},
    {"QdiTarget01",          {3.6f, 0.55f, -2.4f}, 20},
    {"QdiBush3",             {2.7f, 0, -0.8f}, 0, 0.7f},
    {"QdiTreeBroadLeaf01b2", {7.5f, 0, 3.5f}},
    {"QdiTreeBroadLeaf01b2", {-1, 0, 14}, 120, 0.9f},
    {"QdSpruce1",            {4, 0, 12}, 0, 1.1f},
    {"QdSpruce1",            {11, 0, 14}, 70},
    {"QdSpruce1",            {17, 0, 10}, 150, 1.2f},
    {"QdSpruce1",            {-7, 0, 22}, 200},
    {"QdSpruce1",            {-11, 0, 26}, 30, 1.2f},
};
// clang-format on

/// Only the looks of a catalogue object: nothing here can be used, hit or saved.
void addProp(const Prop& prop) {
    const SceneObject* original = Templates::load(Catalogue::pathOf(prop.key));
    if (!original) return;
    SceneObject& root = SceneObject::create(prop.key);
    float lowest = 0;
    for (const MeshRenderer* part : original->getAllBelow<MeshRenderer>()) {
        SceneObject& copy = root.addChild(part->name(), part->transform().position());
        copy.transform().setRotation(part->transform().rotation());
        copy.transform().setLocalScale(part->transform().worldScale());
        lowest = std::min(lowest, MeshRenderer::addTo(copy, part->mesh(), part->materials).bounds().min.y);
    }
    root.transform().setPosition(prop.foot - Vec3(0, lowest * prop.scale, 0));
    root.transform().setRotation(fromEuler(0, prop.yaw, 0));
    root.transform().setLocalScale(Vec3(prop.scale));
}

/// Half built: the left end still steps down block by block, and the roof has only its rafters there.
kit::Model cottage() {
    using kit::slab;
    constexpr float wall = 0.25f, eaves = 2.5f, depth = 4, ridge = 4.1f;
    kit::Model bricks =
        slab({-1, 0, 0}, {0, eaves, wall}) + slab({0, 2.25f, 0}, {3, eaves, wall}) + slab({1, 2, 0}, {3, 2.25f, wall}) +
        slab({1, 0, 0}, {2, 2, wall}) + slab({2, 0, 0}, {3, 1, wall}) + slab({3, 0, 0}, {4, eaves, wall}) +
        slab({4 - wall, 0, wall}, {4, eaves, depth}) + slab({-1, 0, depth - wall}, {4 - wall, eaves, depth});
    for (int course = 0; course < 5; ++course) {
        const float bottom = 0.5f * float(course);
        bricks += slab({-1, bottom, wall}, {wall - 1, bottom + 0.5f, depth - wall - 0.5f * float(course * course) / 3});
    }

    kit::Model rafters;
    for (float x = -0.9f; x < 4; x += 0.8f)
        rafters += kit::beam({x, eaves - 0.15f, -depth / 2 - 0.3f}, {x, ridge, 0}, {0.08f, 0.14f}).pairedZ();
    rafters += kit::beam({-1.1f, ridge, 0}, {4.2f, ridge, 0}, {0.12f, 0.14f});
    const kit::Model tiles =
        kit::beam({2.3f, eaves - 0.12f, -depth / 2 - 0.45f}, {2.3f, ridge + 0.12f, 0}, {3.9f, 0.07f}).pairedZ();
    return bricks.paint(material("QdiMatBrick01")) +
           (rafters.paint(kit::paints::pine) + tiles.paint(material("QdiMatRoof01"))).at(0, 0, depth / 2);
}

kit::Model targetStand() {
    return kit::box({0.07f, 1.6f, 0.07f})
        .on(0.4f, 0, 0.06f)
        .pairedX()
        .turnedY(20)
        .at(3.6f, 0, -2.4f)
        .paint(kit::paints::pine);
}

/// Stands and breathes.
void addBuilder() {
    const SceneObject* avatar = Templates::load(Catalogue::pathOf("C01"));
    if (!avatar) return;
    if (auto* body = avatar->copy({-1.5f, 0, -2.8f}, fromEuler(0, 185, 0)).get<RigidBody>()) body->setEnabled(false);
}

/// A meadow in a ring of hills.
std::shared_ptr<TerrainData> makeValley() {
    constexpr int resolution = 65;
    constexpr Vec3 size{400, 70, 400};
    Grid<float> heights(resolution);
    Grid<Vec4> weights(resolution);
    for (int z = 0; z < resolution; ++z)
        for (int x = 0; x < resolution; ++x) {
            const Vec2 place = (Vec2(x, z) / float(resolution - 1) - 0.5f) * size.x;
            const float height =
                smoothProgress(30, 190, glm::length(place)) * (0.5f + 0.6f * relief::hills(place / 80.0f, 4, 3));
            const float dryness = smoothProgress(0.1f, 0.5f, height);
            heights(z, x) = height;
            weights(z, x) = {1 - dryness, dryness, 0, 0};
        }
    const auto valley = std::make_shared<TerrainData>(size, resolution, resolution);
    valley->setHeights(heights);
    valley->setWeights(weights);
    valley->layers = {ground::grass(), ground::dryGrass()};
    valley->grassKinds = ground::tufts();
    return valley;
}

void addValley() {
    const auto valley = Resources::loadOrMake<TerrainData>("Menu/Valley", makeValley);
    SceneObject::create("Valley", valley->size() * Vec3(-0.5f, 0, -0.5f)).add<Terrain>([&](Terrain& terrain) {
        terrain.data = valley;
        terrain.grassDistance = 18;
    });
}

void addEveningLight() {
    Environment& air = Environment::current();
    air.fog = {.isOn = true, .color = Color::hex(0xf3d3ac), .density = 0.004f};
    air.zenith = Color::hex(0x4a7fc4);
    air.shadowDistance = 40;
    Light& sun = SceneObject::create("Sun", {}, {24, -28, 0}).add<Light>();
    sun.kind = LightKind::Sun;
    sun.color = Color::hex(0xffdfae);
    sun.intensity = 1.15f;
}

/// Swings slowly around the cottage, which it keeps clear of the menu on the left.
class DriftingCamera : public Component {
    static constexpr Vec3 subject{1, 1.9f, 0};
    static constexpr float distance = 13.5f, secondsPerSwing = 50, degreesAside = 13;

    void onLateFrame() override {
        const float heading = 26 + 7 * std::sin(2 * pi * Scenes::age() / secondsPerSwing);
        transform().setPosition(subject - fromEuler(0, heading, 0) * Vec3(0, 0, distance));
        transform().setRotation(fromEuler(-1.5f, heading - degreesAside, 0));
    }
};

}  // namespace

void addStartBackdrop() {
    addEveningLight();
    addValley();
    show(SceneObject::create("Cottage"), cottage() + targetStand());
    addBuilder();
    for (const Prop& prop : props) addProp(prop);

    SceneObject& eye = SceneObject::create("Main Camera");
    eye.tag = "MainCamera";
    eye.add<Camera>().fieldOfView = 42;
    eye.add<DriftingCamera>();
}

}  // namespace taltrove::content
