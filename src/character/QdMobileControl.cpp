/*
 * Turns fingers on the play screen into calls on the current player's components or on the
 * top-view camera. Waking binds the static handles to the children; starting loads the pictures
 * and lays out the buttons and touchRect. After that a frame reads the touch zone, shows the
 * buttons that fit the player's state, and calls UpdateEndKey on the player. Player components are
 * looked up at the call rather than kept, so a change of player needs no rebinding.
 * QdEditorGUI::isGUIButtonPress is shared state: while it is set, the touch zone is ignored.
 */
#include "character/QdMobileControl.h"

#include "character/ControlFeel.h"
#include "character/QdCameraMainView.h"
#include "character/TouchGestures.h"
#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterControllerMobile.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_CharecterType.h"
#include "character/vok_zel_MobileJoystick.h"
#include "core/QdGlbOptions.h"
#include "editor/ButtonPicture.h"
#include "editor/QdEditorGUI.h"
#include "engine/host/Screen.h"
#include "engine/ui/Image.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"

namespace taltrove {
namespace {

using Overlay = QdMobileControl;
using Controller = vok_zel_CharecterControllerMobile;

constexpr float smallestPinch = 0.01f;
// Negative because Zoom raises the camera for positive values: a pinch of 0.5 becomes Zoom(-5) and
// lowers it.
constexpr float topViewPinchFactor = -10;

// The first members are references to the static handles, so onWake can assign through a const
// entry. The order of the rows does not matter.
const std::pair<Handle<SceneObject>&, std::string_view> namedControls[] = {
    {Overlay::MblJostickRotale, "MobileJoystickRotate"},
    {Overlay::MblJostickMove, "MobileJoystickMove"},
    {Overlay::MblJumpButton, "MobileJumpButton"},
    {Overlay::MblWalkButton, "MobileWalk"},
    {Overlay::MblRunButton, "MobileRun"},
    {Overlay::MblCrouchButton, "MobileCrouch"},
    {Overlay::MblStandingButton, "MobileStanding"},
    {Overlay::MblFire2, "MobileFire2"},
    {Overlay::MblFire4, "MobileFire4"},
    {Overlay::MblFire6, "MobileFire6"},
    {Overlay::MblZoom, "MobileZoom"},
    {Overlay::MblChgType, "MobileChgType"},
    {Overlay::MblReLoad, "MobileReLoad"},
    {Overlay::MblViewZoomAdd, "MobileViewZoomAdd"},
    {Overlay::MblViewZoomSub, "MobileViewZoomSub"},
};

template <class T>
T* partOf(const Handle<SceneObject>& control) {
    return control ? control->get<T>() : nullptr;
}

template <class T>
T* playerPart() {
    return QdGlbOptions::CurPlayer ? QdGlbOptions::CurPlayer->get<T>() : nullptr;
}

/// Calls a method of one of the current player's components, if it has that one.
template <class T, class... Args>
void tellPlayer(void (T::*method)(Args...), std::type_identity_t<Args>... args) {
    // std::type_identity_t keeps the arguments out of deduction: Args comes from the method alone,
    // and the arguments convert to its parameter types.
    if (T* part = playerPart<T>()) (part->*method)(args...);
}

/// As `tellPlayer`, for a button whose tap must not also act on the world.
template <class T>
void press(void (T::*method)()) {
    // Set before the player is looked up, so the touch zone ignores the tap even when there is no
    // player to receive it.
    QdEditorGUI::isGUIButtonPress = true;
    tellPlayer(method);
}

void show(const Handle<SceneObject>& control, bool isShown) {
    if (control) control->setActive(isShown);
}

void setPicture(const Handle<SceneObject>& control, const SpritePtr& picture) {
    if (auto* image = partOf<Image>(control)) image->sprite = picture;
}

// The top camera takes the drag first, scaled by the frame's share. The player gets it unscaled,
// through the same handler that serves the look stick.
void followDrag(Vec2 drag) {
    if (QdCameraMainView* camera = QdCameraMainView::inUse()) {
        if (drag.x != 0) camera->moveX(drag.x * frameShare());
        if (isBeyondDeadBand(drag.y)) camera->moveZ(drag.y * frameShare());
    } else if (drag != Vec2{0}) {
        tellPlayer(&Controller::onDragJoyctik2, drag);
    }
}

void followPinch(float pinch, float sideways) {
    // This also skips the sideways look below, which therefore works only during a real pinch.
    if (std::abs(pinch) <= smallestPinch) return;
    if (QdCameraMainView* camera = QdCameraMainView::inUse())
        camera->Zoom(pinch * topViewPinchFactor);
    else
        tellPlayer(&vok_zel_CharecterType::cameraZoom, pinch);
    // In the first view a sideways look would part the picture from the muzzle.
    const auto* view = playerPart<vok_zel_CharecterType>();
    if (isBeyondDeadBand(sideways) && view && !view->isInFirstView())
        tellPlayer(&vok_zel_CharecterType::setGorizontCameraStep, sideways * frameShare());
}

}  // namespace

void QdMobileControl::onWake() {
    me1 = this;
    for (const auto& [control, childName] : namedControls) {
        // A child that is not found leaves a null handle, which show, setPicture and partOf
        // accept, so an overlay may lack some controls.
        const Transform* child = transform().find(childName);
        control = child ? &child->object() : nullptr;
    }
}

void QdMobileControl::onStart() {
    initControls();
}

// The order matters. The pictures must be loaded before SetButtonMblZoom and setChgType hand them
// out, and SetButtonMblZoom does nothing until isStart is set. setChgType follows
// setUseEditor(false), which shows the view button unconditionally, and hides it again if the
// player has no view component.
void QdMobileControl::initControls() {
    if (std::exchange(isStart, true)) return;
    MblZoomImg = buttonPicture("Zoom");
    MblZoomImgSel = buttonPicture("ZoomSel");
    MblChgTypeImgCinima = buttonPicture("ChgTypeCinima");
    MblChgTypeImgTried = buttonPicture("ChgTypeTried");
    MblChgTypeImgFirst = buttonPicture("ChgTypeFirst");
    MblJostickMoveSprite = buttonPicture("MobileJostic");
    MblJostickClimbSprite = buttonPicture("MobileJostic_Climb");

    calkScaleButton();
    QdMenuManager::setMainCameraZoom();
    SetButtonMblZoom();
    setUseEditor(false);
    setChgType();
}

void QdMobileControl::calkScaleButton() {
    QdEditorGUI::calkScaleButton();
    const Vec2 buttonSize{QdEditorGUI::WidthButtonSt, QdEditorGUI::HightButtonSt};
    for (const auto& [control, childName] : namedControls)
        if (auto* widget = partOf<Widget>(control)) widget->setPixelSize(buttonSize);

    auto* move = partOf<vok_zel_MobileJoystick>(MblJostickMove);
    auto* look = partOf<vok_zel_MobileJoystick>(MblJostickRotale);
    // Without both sticks the touch zone keeps its former bounds.
    if (!move || !look) return;
    move->recalkStartPos();
    look->recalkStartPos();
    const Vec2 screen{Screen::size()};
    // The zone starts one stick range right of the move stick and ends one range left of the look
    // stick, whose x share counts from the right edge. On a 1000 by 500 screen with ranges of 50,
    // x shares of 0.15, a y share of 0.8, buttons 40 high and a gap of 10, x is 200, y is 50 + 100
    // + 20 = 170, the width is 850 - 50 - 200 = 600 and the height is 500 - 170 - 40 - 10 = 280.
    touchRect.x = float(move->MovementRange) + move->StartPosPers.x * screen.x;
    touchRect.y = float(move->MovementRange) + (1 - move->StartPosPers.y) * screen.y + buttonSize.y / 2;
    touchRect.width = (1 - look->StartPosPers.x) * screen.x - float(look->MovementRange) - touchRect.x;
    touchRect.height = screen.y - touchRect.y - buttonSize.y - QdEditorGUI::InterButtonY;
}

void QdMobileControl::SetButtonMblZoom() {
    // Before initControls the pictures are not loaded yet, and setting one would blank the button.
    if (!MblZoom || !isStart) return;
    setPicture(MblZoom, QdMenuManager::isZoom ? MblZoomImgSel : MblZoomImg);
    const float zoom = QdMenuManager::isZoom ? QdGlbOptions::curZoom : 1;
    if (auto* look = partOf<vok_zel_MobileJoystick>(MblJostickRotale))
        look->MovementRange = roundToInt(zoom * float(QdGlbOptions::JosticMovementRange));
}

void QdMobileControl::setChgType() {
    const auto* view = playerPart<vok_zel_CharecterType>();
    show(MblChgType, view != nullptr);
    if (!view) return;
    // Indexed by the enum's value, so this order must match the enum, and a new view type needs a
    // picture here.
    const SpritePtr pictures[] = {MblChgTypeImgFirst, MblChgTypeImgTried, MblChgTypeImgCinima};
    setPicture(MblChgType, pictures[static_cast<int>(vok_zel_CharecterType::typeAfter(view->CharecterType))]);
}

void QdMobileControl::setUseEditor(bool isEditor) {
    isUseEditor = isEditor;
    show(MblReLoad, !isEditor);
    show(MblChgType, !isEditor);
}

// The reload button obeys whichever of setUseEditor and setUseReLoad ran last, as neither looks at
// the other's flag.
void QdMobileControl::setUseReLoad(bool canReload) {
    isUseDevReload = canReload;
    show(MblReLoad, canReload);
}

bool QdMobileControl::isInTouchZone(const Touch& touch) const {
    return touchRect.contains(touch.position);
}

void QdMobileControl::onFrame() {
    followTouchZone();
    showFittingButtons();
    endPlayerFrame();
}

void QdMobileControl::followTouchZone() {
    const std::span<const Touch> touches = Input::touches();
    // The first touch decides: if it lies outside the zone, say on a stick, a later finger inside
    // is ignored too.
    if (touches.empty() || !isInTouchZone(touches[0]) || QdEditorGUI::isGUIButtonPress) return;
    if (touches.size() == 1)
        followDrag(dragOf(touches[0]));
    else if (isInTouchZone(touches[1]))
        followPinch(pinchOf(touches[0], touches[1]), dragOf(touches[0]).x);
}

void QdMobileControl::showFittingButtons() {
    const bool isTopView = QdMenuManager::isMainViewCamAct;
    const auto* state = playerPart<vok_zel_CharecterControllerAttribute>();
    const auto* view = playerPart<vok_zel_CharecterType>();
    // Without a player state this is false, so both stance buttons stay hidden while the attack
    // buttons show.
    const bool isCrouched = state && state->isCrouch;

    show(MblJumpButton, !isTopView);
    show(MblCrouchButton, state && !isCrouched);
    show(MblStandingButton, isCrouched);
    show(MblWalkButton, state && !state->isWalk);
    show(MblRunButton, state && state->isWalk);
    // A curZoom of 1 would magnify nothing, so the button is hidden then. A player without a view
    // component counts as being in first view.
    show(MblZoom,
         !isTopView && QdGlbOptions::curZoom != 1 && (!view || view->CharecterType == vok_zel_CharType::first));
    for (const Handle<SceneObject>& attack : {MblFire2, MblFire4, MblFire6}) show(attack, !isCrouched);
    show(MblViewZoomAdd, isTopView);
    show(MblViewZoomSub, isTopView);
}

void QdMobileControl::endPlayerFrame() {
    auto* player = playerPart<vok_zel_CharecterDo>();
    if (!player) return;
    player->UpdateEndKey();
    // The exchange stores the new value and returns the old one, so the picture is set only on a
    // change. Going from false to true compares true with false, passes on, and leaves
    // lastIsNeadClimb true for the choice below.
    if (player->isNeadClimb == std::exchange(lastIsNeadClimb, player->isNeadClimb)) return;
    setPicture(MblJostickMove, lastIsNeadClimb ? MblJostickClimbSprite : MblJostickMoveSprite);
}

// clang-format off
void QdMobileControl::onDragJoyctik1(Vec2 AxisVal) { tellPlayer(&Controller::onDragJoyctik1, AxisVal); }
void QdMobileControl::onDragJoyctik2(Vec2 AxisVal) { tellPlayer(&Controller::onDragJoyctik2, AxisVal); }
void QdMobileControl::onDownJoyctik1(Vec2 rawPos)  { tellPlayer(&Controller::onDownJoyctik1, rawPos); }
void QdMobileControl::onDownJoyctik2(Vec2 rawPos)  { tellPlayer(&Controller::onDownJoyctik2, rawPos); }
void QdMobileControl::onUpJoyctik1()               { tellPlayer(&Controller::onUpJoyctik1); }
void QdMobileControl::onUpJoyctik2()               { tellPlayer(&Controller::onUpJoyctik2); }

void QdMobileControl::onButtonRun()            { press(&vok_zel_CharecterDo::ResetWeapon); }
void QdMobileControl::onButtonCroush()         { press(&vok_zel_CharecterDo::StandingToCrouch); }
void QdMobileControl::onButtonMblFire2()       { press(&vok_zel_CharecterDo::Attack2); }
void QdMobileControl::onButtonMblFire4()       { press(&vok_zel_CharecterDo::Attack4); }
void QdMobileControl::onButtonMblFire6()       { press(&vok_zel_CharecterDo::Attack6); }
void QdMobileControl::onButtonMblZoom()        { press(&vok_zel_CharecterType::swapZoom); }
void QdMobileControl::onButtonMblJumpDown()    { tellPlayer(&Controller::jump); }
void QdMobileControl::onButtonMblChgType()     { tellPlayer(&vok_zel_CharecterType::SetNextType); }
// Enlarging the view means lowering the camera, hence the negative value.
void QdMobileControl::onButtonMblViewZoomAdd() { QdCameraMainView::onZoomButton(-1); }
void QdMobileControl::onButtonMblViewZoomSub() { QdCameraMainView::onZoomButton(1); }
// clang-format on

void QdMobileControl::onButtonStanding() {
    QdEditorGUI::isGUIButtonPress = true;
    // CrouchToStanding takes an argument, which press cannot pass on.
    tellPlayer(&vok_zel_CharecterDo::CrouchToStanding, false);
}

void QdMobileControl::onButtonWalk() {
    QdEditorGUI::isGUIButtonPress = true;
    // Walking is chosen through the weapon: NoCombat here, and ResetWeapon in onButtonRun.
    if (auto* player = playerPart<vok_zel_CharecterDo>()) player->setWeapon(vok_zel_WeaponsType::NoCombat);
}

void QdMobileControl::onButtonMblReLoad() {
    if (auto* controller = playerPart<Controller>()) controller->reloadOrResetView();
}

}  // namespace taltrove
