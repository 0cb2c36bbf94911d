/*
 * Moves the player to stored poses and locks the controls until they are wanted again. A held
 * digit leads through readDigits to JumpNow, which switches the controllers off and sets
 * waitingForInput. While that flag is set, a move key or disabling the component leads to
 * releasePlayer, which levels the targets and switches the controllers back on. Store fills the
 * slots from the main camera.
 */
#include "showcase/director/CameraJump.h"

#include "character/vok_zel_FirstPersonController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "showcase/Diagnostics.h"
#include "showcase/DigitKey.h"
#include "showcase/director/CameraStealer.h"

namespace taltrove {

namespace {

bool isAnyHeld(std::initializer_list<Key> keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::isHeld(key); });
}

}  // namespace

void CameraJump::onWake() {
    if (targetCopySceneView) return;
    targetCopySceneView = Scenes::findComponent<CopySceneView>();
    Log::warning("No CopySceneView Set so using first one I can find");
}

void CameraJump::onFrame() {
    using enum Key;
    // The modifiers block only the digits; a move key still releases the player.
    if (!isAnyHeld({LeftShift, RightShift, LeftAlt, RightAlt})) readDigits();
    if (waitingForInput && isAnyHeld({W, A, S, D, Up, Left, Down, Right, P})) releasePlayer();
}

/// Nobody else would level the player again.
void CameraJump::onDisable() {
    if (waitingForInput) releasePlayer();
}

void CameraJump::readDigits() {
    constexpr int digitKeys = 10;
    for (int place = 1; place <= std::min(int(cameraItems.size()), digitKeys); ++place) {
        const int digit = place % digitKeys;
        // Tests a held key, so the jump repeats in each frame until it is let go.
        if (!Input::isHeld(*digitKey(digit))) continue;
        logIf(debug, "Key pressed: {}:{}", place, digit);
        JumpNow(digit);
    }
}

void CameraJump::JumpNow(int slot) {
    // The camera is taken even if the slot turns out not to exist.
    if (camStealer) camStealer->Steal();
    logIf(debug, "JumpNow: {}", slot);
    if (!hasSlot(slot)) return Log::info("Slot request is outside range: {}:{}", slot, cameraItems.size());
    for (const Handle<SceneObject>& target : targetToMove)
        if (target) target->transform().setPose(cameraItems[slot].postion, fromEuler(cameraItems[slot].rotation));
    for (const Handle<SceneObject>& target : targetToReset)
        if (target) target->transform().setLocalPose(Vec3{0}, noRotation);
    if (targetCopySceneView) targetCopySceneView->setEnabled(false);
    switchAll(playerControllers, false);
    waitingForInput = true;
}

void CameraJump::releasePlayer() {
    logIf(debug, "Level");
    waitingForInput = false;
    for (const Handle<SceneObject>& target : targetToMove) {
        if (!target) continue;
        // Keeps the heading and drops pitch and roll: (30, 90, 5) becomes (0, 90, 0).
        target->transform().setEuler({0, target->transform().euler().y, 0});
        if (auto* walker = target->get<vok::zel::vok_zel_FirstPersonController>()) {
            logIf(debug, "Wiping First Person Controller");
            walker->initView();
        }
    }
    // Last, so that the controllers start from the levelled pose.
    switchAll(playerControllers, true);
}

void CameraJump::Store(int slot) {
    const Camera* camera = Camera::main();
    if (camera && hasSlot(slot)) cameraItems[slot] = {camera->transform().position(), camera->transform().euler()};
}

}  // namespace taltrove
