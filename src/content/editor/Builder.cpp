/*
 * Makes the editor's two viewpoints: a body with a first-person camera that can walk or fly, and a
 * camera that looks straight down on the terrain. The walking and flying controllers sit on the
 * same body, and the flying one starts disabled. The walker has to be added first, because the
 * flyer takes over its mouse look.
 */
#include "character/PlayeHeight.h"
#include "character/QdCameraMainView.h"
#include "character/vok_zel_Climber.h"
#include "character/vok_zel_FirstPersonController.h"
#include "character/vok_zel_FirstPersonControllerFly.h"
#include "content/editor/EditorContent.h"
#include "content/sounds/Footfall.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/Camera.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdPCSlots.h"

namespace taltrove::content {
namespace {

using kit::Noise;
using kit::Sound;
using Walker = vok::zel::vok_zel_FirstPersonController;
using Flyer = vok::zel::vok_zel_FirstPersonControllerFly;

constexpr int footstepCount = 8;
constexpr float steepestTilt = 89;

Sound rushOfAir(float seconds, const kit::Glide& centre) {
    // Both fades are shares of the length, so they never overlap: 1.4 s of flight gives 0.56 s and
    // 0.77 s, which leaves 0.07 s between them.
    return Sound::noise(seconds, Noise::Pink).bandPass(centre, 1.1f).fade(0.4f * seconds, 0.55f * seconds);
}

void addWalker(SceneObject& body) {
    Walker& walker = body.add<Walker>();
    // Centimetres: a bob of a third of a metre would swing the view by a third of the eye's height, and near blocks by
    // tens of pixels from frame to frame.
    walker.m_HeadBob.HorizontalBobRange = 0.012f;
    walker.m_HeadBob.VerticalBobRange = 0.02f;
    walker.m_HeadBob.VerticaltoHorizontalRatio = 2;
    walker.m_MouseLook.MinimumX = -steepestTilt;
    walker.m_MouseLook.MaximumX = steepestTilt;

    walker.m_FootstepSounds = footsteps("BuilderStep", footstepCount, 0.25f, 1, 0.3f);
    walker.m_JumpSound = kit::soundClip(
        "BuilderJump", 0.3f,
        [] {
            return footfall(0.7f, 2).mix(rushOfAir(0.26f, {500, 1500}), 2, 0.03f);
        },
        0.35f);
    // A second, weaker footfall follows 0.05 s after the first, so the landing sounds like two
    // feet and not one.
    walker.m_LandSound = kit::soundClip(
        "BuilderLanding", 0.35f, [] { return footfall(2, 0).mix(footfall(1, 3), 0.6f, 0.05f); }, 0.5f);
}

void addFlyer(SceneObject& body) {
    Flyer& flyer = body.add<Flyer>();
    flyer.setEnabled(false);
    // A pull towards the ground would drag a flying body down.
    flyer.m_StickToGroundForce = 0;
    // Needs the walker on the body already, since the result of get is used at once. The tilt
    // limits of 89 degrees either way come along with it.
    flyer.m_MouseLook = body.get<Walker>()->m_MouseLook;
    flyer.m_FootstepSounds = {kit::soundClip(
        "BuilderFlight", 1.4f,
        [] {
            return rushOfAir(1.4f, {300, 620, 340});
        },
        0.12f)};
}

}  // namespace

SceneObject& makeBuilder(Vec3 position, float yaw) {
    SceneObject& body = SceneObject::create("Builder", position, {0, yaw, 0});
    CapsuleMover& mover = body.add<CapsuleMover>();
    mover.setRadius(Walker::standingRadius).setHeight(Walker::standingHeight);
    mover.limits.slopeAngle = 50;
    // The builder hears these sounds from its own body, so they need no place in the room.
    body.add<AudioSource>().isPositional = false;

    SceneObject& eye = body.addChild("BuilderCamera");
    eye.tag = "MainCamera";
    eye.add<Camera>();
    // Adds the height component and reads its value in one go, so the eye starts at the height
    // which that component holds. It is measured from the body's origin, the centre of the
    // capsule.
    eye.transform().setLocalPosition(axis::up * eye.add<PlayeHeight>().height);

    body.add<vok_zel_Climber>();
    addWalker(body);
    addFlyer(body);
    body.add<QdPCSlots>();
    body.add<QdCurPlaeyr>();
    return body;
}

SceneObject& makeTopCamera(Vec3 terrainSize, Vec3 focus) {
    constexpr float startHeight = 30;
    SceneObject& object = SceneObject::create("MainViewCamera", focus + axis::up * startHeight, {90, 0, 0});
    Camera& camera = object.add<Camera>();
    camera.depth = 1;
    camera.nearPlane = 0.5f;

    QdCameraMainView& view = object.add<QdCameraMainView>();
    view.MaxX = terrainSize.x;
    view.MaxZ = terrainSize.z;
    // The ceiling follows the terrain's width, but stays between the view's own MaxY and the
    // terrain's height. With a MaxY of 100, a terrain 500 wide and 600 high allows 500 above the
    // focus. The terrain's height must not be less than that MaxY, as std::clamp requires.
    view.MaxY = focus.y + std::clamp(terrainSize.x, view.MaxY, terrainSize.y);
    return object;
}

}  // namespace taltrove::content
