/*
 * Builds a small tower defence scene on a terrain: two roads lead from portals towards a keep, one
 * guarded by a crystal tower with homing bolts and one by a cannon. Walking monsters, projectiles
 * and bursts are copied from templates that are defined on first use. Spawners create the
 * monsters, and a callback dresses each one in a visible body with its own hopping and flinching.
 * All positions are relative to one field object, so the whole scene moves with the terrain site
 * it stands on.
 */
#include <fmt/format.h>

#include "content/kit/Shapes.h"
#include "content/kit/Sound.h"
#include "content/showcase/Showcase.h"
#include "content/terrains/Landscape.h"
#include "content/terrains/Terrains.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Host.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Resources.h"
#include "showcase/towers/Monster.h"
#include "showcase/towers/Towers.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

// Monsters walk along x, from a portal to the keep's wall, with their middles at `walkHeight`.
constexpr float portalX = -11, wallX = 10.5f, walkHeight = 1.05f;
// The camera looks from negative z, so the lane with the smaller z is the near one.
constexpr float nearLane = -2.6f, farLane = 3;
constexpr Paint masonry = stone(0xb5ad9c), slate = worn(0x3f5f9c);
constexpr std::uint32_t hides[] = {0x8a4fd0, 0xe0533c};

// Modelled around its middle and facing +z. The feet reach down to -0.9 - 0.2 * 0.6 = -1.02, so at
// a walking height of 1.05 they touch the road, whose top lies at 0.03.
Model monsterModel(std::uint32_t hide) {
    const Model body =
        lathe({{0, -0.85f}, {0.4f, -0.75f}, {0.56f, -0.3f}, {0.5f, 0.3f}, {0.34f, 0.68f}, {0, 0.8f}}, 12, 80) +
        sphere(0.2f, 8).scaled({1, 0.6f, 1.5f}).at(0.26f, -0.9f, 0.1f).pairedX() +
        taperedTube({{0.45f, 0, 0}, {0.68f, -0.1f, 0.2f}, {0.62f, 0.05f, 0.55f}}, 0.12f, 0.08f).pairedX();
    const Model eyes = sphere(0.16f, 8).paint(china) + sphere(0.075f, 6).at(0, 0, 0.11f).paint(rubber);
    const Model horns =
        taperedTube({{0.25f, 0.6f, 0}, {0.44f, 0.85f, 0}, {0.38f, 1.15f, 0.05f}}, 0.11f, 0.01f).pairedX();
    const Model fangs = cone(0, 0.05f, 0.13f, 5).at(0.12f, -0.04f, 0.54f).pairedX();
    return body.paint(gloss(hide)) + eyes.at(0.19f, 0.36f, 0.38f).pairedX() + (horns + fangs).paint(china) +
           sphere(0.26f, 8).scaled({1, 0.5f, 0.5f}).at(0, -0.06f, 0.43f).paint(matte(0x3a0f1c));
}

// Stands on its origin, with eight merlons on the rim. The profile needs a height above 0.8, or
// its upper points would fall below the lower ones.
Model battlements(float radius, float height) {
    return lathe({{radius * 1.15f, 0},
                  {radius, 0.4f},
                  {radius * 0.9f, height - 0.4f},
                  {radius * 1.12f, height - 0.25f},
                  {radius * 1.12f, height},
                  {0, height}}) +
           box({0.22f, 0.3f, radius * 0.5f}, 0.02f).on(radius, height, 0).around(8);
}

Model portal() {
    const Model arch =
        tube(bent({{0, 0, -1.2f}, {0, 3, -1.2f}, {0, 3, 1.2f}, {0, 0, 1.2f}}, 1.1f, 4), 0.38f, 5).faceted();
    return arch.paint(stone(0x5a5568)) + box({0.1f, 2.9f, 2.1f}).on(0, 0, 0).paint(glow(0x7a2fd0));
}

Model keep() {
    // Ten merlons, 1.2 m apart, from z = -5.4 to 5.4. The wall is 1.2 m thick and the keep is
    // finally shifted by wallX + 0.6, so its outer face, where the gate sits, lies at wallX.
    const Model wall = box({1.2f, 3.4f, 13}, 0.04f).on(0, 0, 0) +
                       box({0.35f, 0.5f, 0.7f}, 0.03f).on(-0.42f, 3.4f, -5.4f).repeated(10, {0, 0, 1.2f});
    const Model turret = battlements(1.3f, 4.6f).paint(masonry) + cone(1.15f, 0, 2).on(0, 4.6f, 0).paint(slate);
    const Model gate = extrusion(rounded(rectangle({2.2f, 5.2f}), 1, 4), 0.2f).turnedY(90).at(-0.6f, 0, farLane);
    return (wall.paint(masonry) + turret.at(0, 0, 6.8f).pairedZ() + gate.paint(walnut)).at(wallX + 0.6f, 0, 0);
}

