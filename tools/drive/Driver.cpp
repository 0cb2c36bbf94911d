/*
 * Turns a script's actions into input events and plays the frames in which the game reacts to
 * them. Events go through `send`, which posts one and plays one frame, so time passes with each
 * step of an action. Most actions end in `settle`, which waits out scene loads and moving lists,
 * so that the next one meets a game at rest. Controls are looked up by name first and then pressed
 * at the point found, with mouse or finger.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/host/Host.h"
#include "engine/host/SingleCopy.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"

namespace taltrove {
namespace {

/// The game ignores a second press within 0.4 s, and no player is quicker from one control to the next.
constexpr float pauseAfterPress = 0.45f;
/// Lists fill a moment after their scene opens.
constexpr float pauseAfterLoad = 0.45f;

/// The topmost control of that name that a press would reach.
std::optional<Vec2> findControl(std::string_view name) {
    std::optional<Vec2> found;
    // A later match replaces an earlier one, so this relies on the list running from the back to
    // the front.
    for (const Ui::Control& control : Ui::controls())
        if (control.isReachable && control.isCalled(name)) found = control.point;
    return found;
}

}  // namespace

Driver::Driver(Engine& engine, int framesPerSecond) : engine(engine), frameSeconds(1.0 / framesPerSecond) {}

void Driver::frame() {
    // This comes before the check for quitting, so a frame player is called even then.
    if (framePlayer) return framePlayer();
    if (!Host::isQuitting()) engine.step(frameSeconds, drawsEveryFrame ? Engine::Draw::Yes : Engine::Draw::No);
}

// Time is rounded to whole frames: 0.45 s at 60 frames per second is 27 frames. Zero or negative
// time plays none.
void Driver::wait(float seconds) {
    for (int frames = roundToInt(seconds / frameSeconds); frames > 0; --frames) frame();
}

bool Driver::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. One that already
    // holds costs no time, and 10 s at 60 frames per second allows 600 frames.
    for (int frames = roundToInt(seconds / frameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        frame();
    }
    return true;
}

void Driver::settle() {
    do {
        // A load count other than the one remembered means that a scene has opened since the last
        // call, and its lists need their moment to fill. If yet another scene loads during the
        // waiting, the loop goes round again.
        if (std::exchange(settledLoad, Scenes::loadCount()) != Scenes::loadCount()) wait(pauseAfterLoad);
        // The result is ignored: after the default 10 s the wait is given up without a failure.
        waitUntil([] { return InputQueue::isEmpty() && !Scenes::isLoadPending() && Ui::isSettled(); });
    } while (settledLoad != Scenes::loadCount());
}

void Driver::click(std::string_view control) {
    clickAt(pointOf(control));
}

void Driver::press(std::string_view control) {
    const auto point = findControl(control);
    if (!point) throw DriveFailure{fmt::format("there is no control \"{}\" in view", control)};
    clickAt(*point);
}

void Driver::tap(std::string_view control) {
    tap(pointOf(control));
}

Vec2 Driver::pointOf(std::string_view control) {
    constexpr int mostScrolls = 200;
    constexpr float longestFadeIn = 1;
    freePointer();
    // A control may still be fading in after the last action. Running out of time is no failure
    // here, as the loop below decides that.
    waitUntil([&] { return canClick(control); }, longestFadeIn);
    for (int scrolls = 0; scrolls < mostScrolls; ++scrolls) {
        if (const auto point = findControl(control)) return *point;
        // The hint says where to hold the pointer and how many notches to turn. A turn may not
        // bring the control into view at once, so the search starts over after it, up to the
        // limit.
        const auto hint = Ui::findScrolledOut(control);
        if (!hint) break;
        moveMouse(hint->point);
        wheel(float(hint->notches));
    }
    throw DriveFailure{fmt::format("there is no control \"{}\" within reach", control)};
}

bool Driver::canClick(std::string_view control) const {
    return findControl(control) || Ui::findScrolledOut(control);
}

void Driver::clickAt(Vec2 point) {
    moveMouse(point);
    key(Key::MouseLeft);
    wait(pauseAfterPress);
    settle();
}

void Driver::moveMouse(Vec2 point) {
    // The event carries both the new position and the way from the old one: from (100, 50) to
    // (130, 40) it is (30, -10). `exchange` hands out the old position while storing the new.
    send(event::MouseMove{point, point - std::exchange(mouse, point)});
}

void Driver::look(Vec2 pixels) {
    // A captured pointer stays where it is, so the remembered position must not drift; the event
    // still carries the movement.
    if (!Input::isPointerCaptured()) mouse += pixels;
    send(event::MouseMove{mouse, pixels});
}

void Driver::wheel(float notches) {
    send(event::Wheel{notches});
    settle();
}

void Driver::freePointer() {
    if (Input::isPointerCaptured()) key(Key::Tab);
}

void Driver::capturePointer() {
    if (!Input::isPointerCaptured()) key(Key::Tab);
}

void Driver::key(Key key, float seconds) {
    down(key);
    // `down` has already played a frame of the hold. For 0.5 s at 60 frames per second this adds
    // 29 to make 30; for 0 s it adds none.
    wait(seconds - float(frameSeconds));
    up(key);
    frame();
    settle();
}

void Driver::down(Key key) {
    send(event::KeyChange{key, true});
}

void Driver::up(Key key) {
    send(event::KeyChange{key, false});
}

// Needs a focused field. Selecting all and deleting comes first, as the text would otherwise join
// what is there.
void Driver::type(const std::string& text) {
    down(Key::LeftCtrl);
    key(Key::A);
    up(Key::LeftCtrl);
    key(Key::Backspace);
    send(event::TextTyped{text});
    frame();
}

void Driver::tilt(PadAxis axis, float value) {
    send(event::PadMove{axis, value});
}

void Driver::tap(Vec2 point) {
    drag(point, point, 0);
    wait(pauseAfterPress);
    settle();
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    constexpr int finger = 100;  // apart from those that a script numbers itself
    touch(finger, Touch::Phase::Began, from);
    const int frames = roundToInt(seconds / frameSeconds);
    // With no duration there are no frames, so the loop is skipped and nothing is divided by zero;
    // that is how a tap is made. Over 0.5 s at 60 frames per second the finger takes 30 steps, the
    // last of them exactly at the end point.
    for (int i = 1; i <= frames; ++i) touch(finger, Touch::Phase::Moved, blend(from, to, float(i) / float(frames)));
    touch(finger, Touch::Phase::Ended, to);
    frame();
    settle();
}

void Driver::touch(int finger, Touch::Phase phase, Vec2 point) {
    send(event::Finger{finger, phase, point});
}

void Driver::dropFile(const std::string& address) {
    SingleCopy::queue().add(address);
    wait(pauseAfterPress);
    settle();
}

void Driver::setFocus(bool hasFocus) {
    send(event::Focus{hasFocus});
}

void Driver::resize(IVec2 size) {
    engine.resize(size);
    wait(pauseAfterLoad);
}

void Driver::closeWindow() {
    Host::requestClose();
    wait(pauseAfterPress);
}

std::vector<std::string> Driver::texts() const {
    return Ui::visibleTexts();
}

bool Driver::sees(std::string_view text) const {
    return std::ranges::any_of(texts(), [&](const std::string& visible) { return visible.find(text) != visible.npos; });
}

void Driver::expect(std::string_view text) const {
    if (!sees(text)) throw DriveFailure{fmt::format("no visible text contains \"{}\"", text)};
}

void Driver::shot(const Path& file) {
    const auto png = engine.screenshot().encodePng();
    if (!Files::write(file, std::string{png.begin(), png.end()}))
        throw DriveFailure{fmt::format("{} could not be written", file.native())};
}

void Driver::send(InputEvent event) {
    // One event to a frame keeps a press and its release apart, so the game sees the key held for
    // at least one frame.
    InputQueue::post(std::move(event));
    frame();
}

}  // namespace taltrove
