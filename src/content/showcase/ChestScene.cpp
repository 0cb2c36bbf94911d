/*
 * Builds a scene with a treasure chest on a dais, whose lid swings open while a camera orbits it.
 * The models are put together in code around the middle of the chest's rim, so the box hangs below
 * zero and the dais is lowered to meet it. The lid is a child object placed on the hinge and
 * turned by an animation clip. A component on the chest watches that clip and the lid's angle, and
 * drives the creak and the golden light from them.
 */
#include "content/kit/Noise.h"
#include "content/kit/Shapes.h"
#include "content/kit/Sound.h"
#include "content/showcase/Showcase.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Host.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "showcase/chest/ChestMouseOrbit.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

// The chest's origin, which the camera circles, is the middle of its rim.
constexpr float halfLength = 0.55f, halfDepth = 0.34f, boxHeight = 0.46f, wall = 0.04f;
// In degrees. Both the clip's last key and the light's full strength follow from it.
constexpr float openAngle = 105;
constexpr Paint gold = gloss(0xffc531), fitting = metal(0xc9983a);
constexpr float strapPlaces[] = {-0.51f, -0.24f, 0.24f, 0.51f};

Model chestBox() {
    constexpr int planks = 4;
    constexpr float plank = boxHeight / planks;
    // One course of planks around the box: a long beam mirrored to front and back, and a short one
    // mirrored to both ends. Four courses of 0.46 / 4 = 0.115 m are stacked later, from the bottom
    // up to the rim at zero.
    const Model course =
        beam({-halfLength, 0, halfDepth}, {halfLength, 0, halfDepth}, {wall, plank}, 0.008f).pairedZ() +
        beam({halfLength, 0, -halfDepth}, {halfLength, 0, halfDepth}, {wall, plank}, 0.008f).pairedX();
    Model straps = box({0.16f, 0.17f, 0.03f}, 0.01f).at(0, -0.1f, -halfDepth - 0.025f);
    for (const float x : strapPlaces) {
        straps += box({0.075f, boxHeight, 0.06f}, 0.006f).at(x, -boxHeight / 2, halfDepth).pairedZ();
        // Three studs down each strap, at heights -0.06, -0.23 and -0.4.
        straps += sphere(0.014f, 6).at(x, -0.06f, halfDepth + 0.03f).repeated(3, {0, -0.17f, 0}).pairedZ();
    }
    const Model keyhole = (cylinder(0.016f, 0.01f, 8).turnedX(90) + box({0.012f, 0.04f, 0.01f}).at(0, -0.025f, 0));
    const Model handles = torus(0.07f, 0.012f, 12).turnedZ(90).at(halfLength + 0.035f, -0.2f, 0).pairedX();
    return course.on(0, -boxHeight, 0).repeated(planks, {0, plank, 0}).paint(walnut) + straps.paint(fitting) +
           keyhole.at(0, -0.1f, -halfDepth - 0.04f).paint(rubber) + handles.paint(iron);
}

/// About its hinge, which runs along the back of the rim.
Model chestLid() {
    constexpr int staves = 7;
    const Outline vault = arc({0, 0}, halfDepth, 0, 180, staves);
    // Turns a point of the flat arc into one on the lid: the arc's x runs along the chest's depth,
    // and its height is squashed to three quarters, so a rise of 0.34 becomes 0.255. The end
    // boards are scaled by the same 0.75 and must change with it.
    const auto at = [&](int i, float x) { return Vec3{x, vault[i].y * 0.75f + 0.01f, vault[i].x}; };
    Model boards = extrusion(vault, wall).scaled({1, 0.75f, 1}).turnedY(90).at(halfLength - 0.01f, 0, 0).pairedX();
    Model bands = box({0.07f, 0.13f, 0.02f}, 0.006f).at(0, 0.01f, -halfDepth - 0.035f);
    for (int i = 0; i < staves; ++i) {
        // Each stave spans two neighbouring points of the arc, so seven staves need eight points.
        // The middle also serves as the outward direction, since the arch curves around the x
        // axis.
        const Vec3 across = at(i + 1, 0) - at(i, 0), middle = at(i, 0) + across * 0.5f;
        const Mat4 place = composeMatrix(middle, facing(across, middle));
        boards += box({wall, 2 * halfLength + wall, length(across)}, 0.008f).turnedZ(90).transformed(place);
        for (const float x : strapPlaces)
            bands += box({0.075f, 0.06f, length(across) + 0.012f}, 0.006f).at(x, 0, 0).transformed(place);
    }
    // Moves the hinge to the origin, so that turning the lid object swings the lid about its back
    // edge. The object itself is placed at +halfDepth, which cancels this shift when the lid is
    // closed.
    return (boards.paint(walnut) + bands.paint(fitting)).at(0, 0, -halfDepth);
}

