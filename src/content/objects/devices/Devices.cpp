/*
 * Puts eight guns, a magazine for each, a sword and a remote control into the catalogue, and
 * defines a bullet template per gun. One row of the table feeds a gun, its magazine and its
 * bullet, which keeps the three in agreement. A pickup starts with makePickup, which gives the
 * root its collider and usage and returns a mount for the model. For things worked in the hand,
 * addDevice then reads that mount's pose to find the grip, so the mount has to exist first. A gun
 * finds its bullet through bulletPath, so the template must be defined before loadGun asks for it.
 */
#include "content/objects/PlayObjects.h"

#include "content/kit/Shapes.h"
#include "content/objects/Catalogue.h"
#include "content/objects/Effects.h"
#include "content/objects/Placeable.h"
#include "content/objects/Usable.h"
#include "content/objects/devices/DeviceModels.h"
#include "content/objects/devices/GunClips.h"
#include "content/objects/devices/GunParts.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Clock.h"
#include "play/PickupUsage.h"
#include "play/QdItemBullet.h"
#include "play/QdItemDevGun.h"
#include "play/QdItemDevScope.h"
#include "play/QdItemDevSword.h"

namespace taltrove::content {

namespace {

using Calibre = QdItemUse::TypeLoads;
using Kind = QdItemUse::TypeWeapon;

// Used both for the body's mass and for the launch force, so it cancels out: changing it leaves a
// bullet's speed as it was.
constexpr float bulletMass = 0.01f;
constexpr float bulletLifetime = 2;
const Vec3 broadside{0, 90, 0};  // turns a gun's side to the builder and to its picture

struct Gun {
    // Also names the bullet template and goes to the sound makers, so two rows must not share one.
    const char* key;
    const char* magazineKey;
    gun::GunModel (*model)();
    Calibre calibre;
    int magazine;
    int spareMagazines;
    // Chooses between held and single fire in several places that must agree: the repeat flag, the
    // sound, the length and looping of the fire clip, and the interval of the muzzle flash.
    bool isAutomatic;
    // Must be above zero, as clip lengths and flash intervals are divided by it.
    float rate;   // shots a second
    float speed;  // metres a second
    float zoom;
    float reloadTime;
    // Sets how far the fire clip throws the gun, and with the speed how hard its bullet punches.
    float kick;  // metres
    GunVoice voice;
};

// clang-format off
constexpr Gun guns[] = {
    // key            magazine                 model                    calibre               rounds   auto   rate  speed zoom reload kick    voice
    {"PM",            "PM_Mag",                gun::servicePistol,      Calibre::C9x18mm,      8, 6,   false,  5,   200,  1.5f, 1.0f, 0.030f, {190, 7500, 0.16f}},
    {"Ak-47",         "Ak47Mag",               gun::woodenAssaultRifle, Calibre::C7_62x39mm,  30, 4,   true,   9,   320,  2,    1.3f, 0.020f, {125, 5500, 0.22f}},
    {"M4A1rifle",     "M4A1_Mag",              gun::carbine,            Calibre::C5_56x45mm,  30, 4,   true,  12,   380,  2.5f, 1.1f, 0.014f, {165, 9000, 0.17f}},
    {"Scar",          "Scar_mag",              gun::tanBattleRifle,     Calibre::C5_45x39mm,  30, 4,   true,   8,   360,  3,    1.2f, 0.018f, {140, 7000, 0.24f}},
    {"MachineGun_00", "QdiMashinGunMagazin01", gun::machineGun,         Calibre::C12x61_4mm,  50, 4,   true,  14,   340,  2,    1.6f, 0.017f, {105, 4500, 0.20f}},
    {"SVD",           "SVD_MAG",               gun::marksmanRifle,      Calibre::C7_62x54mm,  10, 4,   false,  2,   480,  6,    1.3f, 0.035f, {115, 8000, 0.34f}},
    {"L96A1",         "L96A1_mag",             gun::boltActionRifle,    Calibre::C7_62x51mm,  10, 4,   false,  1,   520,  10,   1.4f, 0.040f, { 98, 9500, 0.42f}},
    {"ksvk",          "Ksvk_Mag",              gun::heavySniperRifle,   Calibre::C12_7x108mm,  5, 5,   false, 0.7f, 560,  12,   1.6f, 0.055f, { 68, 6000, 0.58f}},
};
// clang-format on

std::string bulletPath(const Gun& gun) {
    return std::string{"QdiBullets/Bullet_"} + gun.key;
}

/// All that is seen of a bullet is its streak, which lies ahead of it so as never to reach back into the gun.
void makeBullet(SceneObject& root, const Gun& gun) {
    // The lathe's axis points up, so the quarter turn lays the streak along z, from 0.6 to 4.4 m
    // ahead of the root and widest at 4 m.
    const kit::Model streak = kit::lathe({{0, 0.6f}, {0.012f, 4}, {0, 4.4f}}, 4).turnedX(90);
    MeshRenderer::addTo(root, streak.mesh(), {Material::unlit(Color::hex(0xffd98c, 0.85f), {}, Blend::Additive)})
        .castsShadows = false;
    root.setLayer(layers::bullets);
    // What touches things is this 5 mm sphere at the root, not the streak ahead of it. As a
    // trigger it reports contact without pushing back.
    root.add<SphereCollider>().setRadius(0.005f).setTrigger(true);
    root.add<RigidBody>().setUseGravity(false).mass = bulletMass;  // it lands where the aim mark says

    QdItemBullet& bullet = root.add<QdItemBullet>();
    bullet.flashOnHit = impactTemplate(Substance::Stone);
    bullet.flashOnHitTimeLife = 0.85f;
    // The pistol gives 200 * 0.03 / 2 = 3, the heaviest rifle 560 * 0.055 / 2 = 15.4.
    bullet.punch = gun.speed * gun.kick / 2;
}

/// Shows it large and side on, above the stand of the loadout screen.
void setPreviewPose(QdItem& item, Vec3 size) {
    constexpr float height = 1.1f;
    // The tightest limit wins: 1.3 m of width, 0.8 m of height, or four times life size. A piece 1
    // m long and 0.25 m high gets min(1.3, 3.2, 4) = 1.3. The size must not be zero, which
    // makePickup sees to with its least size.
    const float scale = std::min({1.3f / size.x, 0.8f / size.y, 4.0f});
    item.SelectDlgScale = Vec3{scale};
    item.SelectDlgRotation = Vec3{0};
    // The item stands on its origin, so lowering it by half its scaled height brings its middle to
    // 1.1 m whatever its size.
    item.SelectDlgPositin = {0, height - scale * size.y / 2, 0};
}

/// Makes the root stand for something of those bounds, once turned, that can be picked up. Returns the place where
/// the thing itself goes, such that it rests on the root's origin.
template <class Usage>
SceneObject& makePickup(SceneObject& root, const Bounds& bounds, Vec3 euler) {
    constexpr float easilyAimedAt = 0.16f;
    // Measured after the turn, because the collider and the footprint belong to the root, which is
    // not turned itself.
    const Bounds turned = bounds.transformed(composeMatrix(Vec3{0}, fromEuler(euler)));
    // Works on each axis apart, so a flat magazine gets a thicker box to aim at while its long
    // sides keep their length.
    const Vec3 size = glm::max(turned.size(), easilyAimedAt);
    const Bounds standing = Bounds::around({0, size.y / 2, 0}, size);
    root.add<BoxCollider>().fit(standing);
    QdItem& item = makePlaceable(root, standing);
    item.isScale = false;
    setPreviewPose(item, size);
    makeSolid(root, Substance::Metal);
    makeUsable<Usage>(root, Gesture::PickUp, pickupSound());
    // Centres the turned thing over the origin and lifts its lowest point to zero. It uses the
    // true bounds, not the enlarged size, so a small thing still lies on the ground and the spare
    // room is above it.
    return root.addChild("Mount", -Vec3{turned.center().x, turned.min.y, turned.center().z}, euler);
}

/// A device whose mount comes to lie exactly on the hand point.
template <class Device>
Device& addDevice(SceneObject& root, const SceneObject& mount, Kind kind) {
    // Undoes the mount. A model point p sits at R * p + m below the root; turning that by the
    // inverse of R and adding the inverse of R times -m gives p again, so the model's own origin
    // meets the hand point.
    const Quat inHand = inverse(mount.transform().localRotation());
    Device& device = root.add<Device>();
    device.TypeWeapon = kind;
    device.onHandRotation = toEuler(inHand);
    device.onHandPosition = inHand * -mount.transform().localPosition();
    // The root must have its AudioSource by now, as the pointer is used directly.
    root.get<AudioSource>()->isPositional = false;  // only the player ever works one
    return device;
}

// Copies a table row into the device. The pistol starts with 8 rounds loaded and 8 * 6 = 48 in
// reserve, and may hold 96 in reserve.
void loadGun(QdItemDevGun& device, const Gun& gun) {
    device.TypeLoad = gun.calibre;
    device.NumShellInMagazine = device.CurNumShellInMagazine = gun.magazine;
    device.CurNumShell = gun.magazine * gun.spareMagazines;
    device.MaxNumShell = 2 * device.CurNumShell;
    device.isAutoRepeatDoUse = gun.isAutomatic;
    device.DoUseSpeed = gun.rate;
    device.Zoom = gun.zoom;
    device.isReLoad = true;
    device.ReLoadMagazinTime = gun.reloadTime;
    device.Bullet = Templates::load(bulletPath(gun));
    device.BulletLiveTime = bulletLifetime;
    // A force that acts for one physics step changes speed by force * step / mass, so this one
    // yields exactly gun.speed.
    device.StartForce = bulletMass * gun.speed / Clock::physicsStep;
    device.UseAudioClip = gun.isAutomatic ? automaticFireSound(gun.key, gun.voice, gun.rate, gun.magazine)
                                          : gunshotSound(gun.key, gun.voice);
    device.ReLoadAudioClip = reloadSound(gun.key, gun.voice, gun.reloadTime);
}

/// An automatic gun's clip kicks once a shot, for as long as it fires.
void animateGun(QdItemDevGun& device, const Gun& gun) {
    // An automatic clip lasts one shot interval, 1 / 9 s for a rate of 9, so that its loop keeps
    // time with the shots. A single shot gets 1.1 / 5 = 0.22 s at a rate of 5, while slow guns
    // stop at 0.45 s instead of drifting back for a second or more.
    const auto fire =
        gun.isAutomatic ? fireClip(gun.kick, 1 / gun.rate) : fireClip(gun.kick, std::min(0.45f, 1.1f / gun.rate));
    fire->isLooping = gun.isAutomatic;
    const auto reload = reloadClip(gun.reloadTime);
    ClipPlayer& player = device.object().add<ClipPlayer>();
    player.add(fire);
    player.add(reload);
    // Taken from the clips themselves, so that renaming one in GunClips.cpp cannot leave the
    // device asking for the old name.
    device.FireClipName = fire->name;
    device.ReloadClipName = reload->name;
}

// The body, magazine and action are nested under the names that the clips look for. The magazine
// and action are children of the body, so they share its recoil and add their own motion to it.
void makeGun(SceneObject& root, const Gun& gun) {
    const gun::GunModel model = gun.model();
    Bounds bounds = model.body.bounds();
    bounds.include(model.magazine.bounds());
    SceneObject& mount = makePickup<QdiDoUsageDevTake>(root, bounds, broadside);
    SceneObject& body = mount.addChild(gunBody);
    show(body, model.body);
    show(body.addChild(gunMagazine), model.magazine);
    show(body.addChild(gunAction), model.action);

    const bool isPistol = gun.calibre == Calibre::C9x18mm;
    const Vec3 muzzle{0, 0, model.muzzle * gun::centimetre};
    QdItemDevGun& device = addDevice<QdItemDevGun>(root, mount, isPistol ? Kind::Pistol : Kind::Rifle);
    // Hangs from the mount and not from the body, so the recoil of the fire clip does not move the
    // point where bullets start. The flash below hangs from the body and does kick with it.
    device.BulletStart = mount.addChild("Muzzle", muzzle).transform();
    device.bulitStartRotate = broadside;
    device.UseParticleSystem = body.addChild("Flash", muzzle);
    addMuzzleFlash(*device.UseParticleSystem, isPistol ? 0.15f : 0.26f, gun.isAutomatic ? 1 / gun.rate : 0);
    loadGun(device, gun);
    animateGun(device, gun);
}

// Builds the whole gun model and keeps its magazine, so the loose one looks like the one in the
// gun. It carries the same calibre that loadGun gives the device.
void makeMagazine(SceneObject& root, const Gun& gun) {
    const kit::Model model = gun.model().magazine;
    show(makePickup<QdiItemUsageLoadsTake>(root, model.bounds(), broadside), model);
    root.get<QdiItemUsageLoadsTake>()->TypeLoad = gun.calibre;
}

// The blade runs up in its model, so a turn of 155 degrees about x points it down, 25 degrees off
// the vertical, with the hilt on top. makePickup then rests the lowest point on the ground.
void makeSword(SceneObject& root) {
    const Vec3 plantedInTheGround{155, 90, 0};
    const kit::Model model = gun::sword();
    SceneObject& mount = makePickup<QdiDoUsageDevTake>(root, model.bounds(), plantedInTheGround);
    show(mount, model);
    QdItemDevSword& sword = addDevice<QdItemDevSword>(root, mount, Kind::Sword_1H);
    sword.DoUseSpeed = 1.6f;
    sword.UseAudioClip = swordSound();
}

// It is already upright and is not turned, so addDevice has just the mount's offset to undo.
void makeRemoteControl(SceneObject& root) {
    const kit::Model model = gun::remoteControl();
    SceneObject& mount = makePickup<QdiDoUsageDevTake>(root, model.bounds(), Vec3{0});
    show(mount, model);
    QdItemDevScope& scope = addDevice<QdItemDevScope>(root, mount, Kind::Pistol);
    scope.Zoom = scope.UseZoom = 14;
}

}  // namespace

// The stored builders refer to rows of the table, which is sound because the table lives as long
// as the program. In each round the bullet template comes before the gun that loads it.
void defineDevices() {
    constexpr Qd_CategoryType weapon = Qd_CategoryType::Weapon;
    for (const Gun& gun : guns) {
        Templates::define(bulletPath(gun), [&gun](SceneObject& root) { makeBullet(root, gun); });
        Catalogue::add({weapon, gun.key, "", [&gun](SceneObject& root) { makeGun(root, gun); }});
        Catalogue::add(
            {Qd_CategoryType::Bullet, gun.magazineKey, "", [&gun](SceneObject& root) { makeMagazine(root, gun); }});
    }
    Catalogue::add({weapon, "QdiSword01", "", makeSword});
    Catalogue::add({weapon, "PultRemoteSope", "", makeRemoteControl});
}

}  // namespace taltrove::content
