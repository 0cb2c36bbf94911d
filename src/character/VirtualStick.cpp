/*
 * Turns a pointer drag into two axis values: a press records the grab point, a drag moves the knob
 * within its range, and each frame feeds the travel to the axes. Release centres the knob and
 * feeds zeros at once.
 */
#include "character/VirtualStick.h"

#include "character/ControlFeel.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace taltrove {

void VirtualStick::onPointerDown(const PointerEvent& event) {
    grabPoint = event.position;
}

void VirtualStick::onPointerDrag(const PointerEvent& event) {
    if (isRunning()) deflect(glm::clamp(event.position - grabPoint, -float(MovementRange), float(MovementRange)));
}

void VirtualStick::release() {
    deflect(Vec2{0});
    feedAxes();
}

void VirtualStick::deflect(Vec2 pixels) {
    // The overlay's canvas counts in pixels, downwards.
    if (auto* knob = get<Widget>()) knob->place.offset += (pixels - travel) * Vec2{1, -1};
    travel = pixels;
}

void VirtualStick::feedAxes() const {
    // With a range of 100, 50 pixels give 0.5. A range of 0 divides by 1 instead.
    const Vec2 value = travel / float(std::max(MovementRange, 1)) * (isLikeMouse ? frameShare() : 1);
    Input::setVirtualAxis(horizontalAxis, value.x);
    Input::setVirtualAxis(verticalAxis, value.y);
}

}  // namespace taltrove
