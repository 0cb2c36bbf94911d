/*
 * Turns pointer events on a stick into values from -1 to 1 for the receiver. A drag event only
 * stores its point; onFrame turns that point into an offset from the rest position, moves the knob
 * and reports, so a finger held still keeps reporting. Release clears the point, which stops the
 * reports.
 */
#include "character/vok_zel_MobileJoystick.h"

#include "character/vok_zel_MobileControl.h"
#include "editor/QdEditorGUI.h"
#include "engine/host/Screen.h"
#include "engine/ui/Widget.h"

namespace taltrove {

void vok_zel_MobileJoystick::onStart() {
    isStart = true;
    recalkStartPos();
}

vok_zel_MobileControl* vok_zel_MobileJoystick::MobileControl() const {
    return MobileControlObg ? MobileControlObg->get<vok_zel_MobileControl>() : nullptr;
}

void vok_zel_MobileJoystick::recalkStartPos() {
    if (!isStart) return;
    // On a screen 1000 wide, a share of 0.2 rests the move stick at 200 and the look stick at 800.
    m_StartPos.x = (isMoveStick() ? StartPosPers.x : 1 - StartPosPers.x) * float(Screen::width());
    m_StartPos.y = (1 - StartPosPers.y) * float(Screen::height());
    if (!draggedTo) placeKnob(Vec2{0});
}

void vok_zel_MobileJoystick::onPointerDown(const PointerEvent& event) {
    vok_zel_MobileControl* receiver = MobileControl();
    if (!receiver) return;
    if (isMoveStick())
        receiver->onDownJoyctik1(event.position);
    else
        receiver->onDownJoyctik2(event.position);
}

void vok_zel_MobileJoystick::onPointerDrag(const PointerEvent& event) {
    draggedTo = event.position;
}

void vok_zel_MobileJoystick::onFrame() {
    if (!draggedTo) return;
    const float range = float(std::max(MovementRange, 1));
    // Each axis is limited on its own: with a range of 100, (150, -30) becomes (100, -30) and is
    // reported as (1, -0.3). A full diagonal is (1, 1), so its length exceeds 1.
    const Vec2 offset = glm::clamp(*draggedTo - Vec2{m_StartPos}, -range, range);
    placeKnob(offset);
    onDragJoyctik(offset / range, *draggedTo);
}

void vok_zel_MobileJoystick::onDragJoyctik(Vec2 newPos, Vec2 /*rawPos*/) {
    vok_zel_MobileControl* receiver = MobileControl();
    if (!receiver) return;
    if (isMoveStick())
        receiver->onDragJoyctik1(newPos);
    else
        receiver->onDragJoyctik2(newPos);
}

void vok_zel_MobileJoystick::onPointerUp(const PointerEvent& event) {
    QdEditorGUI::isGUIButtonPress = true;
    draggedTo.reset();
    if (isAutoSetInStartPosition) {
        placeKnob(Vec2{0});
        // The zero goes out before the up event; without it the last value the receiver hears
        // would be that of the final drag.
        onDragJoyctik(Vec2{0}, event.position);
    }
    vok_zel_MobileControl* receiver = MobileControl();
    if (!receiver) return;
    if (isMoveStick())
        receiver->onUpJoyctik1();
    else
        receiver->onUpJoyctik2();
}

void vok_zel_MobileJoystick::placeKnob(Vec2 offset) {
    if (auto* knob = get<Widget>()) knob->setScreenCentre(Vec2{m_StartPos} + offset);
}

}  // namespace taltrove
