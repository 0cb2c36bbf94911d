/*
 * Builds the scene behind the start menu: a half-built cottage with props and a builder in a
 * mountain valley, under evening light. addStartBackdrop sets up only the light, a camera and the
 * Scenery component; Scenery builds the rest in a later frame and keeps the window veiled and the
 * camera off until the shaders are ready. DriftingCamera then moves the view and fits it beside
 * the menu. Both components hold the same window widget, one to colour it and one to read its
 * position.
 */
#include "content/scenes/StartBackdrop.h"

#include "content/kit/Shapes.h"
#include "content/kit/Staging.h"
#include "content/materials/Materials.h"
#include "content/objects/Catalogue.h"
#include "content/objects/Placeable.h"
#include "content/terrains/Ground.h"
#include "content/terrains/Relief.h"
#include "engine/host/Screen.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Widget.h"

namespace taltrove::content {
namespace {

// `foot` is where the object touches the ground, whatever the origin of its model; `yaw` is in
// degrees.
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
    {"QdiBox01Crate",        {-2.3f, 0, -0.5f}, 20},
    {"WoodPalette",          {-2.5f, 0, 1.6f}, -15},
    {"QdWoodBarrel01",       {3.9f, 0, -0.7f}},
    {"QdPumpkin_zug_01",     {1.4f, 0, -0.5f}, 20},
    {"QdiStol01",            {1.2f, 0, -4.9f}, 15},
    {"QdBottleWine01",       {0.7f, 0.75f, -4.8f}},
    {"QdBottleBeer03",       {1.1f, 0.75f, -4.9f}},
    {"QdBottleWine01",       {1.6f, 0.75f, -5}},
    {"QdiTarget01",          {3.6f, 0.55f, -2.4f}, 20},
    {"QdiBlock50x50x25",     {-1.7f, 0, -1.5f}, -12},
    {"QdiBush3",             {2.7f, 0, -0.8f}, 0, 0.7f},
    {"QdiTreeBroadLeaf01b2", {7.5f, 0, 3.5f}},
    {"QdiTreeBroadLeaf01b2", {-1, 0, 14}, 120, 0.9f},
    {"QdSpruce1",            {4, 0, 12}, 0, 1.1f},
    {"QdSpruce1",            {11, 0, 14}, 70},
    {"QdSpruce1",            {17, 0, 10}, 150, 1.2f},
};
// clang-format on

/// Only the looks of a catalogue object: nothing here can be used, hit or saved.
void addProp(const Prop& prop) {
    const SceneObject* original = Templates::load(Catalogue::pathOf(prop.key));
    // A key without a template just leaves its prop out.
    if (!original) return;
    SceneObject& root = SceneObject::create(prop.key);
    // Starting at 0 means that only parts below the origin count: such an object is raised, but
    // one that begins higher is not pulled down.
    float lowest = 0;
    for (const MeshRenderer* part : original->getAllBelow<MeshRenderer>()) {
        // The parts are copied flat under the root with their place, turn and scale in the world,
        // so the original's hierarchy is not needed.
        SceneObject& copy = root.addChild(part->name(), part->transform().position());
        copy.transform().setRotation(part->transform().rotation());
        copy.transform().setLocalScale(part->transform().worldScale());
        // The bounds are read while the root is still unmoved, unturned and at scale 1. Placing
        // the root earlier would mix its position into `lowest`.
        lowest = std::min(lowest, MeshRenderer::addTo(copy, part->mesh(), part->materials).bounds().min.y);
    }
    // An object that reaches 0.5 below its origin at scale 0.7 is lifted by 0.35.
    root.transform().setPosition(prop.foot - Vec3(0, lowest * prop.scale, 0));
    root.transform().setRotation(fromEuler(0, prop.yaw, 0));
    root.transform().setLocalScale(Vec3(prop.scale));
}

/// Half built: the left end still steps down block by block, and the roof has only its rafters there.
kit::Model cottage() {
    using kit::slab;
    constexpr float wall = 0.25f, eaves = 2.5f, depth = 4, ridge = 4.1f;
    // The front is pieced together around two openings: the door from x = 0 to 1, up to 2.25, and
    // the window from x = 2 to 3, between heights 1 and 2. The door and window in `props` are
    // placed to fit them.
    kit::Model bricks =
        slab({-1, 0, 0}, {0, eaves, wall}) + slab({0, 2.25f, 0}, {3, eaves, wall}) + slab({1, 2, 0}, {3, 2.25f, wall}) +
        slab({1, 0, 0}, {2, 2, wall}) + slab({2, 0, 0}, {3, 1, wall}) + slab({3, 0, 0}, {4, eaves, wall}) +
        slab({4 - wall, 0, wall}, {4, eaves, depth}) + slab({-1, 0, depth - wall}, {4 - wall, eaves, depth});
    for (int course = 0; course < 5; ++course) {
        const float bottom = 0.5f * float(course);
        // Each course of the left wall ends further forward, by a sixth of its number squared: at
        // z = 3.75, 3.58, 3.08, 2.25 and 1.08. The fifth course reaches the eaves at 2.5.
        bricks += slab({-1, bottom, wall}, {wall - 1, bottom + 0.5f, depth - wall - 0.5f * float(course * course) / 3});
    }

    kit::Model rafters;
    // Gives seven pairs of rafters, from x = -0.9 to 3.9. The roof is modelled with its ridge over
    // z = 0, because pairedZ mirrors there, and is moved back by half the depth at the end.
    for (float x = -0.9f; x < 4; x += 0.8f)
        rafters += kit::beam({x, eaves - 0.15f, -depth / 2 - 0.3f}, {x, ridge, 0}, {0.08f, 0.14f}).pairedZ();
    rafters += kit::beam({-1.1f, ridge, 0}, {4.2f, ridge, 0}, {0.12f, 0.14f});
    // A width of 3.9 around x = 2.3 covers the roof from 0.35 to 4.25, which leaves the two left
    // pairs of rafters bare.
    const kit::Model tiles =
        kit::beam({2.3f, eaves - 0.12f, -depth / 2 - 0.45f}, {2.3f, ridge + 0.12f, 0}, {3.9f, 0.07f}).pairedZ();
    return bricks.paint(material("QdiMatBrick01")) +
           (rafters.paint(kit::paints::pine) + tiles.paint(material("QdiMatRoof01"))).at(0, 0, depth / 2);
}

// Turn and position repeat those of the target in `props`, so the two must be changed together.
// The post is mirrored first, while the middle of the stand is still at x = 0.
kit::Model targetStand() {
    return kit::box({0.07f, 1.6f, 0.07f})
        .on(0.4f, 0, 0.06f)
        .pairedX()
        .turnedY(20)
        .at(3.6f, 0, -2.4f)
        .paint(kit::paints::pine);
}

/// From the door towards the camera, in a gentle bend.
kit::Model steppingStones() {
    kit::Model stones;
    for (int i = 0; i < 8; ++i) {
        const float step = float(i);
        const kit::Model slab = kit::cylinder(0.4f, 0.06f, 7, 0.02f).scaled({1.15f, 1, 0.85f}).turnedY(step * 67);
        // The path starts at x = 0.5, the middle of the door, and bends left with the square of
        // the step: the last stone lies near x = -2.3, z = -6.3. Odd and even stones step 0.1 to
        // either side.
        stones += slab.at(0.5f - 0.06f * step * step + (i % 2 ? 0.1f : -0.1f), 0.01f, -0.55f - 0.82f * step);
    }
    return stones.paint(kit::stone(0xb9b2a4));
}

/// Stands and breathes.
void addBuilder() {
    const SceneObject* avatar = Templates::load(Catalogue::pathOf("D02"));
    if (!avatar) return;
    // The copy is only to be looked at, so physics must not move it.
    if (auto* body = avatar->copy({-3.1f, 0, -3.1f}, fromEuler(0, 62, 0)).get<RigidBody>()) body->setEnabled(false);
}

/// A meadow in a ring of mountains.
std::shared_ptr<TerrainData> makeValley() {
    constexpr int resolution = 65;
    constexpr Vec3 size{640, 110, 640};
    Grid<float> heights(resolution);
    Grid<Vec4> weights(resolution);
    for (int z = 0; z < resolution; ++z)
        for (int x = 0; x < resolution; ++x) {
            const Vec2 place = (Vec2(x, z) / float(resolution - 1) - 0.5f) * size.x;
            // The ground stays flat within 40 of the middle, where the cottage stands, and the
            // mountains reach their full height only at 320, the edge of the terrain.
            const float rise = smoothProgress(40, 320, glm::length(place));
            // Taking the absolute value folds the hills into sharp ridges wherever they cross 0.
            // There the height reaches its limit of 0.8, which is 88 of the 110 units.
            const float height = rise * (0.8f - 0.9f * std::abs(relief::hills(place / 110.0f, 4, 3)));
            const float rock = smoothProgress(0.16f, 0.3f, height), snow = smoothProgress(0.5f, 0.6f, height);
            heights(z, x) = height;
            // The weights always add up to 1. Snow begins at 0.5, where rock is already full at
            // 0.3, so their difference cannot fall below 0. The order is that of `layers` below.
            weights(z, x) = {1 - rock, rock - snow, snow, 0};
        }
    const auto valley = std::make_shared<TerrainData>(size, resolution, resolution);
    valley->setHeights(heights);
    valley->setWeights(weights);
    valley->layers = {ground::grass(), ground::rock(), ground::snow()};
    valley->grassKinds = ground::tufts();
    return valley;
}

void addValley() {
    const auto valley = Resources::loadOrMake<TerrainData>("Menu/Valley", makeValley);
    // The terrain extends from its corner, so moving it by half its size brings the meadow's
    // middle to the origin.
    SceneObject::create("Valley", valley->size() * Vec3(-0.5f, 0, -0.5f)).add<Terrain>([&](Terrain& terrain) {
        terrain.data = valley;
        terrain.grassDistance = 18;
    });
}

void addEveningLight() {
    Environment& air = Environment::current();
    air.fog = {.isOn = true, .color = Color::hex(0xc3d2e6), .density = 0.003f};
    air.zenith = Color::hex(0x2f6fd0);
    air.shadowDistance = 40;
    kit::addSun(24, -28, Color::hex(0xffdfae)).intensity = 1.15f;
}

/// The menu shows without waiting for models, textures and shaders. The place is built after the program's first
/// frame, and fades in if its shaders kept it waiting.
class Scenery : public Component {
public:
    Handle<Widget> window;
    Handle<Camera> camera;

private:
    static constexpr float secondsToFadeIn = 0.6f, longestStep = 0.04f;

