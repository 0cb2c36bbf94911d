/*
 * Counts the seconds played on each frame while neither paused nor stopped, and writes the time
 * left and the time played to two texts, of which setTimeLimit shows one. The limit, the time and
 * both flags are static, so they outlast a timer object until onStart resets them. Passing a limit
 * leads to Stop, which halts the count and informs the referee.
 */
#include "play/QdTimer.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/Clock.h"
#include "engine/ui/Text.h"
#include "play/QdRuleReferee.h"

namespace taltrove {

namespace {

constexpr int secondsPerMinute = 60;

int wholeSeconds(float seconds) {
    return std::max(truncateToInt(seconds), 0);
}

void showTime(Text* display, float seconds) {
    const int whole = wholeSeconds(seconds);
    if (display) display->text = fmt::format("{}:{:02}", whole / secondsPerMinute, whole % secondsPerMinute);
}

}  // namespace

void QdTimer::onWake() {
    me1 = this;
}

void QdTimer::onStart() {
    // ResetDft comes first: it sets the limit to -1, so setTimeLimit then shows the time played.
    ResetDft();
    showIcon(false);
    setTimeLimit(timeLimit);
}

void QdTimer::ResetDft() {
    timeLimit = -1;
    timeCurent = 0;
    isPause = true;
    isStop = false;
}

void QdTimer::onFrame() {
    if (isStop) return;
    if (!isPause) timeCurent += Clock::delta();
    if (timeLimit > 0 && timeCurent > timeLimit) Stop();
    showTime(TXT_timeLimit.get(), timeLimit - timeCurent);
    showTime(TXT_timeCurrent.get(), timeCurent);
}

void QdTimer::setTimeLimit(float seconds) {
    timeLimit = seconds;
    if (TXT_timeLimit) TXT_timeLimit->show(seconds > 0);
    if (TXT_timeCurrent) TXT_timeCurrent->show(seconds <= 0);
}

void QdTimer::Pause(bool isPaused) {
    isPause = isPaused;
    showIcon(isPaused);
}

void QdTimer::Stop() {
    isStop = true;
    Pause(true);
    if (QdRuleReferee::me1) QdRuleReferee::me1->stopForTimeOut();
}

void QdTimer::showIcon(bool isPaused) {
    if (PauseIcon) PauseIcon->setActive(isPaused);
    if (TimeIcon) TimeIcon->setActive(!isPaused);
}

int QdTimer::getMinuts() {
    return wholeSeconds(timeCurent) / secondsPerMinute;
}

// Expects the result of getMinuts: 125.7 seconds played count as 125, which gives 2 minutes and
// 125 - 120 = 5 seconds.
int QdTimer::getSecunds(int minutes) {
    return wholeSeconds(timeCurent) - minutes * secondsPerMinute;
}

}  // namespace taltrove