/// Points along z, with its muzzle 1 m ahead of its origin.
Model cannon() {
    // The last point of the profile goes back inside the muzzle, which hollows out the bore.
    const Model barrel =
        lathe({{0, -0.85f}, {0.34f, -0.65f}, {0.27f, 0.8f}, {0.33f, 0.85f}, {0.33f, 1}, {0.2f, 1}, {0, 0.5f}});
    const Model wheel = (torus(0.5f, 0.08f, 12) + box({1, 0.07f, 0.09f}).around(3)).turnedZ(90);
    return barrel.turnedX(90).paint(iron) + wheel.at(0.5f, -0.3f, 0).pairedX().paint(oak) +
           beam({0, -0.2f, 0.3f}, {0, -0.75f, -1}, {0.7f, 0.25f}, 0.03f).paint(walnut) +
           cylinder(1.3f, 0.2f, 10, 0.03f).on(0, -walkHeight, -0.2f).paint(masonry);
}

// The sound starts when its object is enabled, so a copy of the template is heard as soon as it
// appears.
void addSound(SceneObject& object, const char* name, std::function<Sound()> recipe) {
    AudioSource& source = object.add<AudioSource>();
    source.clip = soundClip(name, 0.5f, std::move(recipe), 0.5f);
    source.playOnEnable = true;
    source.nearDistance = 15;
}

// A rate of 0 leaves just the initial burst; a positive rate adds a trail. The particles fly in
// all directions and fade to transparent.
void addPuff(SceneObject& object, Color color, int burst, float rate, float speed) {
    ParticleEmitter& puff = object.add<ParticleEmitter>();
    puff.burst = burst;
    puff.rate = rate;
    puff.spread = 180;
    puff.speed = {speed / 3, speed};
    puff.drag = 4;
    puff.lifetime = {0.3f, 0.7f};
    puff.size = {0.3f, 0.6f};
    puff.color = color;
    puff.colorOverLife = {{0, colors::white}, {1, colors::white.withAlpha(0)}};
}

/// Makes a monster's body hop along, flinch when it is hit, and burst when it dies.
class Antics : public Component {
public:
    Handle<Monster> monster;
    Handle<SceneObject> burst;

private:
    // Any loss of health since the last frame sets the flinch to 1, and it then fades at 5 per
    // second, so it lasts 0.2 s. Health starts at 0, so the first frame of a living monster does
    // not count as a hit. The hop depends on the distance walked, not on time: the feet come down
    // about every 1.05 m. The pose is local, which leaves the monster's own path alone.
    void onLateFrame() override {
        flinch = std::exchange(health, monster->m_hp) > monster->m_hp ? 1 : moveTowards(flinch, 0, 5 * Clock::delta());
        const float stride = std::sin(transform().position().x * 3);
        transform().setLocalPose({0, 0.2f * std::abs(stride), 0}, fromEuler(-25 * flinch, 90, 9 * stride));
        transform().setLocalScale(Vec3{1} + flinch * Vec3{0.25f, -0.2f, 0.25f});
    }

    // Bursts only for a monster that has no health left and is still flinching, so one that is
    // removed unhurt vanishes quietly. The copy lives for 1 s, longer than its particles, which
    // last 0.7 s at most.
    void onDestroy() override {
        if (flinch > 0 && monster->m_hp <= 0) burst->copy(transform().position(), noRotation).destroy(1);
    }

    int health = 0;
    float flinch = 0;
};

// The recipe is used only if the name is new; otherwise the existing template is returned and the
// recipe is ignored. Whatever a recipe captures must therefore show in the name, as the hide
// colour does.
SceneObject& templateFor(const std::string& name, Templates::Recipe recipe) {
    const std::string path = "Towers/" + name;
    if (!Templates::exists(path)) Templates::define(path, std::move(recipe));
    return *Templates::load(path);
}

