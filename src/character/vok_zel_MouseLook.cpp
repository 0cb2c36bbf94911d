/*
 * Adds each frame's input to two target rotations, one for the body's turn and one for the
 * camera's tilt, then sets the transforms to them or blends towards them. Init must run after
 * something else has turned the body or camera, or the next look goes back to the old targets.
 * Cursor handling is separate and touches neither target.
 */
#include "character/vok_zel_MouseLook.h"

#include "character/QdMobileControlEdit.h"
#include "core/QdGlbOptions.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "play/QdMenuManager.h"

namespace taltrove::vok::zel {

void vok_zel_MouseLook::Init(const Transform& character, const Transform& camera) {
    m_CharacterTargetRot = character.localRotation();
    m_CameraTargetRot = camera.localRotation();
}

Vec3 vok_zel_MouseLook::getInput() const {
    const bool isByStick = QdMobileControlEdit::isActiveMblCntrl;
    if (!isByStick && !Input::touches().empty()) return Vec3{0};
    const float zoom = isByStick ? Input::axis("ScrollWheel") * YSensitivity : wheelNotches();
    return {Input::axis("Mouse X") * XSensitivity, Input::axis("Mouse Y") * YSensitivity, zoom};
}

float vok_zel_MouseLook::wheelNotches() {
    constexpr float notchesPerUnit = 10;
    return Input::axis("Mouse ScrollWheel") * notchesPerUnit;
}

void vok_zel_MouseLook::LookRotation(Transform& character, Transform& camera) {
    // A zoomed view turns less, so that the aim can be as fine as the picture.
    const bool isMagnified = QdMenuManager::isZoom && !QdMobileControlEdit::isActiveMblCntrl;
    // At a zoom of 4, an input of 8 turns the view by 2 degrees. A zoom below 1 counts as 1, so it
    // can neither speed up the turn nor divide by zero.
    const Vec3 input = getInput() / (isMagnified ? std::max(QdGlbOptions::curZoom, 1.0f) : 1);
    if (input.x == 0 && input.y == 0) return;

    constexpr float largestTilt = 89;  // in one step; past half a turn the clamp would pick the wrong limit
    m_CharacterTargetRot = glm::normalize(m_CharacterTargetRot * turnAbout(axis::up, input.x));
    m_CameraTargetRot = m_CameraTargetRot * turnAbout(axis::right, std::clamp(-input.y, -largestTilt, largestTilt));
    if (clampVerticalRotation) m_CameraTargetRot = ClampRotationAroundXAxis(m_CameraTargetRot);

    // An amount of 1 jumps straight to the target; with smoothTime 5 and a frame of 0.02 s, it is
    // 0.1.
    const float amount = smooth ? smoothTime * Clock::delta() : 1;
    character.setLocalRotation(blend(character.localRotation(), m_CharacterTargetRot, amount));
    camera.setLocalRotation(blend(camera.localRotation(), m_CameraTargetRot, amount));
}

Quat vok_zel_MouseLook::ClampRotationAroundXAxis(Quat q) const {
    // Only the ratio of x to w counts, so q needs no normalising. The rotation is then rebuilt
    // from the limited tilt alone, which drops any drift into other axes; with the default limits,
    // 100 degrees becomes 90.
    const float pitch = angleDifference(0, degrees(2 * std::atan2(q.x, q.w)));
    return turnAbout(axis::right, std::clamp(pitch, MinimumX, MaximumX));
}

void vok_zel_MouseLook::UpdateCursorLock() const {
    if (lockCursor) InternalLockUpdate();
}

void vok_zel_MouseLook::InternalLockUpdate() {
    Input::wantPointer(/*escapeFrees=*/!QdGlbOptions::isEditorMode);
    if (QdMobileControlEdit::isActiveMblCntrl) Input::needFreePointer();  // to work the sticks and buttons
}

}  // namespace taltrove::vok::zel
