/*
 * Builds two turrets, their projectiles, a pop-up target and a carousel, and enters a builder for
 * each in the catalogue. The machines are made in one order: the root becomes placeable and solid,
 * moving parts are hung below it as sub-objects, and a controller on the root is then given their
 * transforms and its starting values. A turret finds its projectile through the catalogue by key,
 * so the keys in the turret table must match those that defineMachines registers. The shared
 * heights and the barrel's reach keep models, pivots, colliders and muzzle in line.
 */
#include "content/objects/PlayObjects.h"

#include "content/kit/Shapes.h"
#include "content/materials/Materials.h"
#include "content/objects/Catalogue.h"
#include "content/objects/Effects.h"
#include "content/objects/Families.h"
#include "content/objects/Placeable.h"
#include "content/objects/Usable.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "location/QdPreset.h"
#include "play/QdPopUpTargetController.h"
#include "play/QdiCaruselBehaviour.h"
#include "play/TowerController.h"
#include "play/TowerDoUsage.h"

namespace taltrove::content {

using namespace kit;
using namespace kit::paints;

namespace {

/// Offers the packaged presets 1 to 6. A template starts with the settings of the first.
void addPresets(SceneObject& root) {
    root.add<QdPreset>().presetsList = {1, 2, 3, 4, 5, 6};
}

// Turrets

constexpr float ballRadius = 0.16f;
// Both the top of the pedestal model and the height at which the turning head is attached.
constexpr float pedestalHeight = 0.45f;
constexpr float trunnionHeight = 0.42f;  // above the pedestal
// From the trunnions to the mouth of the barrel. Both barrel models must end here, as the collider
// and the muzzle are placed by it.
constexpr float barrelReach = 0.85f;

// One row of the turret table. The barrel is a function, so its model is built when a turret is
// made and not when the table is.
struct Turret {
    const char* key;
    const char* projectile;
    Model (*barrel)();
    Paint pedestal;
    Paint cheeks;
    // Degrees above level. makeTurret negates it, since a negative turn about x raises a barrel
    // that points along +z.
    float elevation;
    // Chooses a cord with sparks over a glowing lamp, and goes with the kind of smoke and the
    // firing sound.
    bool burnsPowder;
};

Model cannonBarrel() {
    const Outline profile = {{0, -0.52f},     {0.06f, -0.5f},        {0.06f, -0.45f},      {0.035f, -0.41f},
                             {0.16f, -0.37f}, {0.24f, -0.27f},       {0.25f, -0.15f},      {0.195f, 0.7f},
                             {0.235f, 0.76f}, {0.235f, barrelReach}, {0.17f, barrelReach}, {0.17f, 0.3f},
                             {0, 0.3f}};
    const Model hoops = torus(0.25f, 0.02f).at(0, -0.17f, 0) + torus(0.225f, 0.016f).at(0, 0.25f, 0) +
                        torus(0.2f, 0.014f).at(0, 0.66f, 0);
    return (lathe(profile, 16).paint(metal(0x454a52)) + hoops.paint(brass)).turnedX(90);
}

Model airBarrel() {
    const Model pipe = lathe({{0, -0.1f},
                              {0.19f, -0.1f},
                              {0.19f, 0.66f},
                              {0.25f, barrelReach},
                              {0.22f, barrelReach},
                              {0.17f, 0.64f},
                              {0.17f, 0.3f},
                              {0, 0.3f}},
                             16);
    const Model tank = lathe({{0, -0.46f}, {0.15f, -0.42f}, {0.25f, -0.28f}, {0.25f, 0.05f}, {0.19f, 0.16f}}, 16);
    const Model bands = cylinder(0.2f, 0.08f, 16).at(0, 0.3f, 0).repeated(2, {0, 0.2f, 0});
    // The pale disc is narrower than the steel one but 4 mm longer, so it shows as a dial within a
    // rim. The turn that lays the barrel down takes the gauge from z = -0.3 to the top of the
    // tank, its dial facing along the barrel.
    const Model gauge = cylinder(0.06f, 0.04f, 12).paint(steel) + cylinder(0.048f, 0.044f, 12).paint(china);
    return (pipe.paint(gloss(0xe9e6dd)) + (tank + bands).paint(gloss(0xd8442f)) + gauge.at(0, -0.05f, -0.3f))
        .turnedX(90);
}

// clang-format off
const Turret turrets[] = {
    {"QdTargetTurret_1", "QdTargetTurretBullet1", cannonBarrel, stone(0x9a958b), wood(0x8a5630),  55, true},
    {"QdTargetTurret_2", "QdTargetTurretBullet2", airBarrel,    worn(0x3f5f86),  safetyYellow,    45, false},
};
// clang-format on

Model pedestal(Paint paint) {
    // The plinth stops 4 cm short so that the iron plate brings the top to exactly pedestalHeight.
    const Model plinth = lathe(
        {{0, 0}, {0.6f, 0}, {0.6f, 0.12f}, {0.48f, 0.2f}, {0.44f, pedestalHeight - 0.04f}, {0, pedestalHeight - 0.04f}},
        8, 10);
    return plinth.faceted().paint(paint) + cylinder(0.4f, 0.04f, 16).on(0, pedestalHeight - 0.04f, 0).paint(iron);
}

Model carriage(Paint paint) {
    const Outline cheek =
        rounded({{-0.32f, 0}, {0.32f, 0}, {0.1f, trunnionHeight + 0.1f}, {-0.1f, trunnionHeight + 0.1f}}, 0.04f);
    const Model cheeks = extrusion(cheek, 0.07f, 0.008f).turnedY(90).at(0.3f, 0, 0).pairedX();
    // The axle must lie at the height where makeTurret hangs the barrel, or the barrel would not
    // tilt about it.
    const Model axle = rod({-0.36f, trunnionHeight, 0}, {0.36f, trunnionHeight, 0}, 0.055f, 10).paint(brass);
    return (cheeks + cylinder(0.43f, 0.05f, 16, 0.01f).on(0, 0, 0)).paint(paint) + axle;
}

SceneObject& addFuse(SceneObject& barrel, bool burnsPowder) {
    SceneObject& fuse = barrel.addChild("Fuse", {0, 0.23f, -0.22f});
    if (burnsPowder) {
        // Shared by the end of the cord and the sparks, so that the sparks sit on its tip.
        const Vec3 tip{0.02f, 0.16f, -0.06f};
        show(fuse, tube(spline({Vec3{0}, {0, 0.09f, 0}, tip}), 0.011f).paint(cloth(0xd9c79b)));
        addFuseSparks(fuse.addChild("Sparks", tip));
    } else {
        show(fuse, sphere(0.05f, 8).at(0, 0.03f, 0).paint(glow(0x6dff7c)));
    }
    return fuse;
}

void makeTurret(SceneObject& root, const Turret& turret) {
    makePlaceable(root, pedestal(turret.pedestal));
    makeSolid(root, Substance::Metal);
    // The head hangs from the root and the barrel from the head, so they can turn separately;
    // muzzle and fuse are children of the barrel and follow both.
    SceneObject& head = addSubPart(root, "Head", {0, pedestalHeight, 0});
    show(head, carriage(turret.cheeks));
    SceneObject& barrel = addSubPart(head, "Barrel", {0, trunnionHeight, 0}, {-turret.elevation, 0, 0});
    show(barrel, turret.barrel());
    // The box stops at 0.85 - 0.16 = 0.69, short of the mouth. A ball centred on the muzzle, at
    // 0.89, reaches back to 0.73 and so does not overlap it.
    barrel.add<BoxCollider>().fit({{-0.3f, -0.24f, -0.45f}, {0.3f, 0.24f, barrelReach - ballRadius}});
    SceneObject& muzzle = barrel.addChild("Muzzle", {0, 0, barrelReach + 0.04f});
    addCannonSmoke(muzzle, turret.burnsPowder);

    TowerController& tower = root.add<TowerController>();
    tower.towerHead = head.transform();
    tower.towerGun = barrel.transform();
    tower.towerShootGun = muzzle.transform();
    tower.fuzeGun = addFuse(barrel, turret.burnsPowder).transform();
    tower.Tbullet = Templates::load(Catalogue::pathOf(turret.projectile));
    // Has the same sign as the barrel's starting turn: -55 for the first turret, -45 for the
    // second.
    tower.SectorAngleXMax = -turret.elevation;
    tower.rotationSpeed = 30;
    tower.numBullets = tower.CurNumBullets = 10;
    tower.StartTimeOut = 5;
    tower.fireRate = 4;
    tower.TbulletSpeed = 9;
    tower.TbulletSpeedMax = 11;

    makeUsable<TowerDoUsage>(root, Gesture::Push, switchSound());
    // The pointer is used unchecked, so the root must have its AudioSource by now; keep this after
    // makeUsable.
    AudioSource& voice = *root.get<AudioSource>();
    voice.clip = turret.burnsPowder ? cannonSound() : airCannonSound();
    voice.nearDistance = 12;
    addPresets(root);
}

void makeProjectile(SceneObject& root, const Model& look, Substance substance, float mass, float bounciness) {
    makePlaceable(root, look, {.collision = Collision::Ball, .mass = mass});
    // The sphere exists because the line above asks for Collision::Ball; with another collision
    // this pointer would be null.
    root.get<SphereCollider>()->bounciness = bounciness;
    makeBurstingTarget(root, substance);
}

void makeCannonball(SceneObject& root) {
    const Model seam = torus(ballRadius - 0.004f, 0.008f, 20, 4).paint(metal(0x8a8f98));
    makeProjectile(root, sphere(ballRadius, 20).paint(gloss(0x2c2f35)) + seam.turnedX(20), Substance::Stone, 6, 0.1f);
}

void makeRubberBall(SceneObject& root) {
    const Model stripe = torus(ballRadius - 0.012f, 0.016f, 20, 4).paint(gloss(0xfff3dc));
    makeProjectile(root, sphere(ballRadius, 20).paint(gloss(0xff5a1f)) + stripe.turnedX(20) + stripe.turnedZ(90),
                   Substance::Rubber, 1, 0.8f);
}

// The pop-up target

void addSheet(SceneObject& hinge, QdItem& item) {
    constexpr float side = 0.7f;
    constexpr float height = 0.85f;  // of the bull's eye above the hinge
    // The turn undoes the mount's 180 degrees about y and 90 degrees of the hinge about x. With
    // the hinge at 90, the sheet therefore stands upright, squarely facing the root's front, its
    // middle 0.85 m above the hinge; with the hinge at 0, it lies flat behind.
    SceneObject& sheet = addSubPart(hinge, "Sheet", {0, 0.02f, -height}, toEuler(inverse(fromEuler(90, 180, 0))));
    const Model board = box({side + 0.03f, side + 0.03f, 0.012f}).at(0, 0, 0.007f).paint(pine);
    item.matObject = sheet;
    item.MaterialList = targetMaterials();
    // The target picture goes on what is still unpainted, so the bare card comes first in the sum
    // and the board is already painted pine.
    show(sheet, card(Vec2{side}) + board).setMaterial(item.MaterialList.front());
    // Runs from z = -0.001 to 0.013, which takes in both the card at 0 and the board behind it.
    sheet.add<BoxCollider>().setSize({side, side, 0.014f}).setCenter({0, 0, 0.006f});
    makePaperTarget(sheet);
    show(hinge, (box({0.04f, 0.02f, height}).at(0.15f, -0.005f, -height / 2).pairedX() +
                 rod({-0.3f, 0, 0}, {0.3f, 0, 0}, 0.025f))
                    .paint(steel));
}

void makePopUpTarget(SceneObject& root) {
    constexpr float hingeHeight = 0.13f;
    const Model housing = box({0.14f, 0.2f, 0.26f}, 0.02f).on(0.34f, 0, 0).pairedX().paint(worn(0x4f6045));
    const Model shield = box({0.82f, 0.22f, 0.02f}, 0.005f).turnedX(22).on(0, 0, -0.18f).paint(safetyYellow);
    QdItem& item = makePlaceable(root, housing + shield + box({0.86f, 0.03f, 0.46f}, 0.008f).on(0, 0, 0).paint(iron));
    makeSolid(root, Substance::Metal);

    // Turned about, so that it lies on its back. The template leans for its picture; a placed one starts flat.
    SceneObject& hinge =
        addSubPart(addSubPart(root, "Mount", {0, hingeHeight, 0}, {0, 180, 0}), "Hinge", Vec3{0}, {70, 0, 0});
    addSheet(hinge, item);
    root.add<QdItemUse>();

    QdPopUpTargetController& controller = root.add<QdPopUpTargetController>();
    controller.hinge = hinge.transform();
    controller.StartTimeOut = 3;
    controller.rotationSpeed = 180;
    controller.sleepTime = 3;
    controller.showTime = 5;
    addPresets(root);
}

// The carousel

void makeCarousel(SceneObject& root) {
    constexpr float baseHeight = 0.25f;
    const Model drum = cylinder(0.5f, 0.14f, 20, 0.02f).on(0, 0, 0).paint(worn(0x39424f));
    const Model gear =
        cylinder(0.26f, baseHeight, 16).on(0, 0, 0) + box({0.07f, 0.06f, 0.05f}).on(0.28f, 0.15f, 0).around(16);
    makePlaceable(root, drum + gear.paint(brass));
    makeSolid(root, Substance::Metal);

    const Outline arrow = {{0.3f, 0.07f},   {-0.04f, 0.07f},  {-0.04f, 0.2f}, {-0.32f, 0},
                           {-0.04f, -0.2f}, {-0.04f, -0.07f}, {0.3f, -0.07f}};
    // The arrow points along -x. Copied by quarter turns onto the four sides, the arrows follow
    // one another the same way round.
    const Model side = box({0.84f, 0.84f, 0.006f}).paint(gloss(0xc8402f)) + extrusion(arrow, 0.012f).paint(china);
    // The head is a cube of 1 m, so its centre is half a metre above the gear that it rests on.
    SceneObject& head = addSubPart(root, "Head", {0, baseHeight + 0.5f, 0});
    show(head, box(Vec3{1}, 0.02f).paint(gloss(0xf0c24a)) + side.at(0, 0, -0.5f).around(4));
    head.add<BoxCollider>();
    makeSnapping(head);
    head.get<QdItemChield>()->isSetObjChild = true;

    QdiCaruselBehaviour& carousel = root.add<QdiCaruselBehaviour>();
    carousel.CaruselHead = head.transform();
    carousel.curAngleY = 0;
    addPresets(root);
}

}  // namespace

void defineMachines() {
    constexpr Qd_CategoryType target = Qd_CategoryType::Target;
    // The builder keeps a reference to its row, which stays valid because the table has static
    // storage.
    for (const Turret& turret : turrets)
        Catalogue::add(
            {target, turret.key, "QdTargetTurretCol", [&turret](SceneObject& root) { makeTurret(root, turret); }});
    Catalogue::add({target, "QdTargetTurretBullet1", "", makeCannonball});
    Catalogue::add({target, "QdTargetTurretBullet2", "", makeRubberBall});
    Catalogue::add({target, "QdiPopUpTarget01", "", makePopUpTarget});
    Catalogue::add({Qd_CategoryType::Material, "QdiCaruselCub", "", makeCarousel});
}

}  // namespace taltrove::content
