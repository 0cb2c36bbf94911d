#include "character/QdMobileControlEdit.h"

#include "character/ControlFeel.h"
#include "character/QdCameraMainView.h"
#include "character/TouchGestures.h"
#include "character/VirtualStick.h"
#include "character/vok_zel_CharecterType.h"
#include "character/vok_zel_FirstPersonController.h"
#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "location/QdItem.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"

namespace taltrove {
namespace {

constexpr float zoomPerPinch = -10;
constexpr float zoomInterval = 0.4f;

void show(const Handle<Image>& control, bool isShown) {
    if (control) control->show(isShown);
}

void setPicture(const Handle<Image>& control, std::string_view name) {
    if (control) control->sprite = Resources::load<Sprite>("QdEditor/" + std::string{name});
}

VirtualStick* stickOf(const Handle<Image>& knob) {
    return knob ? knob->get<VirtualStick>() : nullptr;
}

float reachOf(const Handle<Image>& knob) {
    return stickOf(knob) ? float(stickOf(knob)->MovementRange) : 0;
}

}  // namespace

void QdMobileControlEdit::onWake() {
    me1 = this;
    for (const auto& [field, childName] : controls()) {
        const Transform* child = transform().findBelow(childName);
        this->*field = child ? child->object().get<Image>() : nullptr;
    }
}

std::span<const QdMobileControlEdit::Control> QdMobileControlEdit::controls() {
    using Overlay = QdMobileControlEdit;
    static constexpr Control all[] = {
        {&Overlay::MblJostickMove, "MobileJoystickMove"},
        {&Overlay::MblJostickRotale, "MobileJoystickRotate"},
        {&Overlay::MblJumpButton, "MobileJumpButton"},
        {&Overlay::MblCrouchButton, "MobileCrouch"},
        {&Overlay::MblStandingButton, "MobileStanding"},
        {&Overlay::MblFly, "MobileFly"},
        {&Overlay::MblZoom, "MobileZoom"},
        {&Overlay::MblFire1, "MobileFire1"},
        {&Overlay::MblFire6, "MobileFire6"},
        {&Overlay::MblSetOnTerrain, "MobileSetOnTerrain"},
        {&Overlay::MblCancel, "MobileCancel"},
        {&Overlay::MblGraviTake, "MobileGraviTake"},
        {&Overlay::MblSetTakeModeOff, "MobileSetTakeModeOff"},
        {&Overlay::MblSetForGrid, "MobileSetForGrid"},
        {&Overlay::MblViewZoomAdd, "MobileViewZoomAdd"},
        {&Overlay::MblViewZoomSub, "MobileViewZoomSub"},
    };
    return all;
}

void QdMobileControlEdit::initControls() {
    if (std::exchange(isStart, true)) return;
    QdGlbOptions::curZoom = QdGlbOptions::EditZoom;
    calkScaleButton();
    SetButtonMblGraviTake();
    SetButtonMblSetForGrid();
    QdMenuManager::setMainCameraZoom();
    SetMblZoomAtr();
    if (QdMenuManager::me1) QdMenuManager::me1->setActiveControl(true);
    SetMblFlyAtr();
}

void QdMobileControlEdit::calkScaleButton() {
    QdEditorGUI::calkScaleButton();
    for (const Control& control : controls())
        if (const Handle<Image>& image = this->*control.field)
            image->setPixelSize({QdEditorGUI::WidthButtonSt, QdEditorGUI::HightButtonSt});

    laidOutFor = Screen::size();
    const Vec2 screen{laidOutFor};
    const Vec2 corner = Vec2{0.15f, 0.2f} * screen + reachOf(MblJostickMove);
    const Vec2 farCorner{0.85f * screen.x - reachOf(MblJostickRotale),
                         screen.y - QdEditorGUI::HightButtonSt - QdEditorGUI::InterButtonY};
    touchRect = Rect::from(corner, farCorner - corner);
}

void QdMobileControlEdit::setActiveMobileControl(bool isActive) {
    isActiveMblCntrl = isActive;
    show(MblJostickMove, isActive);
    show(MblJostickRotale, isActive);
    showButtons();
}

void QdMobileControlEdit::onFrame() {
    if (laidOutFor != Screen::size()) calkScaleButton();
    readFlyKey();
    followFingers();
}

void QdMobileControlEdit::readFlyKey() {
    if (Input::isHeld("Fire3") && Input::isHeld("button9")) isFlyKeyInChord = true;
    if (Input::wasReleased("Fire3") && !std::exchange(isFlyKeyInChord, false)) onButtonMblFly();
}

// The touch zone

bool QdMobileControlEdit::isInTouchZone(const Touch& touch) const {
    return touchRect.contains(touch.position);
}

Vec3 QdMobileControlEdit::getFromTouchRect() const {
    const Touch *first = nullptr, *second = nullptr;
    for (const Touch& touch : Input::touches()) {
        if (isInTouchZone(touch) && !second) (first ? second : first) = &touch;
    }
    if (!first || QdEditorGUI::isGUIButtonPress) return Vec3{0};
    return second ? Vec3{0, 0, pinchOf(*first, *second)} : Vec3{dragOf(*first), 0};
}

void QdMobileControlEdit::followFingers() const {
    const Vec3 input = getFromTouchRect();
    const bool isPinching = isBeyondDeadBand(input.z);
    if (QdMenuManager::isMainViewCamAct) {
        if (!isActiveMblCntrl || !QdCameraMainView::me1) return;
        QdCameraMainView::me1->moveX(input.x);
        QdCameraMainView::me1->moveZ(input.y);
        if (isPinching) QdCameraMainView::me1->Zoom(input.z * zoomPerPinch);
    } else if (QdItem* held = QdEditorGUI::heldItem()) {
        const Vec2 drag = Vec2{input} * QdGlbOptions::UpObjTachStepMove;
        if (isPinching) QdEditorGUI::zoomSelectOgj(input.z * zoomPerPinch);
        if (drag != Vec2{0}) held->onQdiItemSetMove(drag.x, drag.y);
    }
}

// What the buttons show

void QdMobileControlEdit::showButtons() {
    const QdCurPlaeyr* player = QdGlbOptions::CurPlayer.get();
    const QdItem* held = QdEditorGUI::isDoLabirMake ? nullptr : QdEditorGUI::heldItem();
    const bool isTouch = isActiveMblCntrl;
    const bool isTopView = QdMenuManager::isMainViewCamAct;
    const bool isCrouch = vok::zel::vok_zel_FirstPersonController::isCrouch;
    const bool isTakeMode = QdEditorGUI::me1 && QdEditorGUI::me1->isTakeMode;
    const bool canPlace = held || (player && player->isDeviseOnHand);
    const bool isFirstPerson = !player || !player->ChType || player->ChType->CharecterType == vok_zel_CharType::first;

    show(MblJumpButton, isTouch && !isTopView && player && !player->isFlyMode);
    show(MblZoom, isTouch && !isTopView && QdGlbOptions::curZoom != 1 && isFirstPerson);
    show(MblCrouchButton, isTouch && !isCrouch);
    show(MblStandingButton, isTouch && isCrouch);
    show(MblFire1, isTouch && canPlace);
    show(MblFire6, isTouch && canPlace);
    show(MblCancel, isTouch && QdEditorGUI::GobjForSet);  // also while a maze grows, which can take half a minute
    show(MblSetOnTerrain, isTouch && held && held->isLabirint);
    show(MblSetForGrid, held && held->isUseGrid);
    show(MblGraviTake, isTakeMode);
    show(MblSetTakeModeOff, isTakeMode);
    show(MblViewZoomAdd, isTopView);
    show(MblViewZoomSub, isTopView);

    if (std::exchange(lastIsNeadClimb, QdGlbOptions::isJoystikDobleClick) != QdGlbOptions::isJoystikDobleClick)
        setPicture(MblJostickMove, lastIsNeadClimb ? "Button_MobileJostic_Climb" : "Button_MobileJostic");
}

void QdMobileControlEdit::SetButtonMblGraviTake() {
    constexpr const char* pictures[] = {"Button_GraviTake", "Button_GraviTakeSel", "Button_GraviTakeDel"};
    setPicture(MblGraviTake, pictures[int(QdMenuManager::GraviTakeType)]);
}

void QdMobileControlEdit::SetButtonMblSetForGrid() {
    setPicture(MblSetForGrid, QdMenuManager::isSetForGrid ? "Button_SetForGridSel" : "Button_SetForGrid");
}

void QdMobileControlEdit::SetMblFlyAtr() {
    const bool isFlying = QdGlbOptions::CurPlayer && QdGlbOptions::CurPlayer->isFlyMode;
    setPicture(MblFly, isFlying ? "Button_FlySel" : "Button_Fly");
}

bool QdMobileControlEdit::isZoomSettled() const {
    return !startZoomTime || Clock::now() - *startZoomTime >= zoomInterval;
}

void QdMobileControlEdit::SetButtonMblZoom() {
    if (!isZoomSettled()) return;
    startZoomTime = Clock::now();
    QdMenuManager::setMainCameraZoom();
    SetMblZoomAtr();
}

void QdMobileControlEdit::SetMblZoomAtr() {
    setPicture(MblZoom, QdMenuManager::isZoom ? "Button_ZoomSel" : "Button_Zoom");
    const float magnification = QdMenuManager::isZoom ? QdGlbOptions::curZoom : 1;
    if (VirtualStick* stick = stickOf(MblJostickRotale))
        stick->MovementRange = roundToInt(magnification * float(QdGlbOptions::JosticMovementRange));
}

}  // namespace taltrove
