#include "character/PlayeHeight.h"
#include "character/QdMobileControlEdit.h"
#include "character/vok_zel_FirstPersonController.h"
#include "content/editor/EditorContent.h"
#include "content/showcase/plaza/Plaza.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "showcase/director/CameraJump.h"
#include "showcase/director/CameraStealer.h"
#include "showcase/keys/Markers.h"
#include "showcase/keys/SceneKeys.h"
#include "showcase/lights/LightSwitches.h"

namespace taltrove::content::plaza {
namespace {

constexpr float neckHeight = 0.8f;  // above the middle of the body

struct Viewpoint {
    Vec3 eye, subject;
};

/// By their digits. All lie over the open court or in a gallery, so that the visitor lands on the floor.
constexpr Viewpoint viewpoints[] = {
    {{0, 1.75f, -14}, {0, 3.6f, 0}},                 // the entrance
    {{5.5f, 1.75f, -5.5f}, {0, 1.9f, 0}},            // the fountain
    {{8, 1.75f, -5.5f}, {-16, 3.5f, -2}},            // the sunset
    {{-14, 1.75f, 18.3f}, {6, 2.4f, 12}},            // along the gallery
    {{-5.5f, 1.75f, 10.4f}, {1, 1, 13.6f}},          // the agents' homes
    {{-7, 9, -14.5f}, {1, 1, 1}},                    // from above
    {{-3, 1.75f, 4.5f}, {0, 10.5f, 20}},             // the tower
    {{-4.6f, 3.2f, -12.4f}, {-4.02f, 3.5f, -9.7f}},  // a lantern
    {{-13, 1.75f, 0.5f}, {8, 3.5f, 3}},              // the east wing
    {{0, 12, 14}, {0, 0, -2}},                       // from the roof
};

CamereItem bodyPoseAt(const Viewpoint& view) {
    const Quat rotation = facing(view.subject - view.eye);
    return {view.eye - rotation * axis::up * neckHeight, toEuler(rotation)};
}

/// While it is enabled the mouse works the panel, and does not turn the view.
class FreePointer : public Component {
    void onFrame() override { Input::needFreePointer(); }
};

FlashLight& addTorch(SceneObject& head) {
    SceneObject& torch = head.addChild("Torch");
    torch.add<ResetLocalTransforms>();
    Light& beam = torch.add<Light>();
    beam.kind = LightKind::Spot;
    beam.range = 18;
    beam.spotAngle = 42;
    beam.setEnabled(false);
    return torch.add<FlashLight>();
}

}  // namespace

Visitor addVisitor() {
    QdMobileControlEdit::isActiveMblCntrl = false;  // there are no sticks here, so the mouse turns the view
    SceneObject& body = makeBuilder({0, 0.95f, -14});
    SceneObject& camera = body.getBelow<Camera>()->object();
    camera.get<PlayeHeight>()->setEnabled(false);

    // The walker tilts and sways the head, which holds the camera only while nobody else has taken it.
    SceneObject& head = body.addChild("Neck", axis::up * neckHeight).addChild("Head");
    auto& walker = *body.get<vok::zel::vok_zel_FirstPersonController>();
    walker.m_Camera = head.transform();
    CameraStealer& eyes = head.add<CameraStealer>();
    eyes.targetCamera = camera.get<Camera>();
    eyes.stealRunTime = true;

    CameraJump& jump = body.add<CameraJump>();
    jump.targetToMove = {body};
    jump.targetToReset = {head};
    jump.camStealer = eyes;
    jump.playerControllers = {walker};
    jump.targetCopySceneView = head.add<CopySceneView>();
    for (const Viewpoint& view : viewpoints) jump.cameraItems.push_back(bodyPoseAt(view));

    FreePointer& pointer = body.add<FreePointer>();
    pointer.setEnabled(false);
    body.add<DisableMouse>().mouse = pointer;
    return {camera, walker, eyes, jump, addTorch(head)};
}

}  // namespace taltrove::content::plaza
