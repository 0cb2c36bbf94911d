/*
 * Reads the builder's input each frame and offers the parts from which a walker or a flyer makes
 * its movement. A frame first settles the look's sensitivity, then drags the held object, then
 * reads the placing keys or, with empty hands, the use keys, and turns the view last. Movement is
 * separate: `GetInput` gives the wish, `steer` makes a level velocity of it, and
 * `advanceStepCycle` tells when a footstep is due. A top view in use takes over both the look and
 * the zoom.
 */
#include "character/BuilderBody.h"

#include "character/ControlFeel.h"
#include "character/QdCameraMainView.h"
#include "character/QdMobileControlEdit.h"
#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "location/QdItem.h"
#include "play/QdItemUse.h"

namespace taltrove::vok::zel {
namespace {

/// While a button or the modifier is down, the mouse carries the held object about.
void dragHeldObject() {
    const bool isMouseLB = Input::isHeld("MouseLB");
    if (!isMouseLB && !Input::isHeld("button9")) return;

    const Vec2 drag = Vec2{Input::axis("Mouse X"), Input::axis("Mouse Y")};
    if (QdItem* held = QdEditorGUI::heldItem(); held && !QdGlbOptions::isUseMobileJoystick)
        held->onQdiItemSetMove(drag.x * QdGlbOptions::UpObjMouseStepMove, drag.y * QdGlbOptions::UpObjMouseStepMove);

    // With the left button the wheel zooms. With "button9" alone the vertical drag does, on top of
    // moving the held object.
    const float zoom = isMouseLB ? vok_zel_MouseLook::wheelNotches() : drag.y;
    if (!isBeyondDeadBand(zoom)) return;
    if (QdCameraMainView* topView = QdCameraMainView::inUse()) {
        topView->Zoom(zoom);
    } else {
        QdEditorGUI::zoomSelectOgj(zoom);
    }
}

void place(bool isDrop) {
    // A click on a control of the editor sets this flag. Reading and clearing it at once makes the
    // click cost one placement, not the later ones too.
    const bool isMeantForControl = std::exchange(QdEditorGUI::isGUIButtonPress, false);
    if (!isMeantForControl) QdEditorGUI::FPCSetPrefabInAim(isDrop);
}

void readPlacingKeys(const QdItem& held) {
    if (Input::wasPressed("Cancel")) return QdEditorGUI::DestroyEditObj();
    if (QdEditorGUI::isDoLoadLabir) return;  // the maze is not in the hand yet

    // The order decides: a held maze takes "Use" whether or not "button8" is down, and other items
    // need both.
    if (Input::wasPressed("Use") && held.isLabirint) {
        QdEditorGUI::OnFallOnTerrain();
    } else if (Input::wasPressed("Use") && Input::isHeld("button8")) {
        QdEditorGUI::OnSetOnTerrain();
    } else if (Input::wasReleased("Fire4") && !Input::isHeld("button9")) {
        place(false);
    } else if (Input::wasReleased("Fire1")) {
        place(true);
    }
}

void readUseKeys(SceneObject& user) {
    // "button9" with "Fire4" is a second way to ask. `readPlacingKeys` leaves that pair alone, so
    // it never drops a held item.
    const bool isAsked = Input::wasPressed("Use") || (Input::isHeld("button9") && Input::wasPressed("Fire4"));
    if (!isAsked || Input::isHeld("button8") || !QdGlbOptions::GobjForSelect) return;
    if (auto* usable = QdGlbOptions::GobjForSelect->get<QdItemUse>()) usable->DoUsage(&user);
}

}  // namespace

bool BuilderBody::MoveInput::isClimb() const {
    return isBeyondDeadBand(climb);
}

void BuilderBody::onWake() {
    m_CharacterController = get<CapsuleMover>();
    m_AudioSource = get<AudioSource>();
    // A camera that was assigned beforehand is kept.
    if (auto* camera = object().getBelow<Camera>(Search::IncludeInactive); camera && !m_Camera)
        m_Camera = camera->transform();
}

void BuilderBody::onEnable() {
    resumeLook();
}

void BuilderBody::resumeLook() {
    setMouseRBLock();
    if (m_Camera) m_MouseLook.Init(transform(), *m_Camera);
}

void BuilderBody::setMouseRBLock() {
    const bool isMouseRB = Input::isHeld("MouseRB"), isPressButton9 = Input::isHeld("button9");
    // Any one of the three frees the look: the right button, the rotate flag or the active mobile
    // controls. "button9" overrules them, as the mouse then drags the held object, and a
    // sensitivity of 0 keeps the view still.
    const bool isLooking = isMouseRB || QdGlbOptions::isPressButtonOnRotate || QdMobileControlEdit::isActiveMblCntrl;
    m_MouseLook.XSensitivity = m_MouseLook.YSensitivity =
        isLooking && !isPressButton9 ? QdGlbOptions::JosticSenserRightInEditor : 0;
}

void BuilderBody::onFrame() {
    Input::useEditorBindings(true);
    m_MouseLook.UpdateCursorLock();
    // Has to come before `RotateView`, which turns the view with the sensitivity set here.
    setMouseRBLock();
    if (Input::isHeld("zoom") && QdMobileControlEdit::me1) QdMobileControlEdit::me1->onButtonMblZoom();

    dragHeldObject();
    if (const QdItem* held = QdEditorGUI::heldItem()) {
        readPlacingKeys(*held);
    } else {
        readUseKeys(object());
    }
    RotateView();
}

void BuilderBody::RotateView() {
    if (QdCameraMainView* topView = QdCameraMainView::inUse()) {
        const Vec3 input = m_MouseLook.getInput();
        topView->moveX(input.x);
        topView->moveZ(input.y);
        topView->Zoom(input.z);
    } else if (m_Camera) {
        m_MouseLook.LookRotation(transform(), *m_Camera);
    }
}

BuilderBody::MoveInput BuilderBody::GetInput() {
    const Vec2 stick{Input::axis("Horizontal"), Input::axis("Vertical")};
    const bool isStickClimbing =
        QdMobileControlEdit::isActiveMblCntrl ? QdGlbOptions::isJoystikDobleClick : Input::isHeld("button8");
    // The stick's forward axis now means up and down, so `move` stays zero and the body doesn't
    // walk while it climbs.
    if (isStickClimbing) return {.climb = stick.y};
    // Only long input is shortened: a diagonal (1, 1) becomes about (0.71, 0.71), while a
    // half-pushed stick keeps its slower pace.
    return {.move = length(stick) > 1 ? normalized(stick) : stick, .climb = Input::axis("Climb")};
}

void BuilderBody::steer(Vec2 move, float speed) {
    const CapsuleMover& mover = *m_CharacterController;
    Vec3 direction = transform().forward() * move.y + transform().right() * move.x;
    const Ray down{transform().position(), axis::down};
    // The sphere is cast from the body's middle over half its height, past the body itself. In the
    // air nothing is hit and the direction stays level.
    if (const auto ground = Physics::castSphere(down, mover.radius(), mover.height() / 2, {.ignoring = &object()}))
        direction = projectOnPlane(direction, ground->normal);

    // The direction is made 1 long after it has been laid along the slope, and only x and z are
    // kept. Straight up a slope of 45 degrees, the level speed is therefore about 0.71 of that on
    // flat ground. `m_MoveDir.y` is left to the caller.
    const Vec3 velocity = normalized(direction) * (length(move) * speed * QdGlbOptions::JosticSenserLeftInEditor);
    m_MoveDir.x = velocity.x;
    m_MoveDir.z = velocity.z;
}

bool BuilderBody::advanceStepCycle(Vec2 move, float stride) {
    const float pace = length(m_CharacterController->velocity());
    // Meant to run once in each physics step. With a pace of 4 and a stride of 1 the cycle grows
    // by 5 in a second, so the default interval of 5 gives about one footstep a second. Standing
    // still, or being carried along without input, adds nothing.
    if (pace > 0 && move != Vec2{0}) m_StepCycle += (pace + stride) * Clock::physicsStep;
    // Both counters start at 0, so the first move sounds a step at once.
    if (m_StepCycle <= m_NextStep) return false;
    m_NextStep = m_StepCycle + m_StepInterval;
    return true;
}

void BuilderBody::playSound(const std::shared_ptr<AudioClip>& sound) {
    if (QdGlbOptions::isAudioPlay && m_AudioSource) m_AudioSource->playOnce(sound);
}

}  // namespace taltrove::vok::zel
