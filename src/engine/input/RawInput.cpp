/*
 * Gives the interface direct access to the state in Devices, ignoring claims when reading and
 * recording them for Input, which hides what is claimed.
 */
#include "engine/input/Devices.h"
#include "engine/input/Input.h"

namespace taltrove {

bool RawInput::isHeld(Key key) {
    return Devices::current()[key].isHeld;
}

// hasChanged marks a press and a release alike; isHeld tells them apart.
bool RawInput::wasPressed(Key key) {
    return isHeld(key) && Devices::current()[key].hasChanged;
}

bool RawInput::wasTyped(Key key) {
    return Devices::current()[key].isTyped;
}

bool RawInput::wasReleased(Key key) {
    return !isHeld(key) && Devices::current()[key].hasChanged;
}

const std::string& RawInput::typedText() {
    return Devices::current().typedText;
}

float RawInput::wheel() {
    return Devices::current().wheel;
}

Vec2 RawInput::stick(PadAxis x, PadAxis y) {
    return Devices::current().stick(x, y);
}

// The flag in Devices may stay set during capture, when there is no free pointer to move.
bool RawInput::isPointedByPad() {
    return Devices::current().isPointedByPad && !Input::isPointerCaptured();
}

std::span<const Touch> RawInput::touches() {
    return Devices::current().touches;
}

void RawInput::claim(Key key) {
    Devices::current()[key].isClaimed = true;
}

void RawInput::claimFinger(int finger) {
    Devices::current().claimFinger(finger);
}

void RawInput::claimWheel() {
    Devices::current().isWheelClaimed = true;
}

// Stops below MouseLeft, so mouse and gamepad buttons still reach the game.
void RawInput::claimKeyboard() {
    for (int key = 0; key < int(Key::MouseLeft); ++key)
        if (isHeld(Key(key))) claim(Key(key));
}

}  // namespace taltrove
