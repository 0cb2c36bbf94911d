/*
 * Takes a large screenshot over several frames. `TakeHiResShot` switches the listed components and
 * objects and records those it changed; `onLateFrame` counts the frames, has the picture written,
 * and after a delay in real time calls `ToggleBack`, which flips the recorded ones again.
 * `takeHiResShot` covers the wait for the capture and `togglingBack` the time from there to the
 * restore; while either is set, requests are ignored. Disabling the component in between restores
 * at once.
 */
#include "showcase/keys/HiResScreenShots.h"

#include "engine/host/Files.h"
#include "engine/host/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"

namespace taltrove {

namespace {

constexpr int longestSide = 8192;

/// Adds what it has to change to `changed`.
template <class T>
void switchAndRecord(const std::vector<Handle<T>>& list, bool isOn, std::vector<Handle<T>>& changed) {
    for (const Handle<T>& entry : list) {
        // What is already in the wanted state is not recorded, or the flip in `ToggleBack` would
        // leave it changed.
        if (!entry || isSwitchedOn(*entry) == isOn) continue;
        changed.push_back(entry);
        switchTo(*entry, isOn);
    }
}

}  // namespace

void HiResScreenShots::TakeHiResShot() {
    if (isBusy()) return;
    switchAndRecord(enableBehaviours, true, toggleBack);
    switchAndRecord(disableBehaviours, false, toggleBack);
    switchAndRecord(enableObjects, true, toggleBackObjects);
    switchAndRecord(disableObjects, false, toggleBackObjects);
    takeHiResShot = true;
}

void HiResScreenShots::ToggleBack() {
    Log::info("ToggleBack");
    takeHiResShot = togglingBack = false;
    framesWaited = 0;
    toggleBackStartTime.reset();
    lastOutcome = Outcome::None;
    // Emptied in the same step, so a second call finds nothing to flip.
    flipAll(std::exchange(toggleBack, {}));
    flipAll(std::exchange(toggleBackObjects, {}));
    if (pauseTime) Clock::setSpeed(1);
}

void HiResScreenShots::onFrame() {
    Clock::setSpeed(rateOfTime * timeCrossFade);
}

void HiResScreenShots::onLateFrame() {
    // The delay counts from the frame after the capture, which may itself take longer than that.
    if (togglingBack && !toggleBackStartTime) toggleBackStartTime = Clock::realNow();
    if (togglingBack && Clock::realNow() >= *toggleBackStartTime + delayAfterShot) ToggleBack();
    if (Input::wasPressed("Screenshot")) TakeHiResShot();
    if (!takeHiResShot) return;
    // Repeated on each frame of the wait, because `onFrame` keeps setting the speed to `rateOfTime
    // * timeCrossFade`.
    if (pauseTime) Clock::setSpeed(0);
    // With `waitFrames` at 2, the first pass counts 1 and returns, and the second captures. At 1
    // or less the first pass captures.
    if (++framesWaited < waitFrames) return Log::info("Waiting:{} out of {}", framesWaited, waitFrames);

    lastOutcome = writePicture() ? Outcome::Written : Outcome::Failed;
    togglingBack = true;
    takeHiResShot = false;
}

bool HiResScreenShots::writePicture() {
    if (!targetCamera) targetCamera = Camera::main();
    // The defaults give 2550 x 3300. A `resMult` of 3 would give 7650 x 9900, which is refused
    // since 9900 exceeds `longestSide`.
    const IVec2 size{truncateToInt(float(resWidth) * resMult), truncateToInt(float(resHeight) * resMult)};
    const bool isSensible = std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= longestSide;
    const Bitmap picture = isSensible && targetCamera ? targetCamera->capture(size) : Bitmap{};
    if (picture.empty()) {
        Log::warning("A screenshot of {} x {} could not be taken", size.x, size.y);
        return false;
    }
    const std::vector<std::uint8_t> bytes =
        imageFormat == eImageFormat::png ? picture.encodePng(Bitmap::Alpha::Dropped) : picture.encodeJpeg(jpegQuality);
    const std::string file = ScreenShotName(size.x, size.y);
    if (bytes.empty() || !Files::write(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
        Log::warning("The screenshot could not be written to: {}", file);
        return false;
    }
    Log::info("Took screenshot to: {}", file);
    return true;
}

void HiResScreenShots::onDisable() {
    if (!isBusy()) return;
    Log::info("Force Toggleback now");
    ToggleBack();
}

}  // namespace taltrove
