/*
 * Drives a light from the time of day: `Run` works out whether it should be on, and `decide` acts
 * when that differs from the last decision. A change either happens at once or runs as an `Enable`
 * or `Disable` routine, which sets the brightness through `dimTo` once a frame. `Setup` must come
 * first, because `Run` returns at once until a light has been found.
 */
#include "showcase/lights/LightProperties.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/scene/Clock.h"
#include "showcase/Diagnostics.h"

namespace taltrove {

namespace {

constexpr float pitchJitter = 0.025f;

/// Counts a ramp's steps by the clock, so that it takes as long at any frame rate.
class RampSteps {
public:
    explicit RampSteps(float seconds) : total(seconds * LightProperties::frameRate) {}

    /// Goes to the step that is due. False once the last one has been taken.
    bool advance() {
        if (!(float(step) < total)) return false;
        // With a total of 30, 0.1 seconds give step 7, and a frame that comes only after 2 seconds
        // goes straight to 30.
        const int due = 1 + roundToInt((Clock::preciseNow() - startTime) * LightProperties::frameRate);
        // Rounding up lets `step` reach a fractional total: 30.6 ends at 31, while 30 would stay
        // below it and the ramp would never finish.
        step = std::min(due, truncateToInt(std::ceil(total)));
        return true;
    }

    int number() const { return step; }
    float progress() const { return float(step) / total; }

private:
    float total;
    double startTime = Clock::preciseNow();
    int step = 0;
};

}  // namespace

void LightProperties::Setup() {
    recordSounds();
    _light = get<Light>();
    if (!_light) return Log::warning("No light found");
    if (targetColor == colors::black) targetColor = _light->color;
    // `switchAtOnce` starts no sound, and a light that is always on never ramps, so its sound
    // starts here.
    if (alwaysOn) StartSound();
}

/// Only once: later the volumes are those of a ramp, and the pitches jittered.
void LightProperties::recordSounds() {
    if (std::exchange(hasRecordedSounds, true)) return;
    if (sound) std::tie(soundVol, soundPitch) = std::tie(sound->volume, sound->pitch);
    if (enableSound) std::tie(enableSoundVol, enableSoundPitch) = std::tie(enableSound->volume, enableSound->pitch);
}

void LightProperties::Run() {
    if (!_light) return;
    const bool isOn = alwaysOn || !activePeriod || activePeriod->at(time).r > _lightEnableThreshold;
    logIf(debugLogness, "Run {:d}:{}:{}", isOn, _lightEnableThreshold, enabledTarget ? logText(*enabledTarget) : "");
    // A mirrored level bypasses the decision. Otherwise an empty `enabledTarget` differs from both
    // true and false, so the first call decides. While a ramp runs towards the same state nothing
    // is written here, since the ramp sets the colour itself.
    if (const std::optional<float> level = mirroredDimmer()) {
        _light->color = blend(colors::black, targetColor, *level);
    } else if (alwaysOn || enabledTarget != isOn) {
        decide(isOn);
    } else if (currentState == animState::none) {
        _light->color = blend(colors::black, targetColor, dimmer);  // which may be a new one
    }
}

void LightProperties::decide(bool isOn) {
    logIf(debugLogness && isOn, "Run 1:{}", _lightEnableThreshold);
    logIf(debugLogness && !isOn, "turning off");
    const bool isFirst = !std::exchange(enabledTarget, isOn).has_value();
    // The old routine has to end before another starts, or both would write `dimmer`. Stopped
    // midway, it never reaches its own reset of `currentState`, hence the one below.
    stop(std::exchange(*ramp, 0));
    currentState = animState::none;

    // A lamp that is dark already must not flare up in order to fade.
    const bool isDarkAlready = !isOn && (isFirst || !_light->isEnabled());
    if (alwaysOn || isDarkAlready || (isOn ? enableLength : disableLength) == 0) return switchAtOnce(isOn);
    const float delay = Random::shared().range(_randomDelayRange.x, _randomDelayRange.y);
    ramp = start(isOn ? Enable(delay) : Disable(delay));
}

void LightProperties::switchAtOnce(bool isOn) {
    dimmer = isOn ? 1 : 0;
    _light->color = targetColor;
    _light->setEnabled(isOn);
    // A ramp that was stopped midway may have left the volume lowered.
    if (sound) sound->volume = soundVol;
    if (!isOn) StopSound();
    logIf(debugLogness, "{} --- {}", isOn ? "enable" : "disable", dimmer);
    updateFollowers();
}

Routine LightProperties::Enable(float delay) {
    currentState = animState::enabling;
    logIf(debugLogness, "Enable: 0");
    co_await waitSeconds(delay);
    StartSound();
    // No frame passes between this and the first `dimTo`, so the full colour that `switchAtOnce`
    // leaves on a dark light isn't shown.
    if (_light) _light->setEnabled(true);
    RampSteps steps{enableLength};
    while (steps.advance()) {
        dimTo(enableCurve.at(steps.progress()));
        logIf(debugLogness, "enable: {}:{} --- {}", steps.number(), steps.progress(), dimmer);
        co_await nextFrame();
    }
    logIf(debugLogness, "Done: {}", steps.number());
    currentState = animState::none;
}

Routine LightProperties::Disable(float delay) {
    currentState = animState::disabling;
    co_await waitSeconds(delay);
    for (RampSteps steps{disableLength}; steps.advance();) {
        // The curve tells how far the light has gone out: a straight one gives 0.25 after a
        // quarter of the ramp, thus a level of 0.75.
        dimTo(1 - disableCurve.at(steps.progress()));
        logIf(debugLogness, "disable: {}:{} --- {}", steps.number(), steps.progress(), dimmer);
        co_await nextFrame();
    }
    if (_light) _light->setEnabled(false);
    StopSound();
    currentState = animState::none;
}

void LightProperties::dimTo(float level) {
    dimmer = level;
    if (_light) _light->color = blend(colors::black, targetColor, dimmer);
    // Scaled from the recorded volume, as scaling the current one would compound from frame to
    // frame: 0.8 at level 0.5 is 0.4.
    if (sound) sound->volume = soundVol * dimmer;
    if (enableSound) enableSound->volume = enableSoundVol;
    updateFollowers();
}

/// A ramp ends with its object, so the decision has to be made again.
void LightProperties::onDisable() {
    if (currentState != animState::none) enabledTarget.reset();
}

void LightProperties::AddToFollowers(ObjectProperties& item) {
    if (std::ranges::find(followers, Handle(item)) == followers.end()) followers.emplace_back(item);
}

void LightProperties::updateFollowers() {
    logIf(debugLogness && !followers.empty(), "updateFollowers: {} --- {}", followers.size(), dimmer);
    for (const Handle<ObjectProperties>& follower : followers)
        if (follower) follower->Run();
}

void LightProperties::StartSound() {
    // One draw serves both sources, so they shift together. It is added to the recorded pitch,
    // which keeps repeated starts from drifting: 1 ends up between 0.975 and 1.025.
    const float jitter = Random::shared().range(-pitchJitter, pitchJitter);
    for (const auto& [source, pitch] : {std::pair(sound, soundPitch), std::pair(enableSound, enableSoundPitch)}) {
        if (!source) continue;
        source->pitch = pitch + jitter;
        if (source->isRunning()) source->play();
    }
}

void LightProperties::StopSound() {
    if (sound) sound->stop();
}

}  // namespace taltrove