void addLane(SceneObject& field, float z, float goalX, std::uint32_t hide, float interval) {
    const Handle body =
        templateFor(fmt::format("Body{:x}", hide), [hide](SceneObject& root) { showing(root, monsterModel(hide)); });
    const Handle burst = templateFor(fmt::format("Burst{:x}", hide), [hide](SceneObject& root) {
        addPuff(root, Color::hex(hide), 40, 0, 8);
        addSound(root, "MonsterBurst", [] {
            return Sound::tone(0.3f, {520, 70}).mix(Sound::noise(0.2f), 0.4f).decay(0.3f);
        });
    });
    // The road is drawn all the way to the wall, even when the lane's goal lies nearer.
    showing(field.addChild("Lane", {0, 0, z}),
            portal().at(portalX, 0, 0) + slab({portalX, -0.1f, -1}, {wallX, 0.03f, 1}, 0.02f).paint(stone(0xc2a878)));

    Spawner& spawner = field.addChild("Spawner", {portalX, walkHeight, z}).add<Spawner>();
    spawner.m_interval = interval;
    spawner.m_moveTarget = field.addChild("Goal", {goalX, walkHeight, z});
    // Captures the handles by value, because the callback is kept by the spawner and runs after
    // this function has returned. At 60 frames per second, a speed of 0.05 per frame makes 3 m/s.
    spawner.dress = [body, burst](Monster& monster) {
        monster.m_speed = 0.05f;
        Antics& antics = body->copyInto(monster.object()).add<Antics>();
        antics.monster = monster;
        antics.burst = burst;
    };
}

// The kinematic body keeps physics from pushing the projectile about, and the trigger lets it
// overlap things without colliding solidly.
template <class Projectile>
void makeProjectile(SceneObject& root, Paint paint, Color trail) {
    showing(root, sphere(0.2f, 8).paint(paint)).add<SphereCollider>().setRadius(0.2f).setTrigger(true);
    root.add<RigidBody>().setKinematic(true);
    root.add<Projectile>();
    addPuff(root, trail, 8, 50, 1.5f);
}

void addTowers(SceneObject& field) {
    // The tower's origin lies 1.5 m under its crystal, where its shots start.
    SceneObject& mageTower = field.addChild("SimpleTower", {0.5f, 3, farLane + 2.8f});
    // The tower object stands at height 3, so the masonry is lowered by 3 to reach the ground and
    // ends 0.6 above the origin. The crystal's lower tip is at 1.5 - 0.7 = 0.8 and floats just
    // over it.
    const Model crystal = lathe({{0, -0.7f}, {0.4f, 0}, {0, 0.8f}}, 5).faceted().at(0, 1.5f, 0);
    SimpleTower& guided =
        showing(mageTower, battlements(1, 3.6f).at(0, -3, 0).paint(masonry) + crystal.paint(glow(0x5fe0ff)))
            .add<SimpleTower>();
    guided.m_range = 6.5f;
    guided.m_shootInterval = 0.8f;
    guided.m_projectileTemplate = templateFor("Bolt", [](SceneObject& root) {
        makeProjectile<GuidedProjectile>(root, glow(0xbff4ff), Color::hex(0x5fe0ff));
        addSound(root, "TowerBolt", [] { return Sound::tone(0.3f, {1800, 500}, Wave::Triangle).decay(0.3f); });
    });

    // Turned by -90 degrees to face the portal, at the height and on the line of the walking
    // monsters. With a range of 12 it reaches back to x = 8.2 - 12 = -3.8.
    SceneObject& gun = showing(field.addChild("CannonTower", {8.2f, walkHeight, nearLane}, {0, -90, 0}), cannon());
    CannonTower& unguided = gun.add<CannonTower>();
    unguided.m_range = 12;
    unguided.m_shootInterval = 1;
    // One metre ahead of the origin, which is where the cannon model has its muzzle.
    unguided.m_shootPoint = gun.addChild("ShootPoint", axis::forward).transform();
    unguided.m_projectileTemplate = templateFor("Cannonball", [](SceneObject& root) {
        makeProjectile<CannonProjectile>(root, iron, Color::grey(0.85f, 0.6f));
        root.add<BulletController>();
        addSound(root, "TowerCannon", [] { return Sound::noise(0.5f).lowPass({1800, 90}).decay(0.45f).drive(3); });
    });
    // An invisible box in the cannon's line of fire, 1.5 m behind the portal.
    field.addChild("Backstop", {portalX - 1.5f, walkHeight, nearLane}).add<BoxCollider>();
}

}  // namespace

void furnishTowers() {
    Host::setFrameRateLimit(60);  // its speeds count frames
    addShowcaseCaption("Tower defence: homing bolts guard the far road, a cannon the near one");
    addTerrain("Terrain01");
    kit::addSun(48, 40, Color::hex(0xfff0d6));

    const Vec3 centre = findLandscape("Terrain01")->sites.front().at();
    SceneObject& field = SceneObject::create("Field", centre);
    showing(field.addChild("Keep"), keep());
    addLane(field, farLane, wallX - 0.5f, hides[0], 3);
    // This goal lies short of the cannon at x = 8.2, so the monsters do not walk into it.
    addLane(field, nearLane, 6, hides[1], 3.7f);
    addTowers(field);
    addShowcaseCamera(centre + Vec3{2.5f, 8, -16}, {22, -7, 0}, 52);
}

}  // namespace taltrove::content
