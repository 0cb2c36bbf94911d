/*
 * With isSetDoubleClick set, a release soon after the last flips a shared flag, so a third quick
 * one flips it back.
 */
#include "character/QdJoystick.h"

#include "character/ControlFeel.h"
#include "core/QdGlbOptions.h"

namespace taltrove {

void QdJoystick::onPointerUp(const PointerEvent& event) {
    if (isSetDoubleClick && secondsSince(LastTimeUp) < doubleTapTime)
        QdGlbOptions::isJoystikDobleClick = !QdGlbOptions::isJoystikDobleClick;
    LastTimeUp = Clock::now();
    QdBottonUI::onPointerUp(event);
}

}  // namespace taltrove
