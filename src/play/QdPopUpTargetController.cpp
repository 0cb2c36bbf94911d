/*
 * Runs a target through a cycle of waiting and swinging, driven by onFrame. isShow picks the
 * swing, isInWork tells waiting from moving, and NextWorkTime is the clock time at which the wait
 * ends. swingTo serves both directions and flips isShow only at the end angle.
 */
#include "play/QdPopUpTargetController.h"

#include <algorithm>

#include "core/QdGlbOptions.h"
#include "core/SaveString.h"
#include "engine/scene/Clock.h"

namespace taltrove {

namespace {

constexpr float lying = 0;
constexpr float upright = 90;

}  // namespace

void QdPopUpTargetController::onStart() {
    NextWorkTime = Clock::now() + StartTimeOut;
    setAndleX(angleX);
}

void QdPopUpTargetController::onFrame() {
    if (QdGlbOptions::isEditorGame()) return;
    if (isShow) {
        downTarget();
    } else {
        showTarget();
    }
}

void QdPopUpTargetController::showTarget() {
    swingTo(upright, 1, showTime);
}

void QdPopUpTargetController::downTarget() {
    swingTo(lying, -1, sleepTime);
}

void QdPopUpTargetController::swingTo(float endAngle, float direction, float restTime) {
    if (!isInWork) {
        isInWork = NextWorkTime <= Clock::now();
        if (isInWork) direct = direction;
        return;
    }
    // The clamp lands exactly on 0 or 90, which the comparison with endAngle relies on. At 60
    // degrees a second a full swing takes 1.5 seconds.
    setAndleX(std::clamp(angleX + direct * Clock::delta() * rotationSpeed, lying, upright));
    if (angleX != endAngle) return;
    direct = 0;
    isInWork = false;
    isShow = !isShow;
    NextWorkTime = Clock::now() + restTime;
}

void QdPopUpTargetController::setAndleX(float newAngle) {
    angleX = newAngle;
    if (hinge) hinge->setLocalEuler({angleX, 0, 0});
}

void QdPopUpTargetController::setPause(bool IsPause) {
    isPause = IsPause;
    // Paused at 12 and resumed at 20, a motion due at 15 moves to 23. A second resume finds
    // pauseTime at 0 and shifts nothing.
    if (!IsPause && pauseTime > 0) NextWorkTime += Clock::now() - pauseTime;
    pauseTime = IsPause ? Clock::now() : 0;
}

std::string QdPopUpTargetController::ToSaveString() const {
    // The wait is stored as time left, and loading adds it to the clock of that moment.
    return SaveWriter()
        .add(StartTimeOut, rotationSpeed, sleepTime, showTime, NextWorkTime - Clock::now())
        .add(isShow, isInWork, angleX, direct, isPause)
        .joined();
}

void QdPopUpTargetController::SetFromSaveString(const std::string& saveStr) {
    if (saveStr.empty()) return;
    float wait = 0;
    bool isPaused = false;
    SaveReader(saveStr).read(StartTimeOut, rotationSpeed, sleepTime, showTime, wait, isShow, isInWork, angleX, direct,
                             isPaused);
    NextWorkTime = Clock::now() + wait;
    setPause(isPaused);
}

}  // namespace taltrove
