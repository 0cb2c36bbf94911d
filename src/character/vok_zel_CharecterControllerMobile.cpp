/*
 * Translates the overlay's two sticks into calls on a humanoid's action layer. The first stick
 * stores direction and speed in the shared attributes, then walks or climbs as `isNeadClimb` says.
 * The second turns and looks while dragged, and attacks from press to release outside edit mode.
 */
#include "character/vok_zel_CharecterControllerMobile.h"

#include "character/ControlFeel.h"
#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterDo.h"
#include "core/QdGlbOptions.h"
#include "play/QdCurPlaeyr.h"

namespace taltrove {
namespace {

/// None in edit mode.
vok_zel_CharecterDo* armedPlayer() {
    const QdCurPlaeyr* player = QdGlbOptions::CurPlayer.get();
    return player && !QdGlbOptions::isEditorMode ? player->ChDo.get() : nullptr;
}

}  // namespace

void vok_zel_CharecterControllerMobile::onDragJoyctik1(Vec2 AxisVal) {
    if (ChAtr->isDeath) return;
    const bool isMove = ChAtr->getMoveDirect(AxisVal.x, AxisVal.y);
    // Climbing also ends the walk first, so the walking animation does not run on along the wall.
    if (!isMove || ChDo->isNeadClimb) ChDo->stopWalking();
    if (!isMove) return;
    if (ChDo->isNeadClimb)
        ChDo->Climb(ChAtr->moveType, ChAtr->moveSpeed);
    else
        ChDo->Move(ChAtr->moveType, ChAtr->moveSpeed * QdGlbOptions::JosticSenserLeftInGame);
}

void vok_zel_CharecterControllerMobile::onDragJoyctik2(Vec2 AxisVal) {
    if (ChAtr->isDeath) return;
    ChDo->rotateByAxis(false, AxisVal.x);
    ChDo->stopUnrenewedTurns();
    if (isBeyondDeadBand(AxisVal.y)) lookUp(AxisVal.y * frameShare());
}

void vok_zel_CharecterControllerMobile::onDownJoyctik1(Vec2 /*rawPos*/) {
    // The time is renewed on each press, so a third quick tap counts as another double tap and
    // flips the mode back.
    if (secondsSince(LastDragTimeJoyctik1) < doubleTapTime) ChDo->isNeadClimb = !ChDo->isNeadClimb;
    LastDragTimeJoyctik1 = Clock::now();
}

void vok_zel_CharecterControllerMobile::onDownJoyctik2(Vec2 /*rawPos*/) {
    // The attack goes to the current player's action layer, not to this controller's own `ChDo`.
    if (vok_zel_CharecterDo* player = armedPlayer()) player->Attack0();
}

void vok_zel_CharecterControllerMobile::onUpJoyctik1() {
    if (ChDo->isNeadClimb) ChAtr->isClimb = false;
    ChDo->Idling();
}

void vok_zel_CharecterControllerMobile::onUpJoyctik2() {
    if (vok_zel_CharecterDo* player = armedPlayer()) player->Attack0Stop();
}

void vok_zel_CharecterControllerMobile::jump() {
    if (!ChAtr->isCrouch) ChDo->Jump();
}

}  // namespace taltrove
