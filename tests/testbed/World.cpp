/*
 * Builds the physical side of the test scene around one middle point on flat ground: hills, a
 * stack of crates, a ball, a glass pane, a lamp, a sun and a camera. Models are placed by their
 * offset from that point, and those that should fall also get a collider and a rigid body. The
 * lamp is returned and the sun found by its name, so the console can go on controlling both.
 */
#include "content/kit/Shapes.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/terrain/Terrain.h"
#include "testbed/Testbed.h"

namespace taltrove::testbed {
namespace {

constexpr Vec3 middle{64, 0, 64};
constexpr float crateSide = 0.8f;

TexturePtr speckles(Color color) {
    Bitmap bitmap(64, 64);
    for (Pixel& pixel : bitmap.pixels) pixel = Pixel::from(color.shaded(Random::shared().range(0.8f, 1.1f)));
    return Texture::from(std::move(bitmap));
}

/// Flat in the middle, with hills around that turn to rock.
void addTerrain() {
    // 65 samples span 64 steps over 128 units, 2 units each, so sample 32 lies at 64, right at the
    // middle point.
    constexpr int resolution = 65;
    Grid<float> heights(resolution);
    Grid<Vec4> weights(resolution);
    for (int z = 0; z < resolution; ++z)
        for (int x = 0; x < resolution; ++x) {
            // The distance is in samples: the ground is flat up to 8, or 16 units, and the hills
            // have their full height from 30 on.
            const float rise = smoothProgress(8, 30, glm::length(Vec2(x - 32, z - 32)));
            // The wave stays between 0.2 and 1, so a height never leaves the range from 0 to 1.
            heights(z, x) = rise * (0.6f + 0.4f * std::sin(float(x) * 0.3f) * std::cos(float(z) * 0.23f));
            const float rock = smoothProgress(0.45f, 0.7f, heights(z, x));
            // The two weights add up to 1, in the order of the layers below.
            weights(z, x) = {1 - rock, rock, 0, 0};
        }
    const auto data = std::make_shared<TerrainData>(Vec3{128, 14, 128}, resolution, resolution);
    data->setHeights(heights);
    data->setWeights(weights);
    data->layers = {{speckles(Color::hex(0x5f8f3e))}, {speckles(Color::hex(0x8b867c))}};

    SceneObject& ground = SceneObject::create("Ground");
    ground.add<Terrain>([&](Terrain& terrain) { terrain.data = data; });
    ground.add<TerrainCollider>();
}

SceneObject& addModel(std::string name, const kit::Model& model, Vec3 offset) {
    SceneObject& object = SceneObject::create(std::move(name), middle + offset);
    MeshRenderer::addTo(object, model.mesh(), model.materials());
    return object;
}

void addCrate(Vec3 offset) {
    SceneObject& crate = addModel("Crate", kit::box(Vec3(crateSide), 0.03f).paint(kit::paints::oak), offset);
    crate.add<BoxCollider>().setSize(Vec3(crateSide));
    crate.add<RigidBody>();
}

SceneObject& addLamp() {
    const kit::Model post = kit::cylinder(0.05f, 1.6f).on(0, 0, 0).paint(kit::paints::iron) +
                            kit::sphere(0.16f).at(0, 1.7f, 0).paint(kit::glow(0xffe2a8));
    // The light sits on a child at the height of the glowing sphere. Only that child is returned,
    // so switching it off leaves the post and sphere in place.
    SceneObject& bulb = addModel("Lamp", post, {2, 0, -1.2f}).addChild("Bulb", {0, 1.7f, 0});
    Light& light = bulb.add<Light>();
    light.color = Color::hex(0xffb45e);
    light.intensity = 2;
    light.range = 6;
    return bulb;
}

}  // namespace

void dropBody(bool isBall) {
    // The stack is 3 × 0.8 = 2.4 high, so a body starting at 4.5 falls onto it, a little to one
    // side or another.
    const Vec3 start{Random::shared().range(-0.8f, 0.8f), 4.5f, Random::shared().range(-0.3f, 0.3f)};
    if (!isBall) return addCrate(start);
    SceneObject& ball = addModel("Ball", kit::sphere(0.3f, 20).paint(kit::gloss(0xd9412f)), start);
    ball.add<SphereCollider>().setRadius(0.3f).bounciness = 0.5f;
    ball.add<RigidBody>().angularDrag = 0.8f;
}

SceneObject& addWorld() {
    Environment::current().fog.isOn = true;
    // Console::onFrame looks this object up by name and sets its rotation and shadows.
    SceneObject::create("Sun").add<Light>().kind = LightKind::Sun;
    SceneObject& eye = SceneObject::create("Camera", middle + Vec3{0, 2.4f, -8}, {13, 0, 0});
    eye.tag = "MainCamera";
    eye.add<Camera>();

    addTerrain();
    // Rows of three, two and one. The second row has crates at -0.42 and 0.42, each over a gap of
    // the first, with centres at 1.5 × 0.8 = 1.2. The factor 1.05 leaves 0.04 between neighbours.
    for (int level = 0; level < 3; ++level)
        for (int i = 0; i < 3 - level; ++i)
            addCrate({(float(i) + float(level) / 2 - 1) * crateSide * 1.05f, (float(level) + 0.5f) * crateSide, 0});
    dropBody(true);
    // Drawn only: without a collider, bodies pass through it.
    addModel("Pane", kit::box({1.6f, 1.4f, 0.04f}).paint(kit::glass(0x9fd4f0)), {-1.3f, 0.7f, -1.8f});
    return addLamp();
}

}  // namespace taltrove::testbed