Model treasure() {
    // Maps u and v from 0 to 1 onto the chest's inside. The sines vanish at the edges, so the heap
    // lies 0.08 below the rim there and rises to 0.16 - 0.08 = 0.08 above it in the middle.
    const auto heap = [](float u, float v) {
        return Vec3{(2 * u - 1) * halfLength, 0.16f * std::sin(pi * u) * std::sin(pi * v) - 0.08f,
                    (2 * v - 1) * halfDepth};
    };
    Dice dice{4};
    Model coins = surface(8, 6, heap).paint(gloss(0xb97d14)), gems;
    for (int i = 0; i < 130; ++i) {
        const Vec3 place = heap(dice.between(0.07f, 0.93f), dice.between(0.1f, 0.9f));
        coins += cylinder(0.036f, 0.008f, 8).aimed(axis::up + 0.5f * dice.direction()).at(place + 0.015f * axis::up);
    }
    for (const std::uint32_t rgb : {0xe0203cu, 0x1fbf6au, 0x2f6df0u, 0xb04ae0u, 0xe0203cu, 0x37d0e0u}) {
        const Model gem = lathe({{0, -0.045f}, {0.05f, 0.01f}, {0.03f, 0.03f}, {0, 0.03f}}, 6).faceted();
        // Gems keep further from the walls than coins do. Each is raised by 0.045, the depth of
        // its lower tip, so that it sits on the heap instead of sinking in.
        const Vec3 place = heap(dice.between(0.15f, 0.85f), dice.between(0.2f, 0.8f));
        gems += gem.aimed(axis::up + 0.6f * dice.direction()).at(place + 0.045f * axis::up).paint(gloss(rgb));
    }
    return coins.paint(gold) + gems;
}

/// A stepped dais in a ring of old pillars.
Model vault() {
    // The upper step ends at height 0 and the lower one at -0.14. The final shift by -boxHeight
    // then brings the top step right under the chest.
    const Model dais =
        cylinder(1.15f, 0.14f, 8, 0.02f).on(0, -0.14f, 0) + cylinder(1.55f, 0.14f, 8, 0.02f).on(0, -0.28f, 0);
    const Model pillar = lathe({{0.5f, 0}, {0.5f, 0.25f}, {0.36f, 0.35f}, {0.32f, 5}}, 10).on(7, -0.28f, 0).around(10);
    Model flags;
    Dice dice{2};
    // 17 by 17 flags at a pitch of 1.5 m; each is 1.46 m wide, which leaves a joint of 4 cm.
    for (int x = -8; x <= 8; ++x)
        for (int z = -8; z <= 8; ++z) {
            const float shade = dice.between(0.8f, 1.1f);
            flags += card(Vec2{1.46f})
                         .turnedX(90)
                         .at(1.5f * float(x), -0.28f, 1.5f * float(z))
                         .paint(stone(0x5c6270))
                         .shaded([shade](Vec3) { return shade; });
        }
    return (dais.turnedY(22.5f).paint(stone(0x9a9588)) + pillar.paint(stone(0x7c7f88)) + flags).at(0, -boxHeight, 0);
}

