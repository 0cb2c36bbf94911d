/*
 * Advances an angle by the frame's time and writes it to the head's local rotation, unless paused
 * or in the editor. The angle, the pause flag and the speed go into the save string.
 */
#include "play/QdiCaruselBehaviour.h"

#include "core/QdGlbOptions.h"
#include "core/SaveString.h"
#include "engine/scene/Clock.h"

namespace taltrove {

void QdiCaruselBehaviour::onFrame() {
    if (!isPause && !QdGlbOptions::isEditorGame()) setNextSectorPosition();
}

void QdiCaruselBehaviour::setNextSectorPosition() {
    setcurAngleY(curAngleY + Clock::delta() * rotationSpeed / 2);
}

void QdiCaruselBehaviour::setcurAngleY(float ncurAngleY) {
    curAngleY = ncurAngleY;
    if (CaruselHead) CaruselHead->setLocalEuler({0, curAngleY, 0});
}

std::string QdiCaruselBehaviour::ToSaveString() const {
    return SaveWriter().add(curAngleY, isPause, rotationSpeed).joined();
}

void QdiCaruselBehaviour::SetFromSaveString(const std::string& saveStr) {
    if (saveStr.empty()) return;
    // The reader fills in the angle alone; setcurAngleY is what turns the head to it.
    SaveReader(saveStr).read(curAngleY, isPause, rotationSpeed);
    setcurAngleY(curAngleY);
}

}  // namespace taltrove
