/*
 * Registers the placeable people in the catalogue, each with a function that builds the whole
 * character on an empty object. `makeAvatar` starts with the skeleton, since the skins, the foot
 * planting and the cameras all attach to its bones, then adds body, sounds, actions and views. The
 * head's renderer and the status bars are passed on to the part that keeps the first-person view
 * clear.
 */
#include "content/characters/Characters.h"

#include "character/CharacterParameters.h"
#include "character/FirstViewClearance.h"
#include "character/FootPlanting.h"
#include "character/Footing.h"
#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterControllerMobile.h"
#include "character/vok_zel_CharecterControllerVirtual.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_CharecterType.h"
#include "content/characters/CharacterSounds.h"
#include "content/characters/StatusBars.h"
#include "content/characters/TestScene.h"
#include "content/characters/body/BodyParts.h"
#include "content/characters/motion/StateMachine.h"
#include "content/objects/Catalogue.h"
#include "content/objects/Placeable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemUsageCharacter.h"
#include "play/QdPCSlots.h"

namespace taltrove::content {
namespace {

using namespace humanoid;

constexpr float bodyHeight = 1.8f, bodyRadius = 0.28f;

Renderer& addSkin(SceneObject& root, const char* name, const Figure& figure, const Skeleton& skeleton) {
    // One white material serves all skins of all characters.
    static const MaterialPtr material = Material::lit(colors::white);
    SkinnedMeshRenderer& skin = root.addChild(name).add<SkinnedMeshRenderer>();
    skin.setMesh(figure.mesh());
    skin.setMaterial(material);
    skin.bones = skeleton.bones;
    // Takes the bones as they stand now for the pose that the mesh was modelled in. It must follow
    // the setting of the bones and come before any limb is turned.
    skin.bindPresentPose();
    return skin;
}

/// Returns the head's renderer.
Renderer& addLooks(SceneObject& root, const Avatar& avatar, const Skeleton& skeleton) {
    // Two figures on one skeleton, so that the head can be dealt with apart from the body in the
    // first-person view.
    Figure body, head;
    addTrunk(body, avatar);
    addHead(head, avatar);
    for (const Side side : bothSides) {
        addArm(body, avatar, side);
        addLeg(body, avatar, side);
    }
    addSkin(root, "BodySkin", body, skeleton);
    Renderer& headSkin = addSkin(root, "HeadSkin", head, skeleton);

    // Nothing animates a template, and its icon should not stand to attention.
    for (const Side side : bothSides) {
        // The sideways angle changes sign with the side, so both arms hang alike. As the skins are
        // already bound, the mesh bends with the bones.
        skeleton.bones[Bone(side, Limb::UpperArm).index]->setLocalEuler({4, 0, 9 * signOf(side)});
        skeleton.bones[Bone(side, Limb::Forearm).index]->setLocalEuler({-18, 0, 0});
    }
    return headSkin;
}

void addBody(SceneObject& root) {
    // The centre lies at half the height, which puts the bottom of the capsule at the root's
    // origin, where the feet are. Without friction it slides along walls instead of catching on
    // them.
    root.add<CapsuleCollider>()
        .setRadius(bodyRadius)
        .setHeight(bodyHeight)
        .setCenter(axis::up * bodyHeight / 2.f)
        .friction = 0;
    // Frozen rotation keeps the capsule from toppling over when it is pushed.
    root.add<RigidBody>().setFreezeRotation(true).mass = 75;
    root.add<Footing>();
    FootPlanting& planting = root.add<FootPlanting>();
    // Hips and foot goals are looked up by name, so the skeleton must already hang below the root.
    planting.hips = root.transform().find(nameOf(Trunk::Hips));
    for (const Side side : bothSides)
        planting.footGoals.emplace_back(root.transform().find(nameOf(side, control::foot)));

    Animator& animator = root.add<Animator>();
    animator.graph = stateMachine();
    // The three values agree with one another: idle, out of combat and with no weapon state for
    // combat.
    animator.setBool(parameter::idling, true);
    animator.setBool(parameter::nonCombat, true);
    animator.setInt(parameter::weaponState, static_cast<int>(vok_zel_WeaponsType::NoCombat));
}

void addActions(SceneObject& root) {
    auto& tunables = root.add<vok_zel_CharecterControllerAttribute>();
    tunables.isWalk = true;
    // At a gravity of 9.81 this rises 4.9 * 4.9 / 19.62, about 1.22 m.
    tunables.jumpVilocityY = 4.9f;  // clears a block of one metre
    tunables.jumpPowerMult = 1;
    tunables.attackTemp0 = tunables.attackTemp2 = 0.45f;

    auto& actions = root.add<vok_zel_CharecterDo>();
    actions.minFloorDistanse = 0.45f;  // so that the lift onto a step does not count as leaving the floor
    actions.HeightPatrOnCrouch = 0.73f;
    actions.CameraPatrOnCrouch = 0.72f;

    // Both controllers are present but switched off, so neither steers the character until
    // something enables it.
    root.add<vok_zel_CharecterControllerVirtual>().setEnabled(false);
    root.add<vok_zel_CharecterControllerMobile>().setEnabled(false);
}

/// The look point lies so far away that every camera looks parallel to the gun, wherever it hangs.
vok_zel_CharecterType& addViews(SceneObject& root, const Skeleton& skeleton) {
    // From 0.55 m to the side, the third-person camera is turned by a mere 0.03 degrees towards a
    // point 1000 m away.
    constexpr float far = 1000;
    auto& view = root.add<vok_zel_CharecterType>();
    view.CharecterType = vok_zel_CharType::first;
    view.BotType = view.prevBotType = vok_zel_BotType::AI_Combat;
    view.RightHandWeponPoint = skeleton.rightWeaponPoint;
    view.LeftHandWeponPoint = skeleton.leftWeaponPoint;

    // Hangs from the eye, so this view moves with the head. The other two pivots hang from the
    // root at fixed heights and do not sway with the animation.
    view.firstTypeCameraPivot = skeleton.eye->object().addChild("FirstViewPivot").transform();
    view.firstTypeCameraPosition = view.firstTypeCameraRotate = Vec3{0};
    view.isStadiShort = true;
    view.thirdTypeCameraPivot = root.addChild("ThirdViewPivot", {0, 1.6f, 0}).transform();
    view.thirdTypeCameraPosition = {0.55f, 0.1f, -3.25f};  // from farther back, a large step out would be refused
    view.cinemaTypeCameraPivot = root.addChild("CinemaViewPivot", {0, 1.3f, 0}).transform();
    view.cinemaTypeCameraPosition = {0, 0, 3.2f};
    view.LookPoint = view.thirdTypeCameraPivot->object().addChild("LookPoint").transform();

    view.firstTypeLookPosZ = view.thirdTypeLookPosZ = view.cinemaTypeLookPosZ = far;
    // The limits grow with the distance, so the steepest angle stays the same if `far` changes. A
    // factor of 0.4 allows about 21.8 degrees.
    view.firstTypeMaxLookPosY = view.thirdTypeMaxLookPosY = far * steepestLookSlope;
    view.firstTypeMaxLookPosX = view.thirdTypeMaxLookPosX = view.cinemaTypeMaxLookPosX = view.cinemaTypeMaxLookPosY =
        far * 0.4f;
    return view;
}

void makeAvatar(SceneObject& root, const Avatar& avatar) {
    // The build reaches the skeleton only as the shoulder spread; the rest of the avatar goes into
    // the skins.
    const Skeleton skeleton = addSkeleton(root, avatar.build.shoulderSpread());
    Renderer& head = addLooks(root, avatar, skeleton);
    addBody(root);
    addSounds(root);
    addActions(root);
    root.add<QdPCSlots>();

    auto& clearance = root.add<FirstViewClearance>();
    clearance.view = addViews(root, skeleton);
    // This assignment replaces the list, so the head has to be added after it.
    clearance.inTheWay = addStatusBars(root.add<QdCurPlaeyr>());
    clearance.inTheWay.emplace_back(head);

    // The same size as the capsule, from the feet up. Scaling is switched off, as the heights and
    // speeds set above are fixed numbers.
    makePlaceable(root, Bounds{{-bodyRadius, 0, -bodyRadius}, {bodyRadius, bodyHeight, bodyRadius}}).isScale = false;
    root.add<QdItemUse>().UseDistans = 3;
    root.add<QdItemUsageCharacter>();
}

}  // namespace

void defineCharacters() {
    defineTeamColours();
    // Each maker keeps a reference to its row rather than a copy, and may run long after this
    // loop, which works because the table outlives it.
    for (const Avatar& avatar : avatars())
        Catalogue::add(
            {Qd_CategoryType::People, avatar.key, "", [&avatar](SceneObject& root) { makeAvatar(root, avatar); }});
    defineTestScene();
}

}  // namespace taltrove::content