/// The hinge creaks while the lid moves, and the gold lights it from below as it rises.
class LidEffects : public Component {
public:
    Handle<Transform> lid;
    Handle<Light> gleam;

private:
    // Reads the lid's actual rotation instead of the clip's time, so the light also follows the
    // lid when it closes. Both handles must be set before the first late frame.
    void onLateFrame() override {
        // Full strength, 1.6, is reached at 52.5 degrees, half of the way open.
        gleam->intensity = 1.6f * progress(0, openAngle / 2, angleBetween(lid->localRotation(), noRotation));
        const bool isMoving = get<ClipPlayer>()->isPlaying();
        // The exchange must come first in the condition: it has to store the new state in every
        // frame. If isMoving were tested first, the end of a movement would never be recorded and
        // the creak would play only once.
        if (!std::exchange(wasMoving, isMoving) && isMoving) get<AudioSource>()->play();
    }

    bool wasMoving = false;
};

SceneObject& addChest() {
    SceneObject& chest = showing(SceneObject::create("Chest"), chestBox() + treasure());
    chest.add<BoxCollider>().setSize({2 * halfLength, boxHeight, 2 * halfDepth}).setCenter({0, -boxHeight / 2, 0});
    const Model lidModel = chestLid();
    SceneObject& lid = showing(chest.addChild("Lid", {0, 0, halfDepth}), lidModel);
    lid.add<BoxCollider>().fit(lidModel.bounds());

    auto clip = std::make_shared<AnimationClip>(AnimationClip{.name = ChestMouseOrbit::clipName});
    constexpr int keys = 12;
    // Thirteen keys from time 0 to 1 trace an eased swing: key 6, at 0.5, stands at 52.5 degrees.
    // The track finds its object by name, so "Lid" must match the child added above.
    for (int i = 0; i <= keys; ++i)
        clip->track("Lid").rotation.add(float(i) / keys,
                                        fromEuler(openAngle * smoothProgress(0, keys, float(i)), 0, 0));
    chest.add<ClipPlayer>().add(clip);

    chest.add<AudioSource>().clip = soundClip(
        "ChestCreak", 1.1f,
        [] {
            const Sound creak =
                Sound::crackle(0.9f, {50, 130, 70}).resonate({{420, 0.05f}, {910, 0.03f}, {1700, 0.02f}});
            return creak.fade(0.1f, 0.2f).mix(Sound::struck({{95, 0.2f}, {210, 0.12f}}), 0.8f, 0.9f);
        },
        0.5f);
    // No intensity is set, because LidEffects overwrites it in every late frame.
    Light& gleam = chest.addChild("Gleam", {0, 0.35f, -0.05f}).add<Light>();
    gleam.color = Color::hex(0xffc860);
    gleam.range = 2.5f;
    LidEffects& effects = chest.add<LidEffects>();
    effects.lid = lid.transform();
    effects.gleam = gleam;
    return chest;
}

}  // namespace

void furnishChest() {
    Host::setFrameRateLimit(60);  // its speeds count frames
    addShowcaseCaption("Drag to turn, wheel to zoom, click the chest to open it");

    const Color gloom = Color::hex(0x141925);
    Environment& air = Environment::current();
    air.fog = {.isOn = true, .mode = FogMode::Linear, .color = gloom, .start = 3, .end = 12};
    air.ambient.setFrom(Color::hex(0x707c9c));
    kit::addSun(58, 35, Color::hex(0xffeccc));
    showing(SceneObject::create("Vault"), vault());

    SceneObject& eye = addShowcaseCamera(Vec3{0}, {22, -35, 0}, 45);
    // The background has the colour of the fog, so the distant pillars and flags fade into it
    // without an edge.
    eye.get<Camera>()->background = Background::Color;
    eye.get<Camera>()->backgroundColor = gloom;
    ChestMouseOrbit& orbit = eye.add<ChestMouseOrbit>();
    orbit.target = addChest();
    orbit.distance = 2.5f;
    orbit.distanceMin = 1.4f;
    orbit.distanceMax = 5.5f;
    orbit.camVisible = 3;
    orbit.scrollSpeed = 0.012f;
    orbit.ScrollMouseSpeed = 2.5f;
    orbit.xSpeed = 1.2f;
    orbit.ySpeed = 2.5f;
    orbit.inertia = 30;
    orbit.yMinLimit = -5;
}

}  // namespace taltrove::content
