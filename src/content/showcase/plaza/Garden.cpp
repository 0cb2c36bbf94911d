/*
 * Builds the fountain in the middle of the plaza and four planters with benches around it. The
 * visible shapes are put together from turned profiles, flat discs and tubes, and colliders much
 * simpler than these keep agents and visitors out. Water is drawn on still meshes whose texture
 * scrolls, so its flow depends on how the texture coordinates run. Both basin and planters use the
 * same kerb, which is open below and relies on a disc of water or soil to close it.
 */
#include "content/kit/Shapes.h"
#include "content/kit/Sound.h"
#include "content/objects/Catalogue.h"
#include "content/showcase/Showcase.h"
#include "content/showcase/plaza/Plaza.h"
#include "content/showcase/plaza/Surfaces.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "showcase/colors/ScrollDetailMap.h"

namespace taltrove::content::plaza {
namespace {

using namespace kit;

constexpr float basinLevel = 0.45f, bowlLevel = 1.95f, bowlRadius = 1.35f;
// `planterPlace` is the distance along each axis, not the distance from the middle.
constexpr float planterRadius = 1.5f, planterHeight = 0.55f, planterPlace = 11;

/// A low round wall, of a basin or a planter.
Model kerb(float radius, float height, int sides) {
    // Runs from the outer foot over the rim and down the inside, where it stops at 0.2. The
    // filling has to lie above that, and the height has to exceed 0.28, or the points of the outer
    // side would change their order.
    const Outline profile{{radius + 0.1f, 0},
                          {radius + 0.1f, 0.12f},
                          {radius, 0.16f},
                          {radius, height - 0.12f},
                          {radius + 0.08f, height - 0.08f},
                          {radius + 0.08f, height},
                          {radius - 0.3f, height},
                          {radius - 0.3f, 0.2f}};
    return lathe(profile, sides, 20).paint(limestone);
}

Model disc(float radius, float height, int sides) {
    return polygon(circle(radius, sides)).turnedX(90).at(0, height, 0);
}

/// Stands in the way of agents, and is too high for them to step on.
void obstruct(SceneObject& object, float radius, float height) {
    // Callers pass the radius of the kerb's rim, 0.08 more than that of its wall. The heights of
    // 0.62 and 0.55 are well above the step of 0.2 that the navigation area allows.
    const Model shape = cylinder(radius, height, 12).on(0, 0, 0);
    object.add<MeshCollider>().setMesh(shape.mesh());
}

Model fountainStonework() {
    const Outline stem{{0.75f, 0.2f},
                       {0.7f, 0.7f},
                       {0.32f, 0.95f},
                       {0.28f, 1.4f},
                       {0.9f, 1.62f},
                       {bowlRadius, bowlLevel + 0.04f},
                       {bowlRadius - 0.12f, bowlLevel + 0.04f},
                       {0.25f, 1.8f},
                       {0.16f, 2.4f},
                       {0.34f, 2.75f},
                       {0.14f, 2.9f},
                       {0, 2.9f}};
    return kerb(fountainRadius, 0.62f, 24) + lathe(stem, 14, 50).paint(limestone);
}

/// Its texture coordinates run along the flow.
Model fallingWater() {
    // One jet and one spill are drawn in the plane of x = 0 and then copied round the axis, 6 and
    // 12 times. A jet lands at radius 1, inside the bowl, and a spill starts just within the rim
    // and ends on the basin's water.
    const Path jet = spline({{0, 2.75f, 0.25f}, {0, 2.9f, 0.55f}, {0, 2.55f, 0.85f}, {0, bowlLevel, 1}});
    const Path spill = spline({{0, bowlLevel + 0.02f, bowlRadius - 0.1f},
                               {0, bowlLevel - 0.08f, bowlRadius + 0.25f},
                               {0, 1.3f, bowlRadius + 0.55f},
                               {0, basinLevel, bowlRadius + 0.7f}});
    return tube(jet, 0.025f, 4).around(6) + taperedTube(spill, 0.05f, 0.03f, 4).around(12);
}

void addWater(SceneObject& fountain, std::string name, const Model& model, Vec2 flow) {
    showing(fountain.addChild(std::move(name)), model).add<ScrollDetailMap>().m_Speed = flow;
}

void addFountain() {
    SceneObject& fountain = showing(SceneObject::create("Fountain"), fountainStonework());
    obstruct(fountain, fountainRadius + 0.08f, 0.62f);
    // The basin's collider ends at 0.62. This one stands for stem and bowl and reaches from below
    // the ground to at least 3, above the tip at 2.9.
    fountain.add<CapsuleCollider>().setRadius(bowlRadius).setHeight(4).setCenter({0, 1, 0});

    // Each disc is a little wider than the opening it fills, so its edge is buried in the stone.
    // The kerb's inner wall is at 0.3 inside the radius, for instance, and the water goes to 0.25.
    const Model pools = disc(fountainRadius - 0.25f, basinLevel, 24) + disc(bowlRadius - 0.1f, bowlLevel, 14);
    addWater(fountain, "Pools", pools.paint(rippling(Color::hex(0x3a94a4), {0.5f, 0.5f})), {7, 4});
    addWater(fountain, "Jets", fallingWater().paint(rippling(Color::hex(0xd8f0f8, 0.6f), {2, 0.5f})), {0, -110});

    AudioSource& splash = fountain.add<AudioSource>();
    splash.loop = splash.playOnEnable = true;
    splash.farDistance = 40;
    splash.clip = soundLoop(
        "Fountain", 3,
        [] {
            const Sound drops = Sound::crackle(3.3f, 90).resonate({{950, 0.02f}, {1600, 0.015f}, {2700, 0.01f}});
            return Sound::noise(3.3f, Noise::Pink).highPass(900).normalize().mix(drops, 0.5f);
        },
        0.25f);
}

Model bench() {
    const Model slat = box({1.8f, 0.04f, 0.12f});
    // Three slats make the seat and two the back. The back ones are turned 78 degrees, which
    // leaves a lean of 12, and the upper one sits 0.035 further back per 0.16 of height, the same
    // slope.
    const Model wood = slat.at(0, 0.45f, -0.15f).repeated(3, {0, 0, 0.15f}) +
                       slat.turnedX(-78).at(0, 0.64f, 0.26f).repeated(2, {0, 0.16f, 0.035f});
    const Model frame = beam({0, 0, -0.2f}, {0, 0.43f, -0.16f}, {0.05f, 0.05f}) +
                        beam({0, 0, 0.2f}, {0, 0.88f, 0.34f}, {0.05f, 0.05f}) +
                        box({0.05f, 0.05f, 0.46f}).at(0, 0.41f, 0.04f);
    // One side of the frame is built in the middle, moved out to 0.75 and mirrored.
    return wood.paint(paints::oak) + frame.at(0.75f, 0, 0).pairedX().paint(wroughtIron);
}

/// Shows a plant of the catalogue, without making an item of it.
void plant(SceneObject& bed, std::string_view key, float size) {
    const SceneObject* original = Templates::load(Catalogue::pathOf(key));
    // Without the plant the planter simply stays empty.
    if (!original) return;
    SceneObject& tree = bed.addChild("Tree", {0, planterHeight - 0.1f, 0});
    tree.transform().setLocalScale(Vec3{size});
    // Just meshes and materials are taken over, so nothing else that the original carries comes
    // along.
    for (const MeshRenderer* part : MeshRenderer::shownBy(*original))
        MeshRenderer::addTo(tree, part->mesh(), part->materials);
}

void addPlanter(int corner) {
    const float yaw = 45 + 90 * float(corner);
    // The diagonal of a square with side 11 is 11 * sqrt(2), about 15.6, so the planters stand at
    // 11 or -11 on both axes.
    const Vec3 place = fromEuler(0, yaw, 0) * axis::forward * (planterPlace * std::sqrt(2.f));
    const Model bed = kerb(planterRadius, planterHeight, 12) +
                      disc(planterRadius - 0.25f, planterHeight - 0.08f, 12).paint(stone(0x5f8a3c));
    SceneObject& planter = showing(SceneObject::create("Planter", place, {0, yaw, 0}), bed);
    obstruct(planter, planterRadius + 0.08f, planterHeight);
    corner % 2 == 0 ? plant(planter, "QdiTree6", 1.15f) : plant(planter, "QdiTree8", 1);

    const Model seat = bench();
    // The planter is turned away from the middle, so its negative z side faces the fountain. The
    // bench stands there, with its back to the planter.
    showing(planter.addChild("Bench", {0, 0, -planterRadius - 0.6f}), seat).add<BoxCollider>().fit(seat.bounds());
}

}  // namespace

void addGarden() {
    addFountain();
    for (int corner = 0; corner < 4; ++corner) addPlanter(corner);
}

}  // namespace taltrove::content::plaza
