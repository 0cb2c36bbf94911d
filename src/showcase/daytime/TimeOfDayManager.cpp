/*
 * Keeps the time and spreads it over groups of components and probes. Setup has to search the
 * scene before updates reach any component, as those groups start empty. After that, SetTime,
 * ChangeTime and validate end in StaggeredUpdate, which compares the time with the last update of
 * the stepped groups, while ForceUpdate skips that comparison. Components that the search missed
 * report through AmIadded, which searches again.
 */
#include "showcase/daytime/TimeOfDayManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "showcase/Diagnostics.h"
#include "showcase/Switching.h"
#include "showcase/daytime/ColorGradingProperties.h"
#include "showcase/daytime/SunProperties.h"

namespace taltrove {

namespace {

constexpr float timeNudge = 0.005f, speedNudge = 0.025f;  // in each frame that the button is held
constexpr float stepTolerance = 0.00001f;

template <class Kind>
std::vector<Handle<ObjectProperties>> findKind() {
    const std::vector<Kind*> found = Scenes::findComponents<Kind>();
    return {found.begin(), found.end()};
}

float wrapped(float time, float length) {
    if (!(length > 0) || !std::isfinite(time)) return 0;
    const float remainder = std::fmod(time, length);
    return time < 0 ? std::fmod(length + remainder, length) : remainder;
}

}  // namespace

void TimeOfDayManager::SetTime(float timeIn) {
    logIf(debug, "timeOfDay: {}", timeIn);
    const float next = wrapped(timeIn, timeSlider ? timeSlider->maximum() : dayLength);
    if (timeSlider) timeSlider->setValue(next);
    time = next;
    StaggeredUpdate();
}

void TimeOfDayManager::Setup() {
    hasSetup = true;
    SeekItems();
    StaggeredUpdate();
}

void TimeOfDayManager::SeekItems() {
    props = findKind<ObjectProperties>();
    suns = findKind<SunProperties>();
    instantUpdate = findKind<ColorGradingProperties>();
    if (findAllProbes) probes = handlesOf(Scenes::findComponents<ReflectionProbe>());
    // Overwrites an earlier manager, so the last one to search owns the components.
    for (const Handle<ObjectProperties>& found : props) found->timeOfDayManager = this;
    Log::info("TimeOfDay SeekItems: prop:{} sun:{} probe:{} inst:{}", props.size(), suns.size(), probes.size(),
              instantUpdate.size());
}

void TimeOfDayManager::StaggeredUpdate() {
    UpdateInstant();
    stepGroup(sensetivityProps, propsLastUpdate, &TimeOfDayManager::UpdateProps);
    stepGroup(sensetivityProbes, probesLastUpdated, &TimeOfDayManager::UpdateProbes);
    stepGroup(sensetivitySuns, sunsLastUpdated, &TimeOfDayManager::UpdateSuns);
}

// Rounds the time to the group's steps and updates when the step has changed. With a sensitivity
// of 20, 0.37 becomes 0.35 and 0.38 becomes 0.4. The rounding decides only when to run: components
// are handed the exact time.
void TimeOfDayManager::stepGroup(float sensitivity, float& lastUpdate, void (TimeOfDayManager::*update)()) {
    // A group without steps follows every change.
    const float stepped = sensitivity > 0 ? float(roundToInt(time * sensitivity)) / sensitivity : time;
    if (std::abs(stepped - lastUpdate) <= stepTolerance) return;
    (this->*update)();
    lastUpdate = stepped;
}

// The stepped groups would skip a time of 0, as their last updates start at 0 too; this runs them
// whatever those hold.
void TimeOfDayManager::ForceUpdate() {
    UpdateSuns();
    UpdateProbes();
    UpdateProps();
    UpdateInstant();
    sunsLastUpdated = probesLastUpdated = propsLastUpdate = time;
}

void TimeOfDayManager::AmIadded(ObjectProperties& objectProperties) {
    // The other two groups are parts of this one.
    if (std::ranges::find(props, Handle(objectProperties)) != props.end()) return;
    Log::warning("{} was not added so finding all ObjectProperties, bad for performance!", objectProperties.name());
    SeekItems();
}

void TimeOfDayManager::validate() {
    if (!hasSetup) return;
    if (timeSlider) timeSlider->setValue(time);
    StaggeredUpdate();
}

void TimeOfDayManager::ChangeTime() {
    if (timeSlider) time = timeSlider->value();
    StaggeredUpdate();
}

void TimeOfDayManager::ChangeSpeed() {
    // The default ends are both 60, so the slider has no effect until they differ.
    if (speedSlider) cycleTime = blend(speedCurveMinMax.x, speedCurveMinMax.y, speedSlider->value());
}

void TimeOfDayManager::onEnable() {
    Setup();
    ForceUpdate();
}

void TimeOfDayManager::onFrame() {
    if (Input::wasPressed("AutoTimeOfDay")) autoCycleTime = !autoCycleTime;
    if (autoCycleTimeToggle) autoCycleTimeToggle->setOn(autoCycleTime);
    if (Input::isHeld("TimeReverse")) SetTime(time - timeNudge);
    if (Input::isHeld("TimeAdvance")) SetTime(time + timeNudge);
    if (Input::isHeld("SpeedDown")) nudgeSpeed(-speedNudge);
    if (Input::isHeld("SpeedUp")) nudgeSpeed(speedNudge);
    // A cycleTime of 60 moves the time by 1 in 60 seconds, so a day of 0.8 lasts 48. Zero is left
    // out because it would divide.
    if (autoCycleTime && !animationControl && cycleTime != 0) SetTime(time + Clock::delta() / cycleTime);
}

void TimeOfDayManager::nudgeSpeed(float by) {
    if (speedSlider) speedSlider->setValue(speedSlider->value() + by);
    ChangeSpeed();
}

/// Takes a copy, since a member may start a new search.
void TimeOfDayManager::applyTo(Group group) {
    for (const Handle<ObjectProperties>& member : group)
        if (member) member->ApplyProperties(time, this);
}

void TimeOfDayManager::UpdateProps() {
    logIf(debug, "Update Props: {}:{}", time, propsLastUpdate);
    applyTo(props);
}

// Probes are not handed the time; they are asked to refresh, except those with a custom texture.
void TimeOfDayManager::UpdateProbes() {
    logIf(debug, "Update Probes: {}:{}", time, probesLastUpdated);
    for (const Handle<ReflectionProbe>& probe : probes) {
        if (!probe) continue;
        probe->slicing = timeSliceProbes;
        if (!probe->customTexture) probe->refresh();
    }
}

}  // namespace taltrove