    void onFrame() override {
        // The frame is tested first, so `isBuilt` is not set too early; the exchange then lets
        // build run only once.
        if (Clock::frame() > 1 && !std::exchange(isBuilt, true)) build();
        const bool isReady = isBuilt && !Graphics::isPreparing();
        camera->setEnabled(isReady);
        // While anything is missing the veil is held at 1. Afterwards it falls within 0.6 seconds,
        // but a slow frame counts for at most 0.04, so the fade takes at least 15 frames.
        veil = isReady ? moveTowards(veil, 0.f, std::min(Clock::delta(), longestStep) / secondsToFadeIn) : 1;
        window->surface.color = theme::backdrop.withAlpha(veil);
        if (veil == 0 && std::exchange(isShown, true)) prepareForPlay();
    }

    /// A location is drawn with much the same shaders, and with their forms for lamps and effects.
    void prepareForPlay() {
        // Ends the frame updates, so the camera stays on and the window stays clear from here on.
        setEnabled(false);
        // Has to be set before prepareScene, which is to take it into account.
        Environment::current().expectsAction = true;
        Graphics::prepareScene();
    }

    void build() {
        addValley();
        show(object(), cottage() + targetStand() + steppingStones());
        for (const Prop& prop : props) addProp(prop);
        addBuilder();
        // Comes after everything has been added, so that the whole place is covered.
        Graphics::prepareScene();
        // Shows the place at once if no shaders have to be waited for. Otherwise onFrame sets the
        // veil back to 1 in the same frame, and the fade follows.
        veil = 0;
    }

    bool isBuilt = false, isShown = false;
    float veil = 0;
};

/// Swings slowly around the cottage. It draws only where the menu leaves room, which spares a software rasteriser.
class DriftingCamera : public Component {
public:
    Handle<Widget> window;

private:
    static constexpr Vec3 subject{1.1f, 2.2f, 0};
    static constexpr float distance = 13, secondsPerSwing = 50;

    void onLateFrame() override {
        // Swings the heading between 19 and 33 degrees, starting at 26. The age of the scene
        // drives it, so the frame rate has no influence on its speed.
        const Quat heading = fromEuler(-1, 26 + 7 * std::sin(2 * pi * Scenes::age() / secondsPerSwing), 0);
        // Stepping back from the subject along the heading keeps it in the middle of the picture
        // throughout the swing.
        transform().setPosition(subject - heading * Vec3(0, 0, distance));
        transform().setRotation(heading);

        Camera& camera = *get<Camera>();
        // Begins one pixel before the window's left edge, so that no gap opens between them. With
        // the window at x = 481 on a screen 1920 wide, the view starts at 0.25 and takes the
        // remaining 0.75. The limit at 0 is for a window that touches the left border.
        const float left = std::max(0.0f, window->rect().x - 1) / float(Screen::width());
        camera.viewport = {left, 0, 1 - left, 1};
    }
};

}  // namespace

void addStartBackdrop(Widget& window) {
    addEveningLight();
    SceneObject& eye = SceneObject::create("Main Camera");
    eye.tag = "MainCamera";
    eye.add<Camera>().fieldOfView = 42;
    eye.add<DriftingCamera>().window = window;

    Scenery& scenery = SceneObject::create("Scenery").add<Scenery>();
    scenery.window = window;
    // Scenery switches this camera off and on, so the camera must have been added by now.
    scenery.camera = eye.get<Camera>();
}

}  // namespace taltrove::content
