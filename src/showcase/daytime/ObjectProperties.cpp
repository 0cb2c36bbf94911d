/*
 * Links a component to the time of day in both directions. A manager pushes the time in through
 * ApplyProperties, which stores it and calls the subclass's Run, while validate sends a changed
 * time out to the manager. The calls to Run here come after Setup: onEnable makes it first, and
 * the others wait for hasSetup. Mirroring stands beside this: mirror picks a light, and
 * mirroredDimmer reads its dimmer.
 */
#include "showcase/daytime/ObjectProperties.h"

#include "engine/scene/Scenes.h"
#include "showcase/Diagnostics.h"
#include "showcase/daytime/TimeOfDayManager.h"
#include "showcase/lights/LightProperties.h"

namespace taltrove {

namespace {

// Skips lights that mirror another, so that following is one link deep, and the follower itself.
LightProperties* leadingLightBelow(const SceneObject& top, const ObjectProperties& follower) {
    for (LightProperties* light : top.getAllBelow<LightProperties>())
        if (light != &follower && !light->mirrorLight) return light;
    return nullptr;
}

}  // namespace

void ObjectProperties::ApplyProperties(float timeIn, TimeOfDayManager* timeOfDayManagerIn) {
    timeOfDayManager = timeOfDayManagerIn;
    time = timeIn;
    // The time is already stored, so a component that is off or not yet awake can run with it once
    // enabled.
    if (!awakeRan || !isEnabled()) return;
    if (!hasSetup) onEnable();
    Run();
}

void ObjectProperties::mirror() {
    lightProp = leadingLightBelow(object(), *this);
    if (const SceneObject* parent = object().parent(); parent && !lightProp)
        lightProp = leadingLightBelow(*parent, *this);
    if (!lightProp) return Log::warning("failed to mirrorLight, no Light found");
    lightProp->AddToFollowers(*this);
}

std::optional<float> ObjectProperties::mirroredDimmer() const {
    return mirrorLight && lightProp ? std::optional(lightProp->dimmer) : std::nullopt;
}

void ObjectProperties::validate() {
    logIf(debugLogness, "Validate Object: {}", logText(hasSetup));
    if (!hasSetup) return;
    if (!mirrorLight) lightProp = nullptr;
    if (mirrorLight && !lightProp) mirror();
    if (!timeOfDayManager) return findManagers();
    // A time of 0 is not passed on, nor is one that equals the last time sent.
    if (time != lastSentTime && time != 0) {
        timeOfDayManager->SetTime(time);
        lastSentTime = time;
    }
    timeOfDayManager->AmIadded(*this);
    Run();
}

void ObjectProperties::findManagers() {
    Log::info("timeOfDayManager null, new object, run Manager first, running all of them now");
    // SeekItems inside Setup writes the handle into the components it finds, which the check below
    // relies on.
    for (TimeOfDayManager* manager : Scenes::findComponents<TimeOfDayManager>()) manager->Setup();
    if (!timeOfDayManager) Log::warning("no timeOfDayManager wants me!");
}

void ObjectProperties::onWake() {
    awakeRan = true;
    if (mirrorLight) mirror();
    Setup();
}

void ObjectProperties::onEnable() {
    logIf(debugLogness, "Enable Properties");
    if (!timeOfDayManager) {
        logIf(debugLogness,
              "no timeOfDayManager found, so finding one now ( you should make sure TimeOfDayManager runs first and "
              "finds all objects it wants to control");
        timeOfDayManager = Scenes::findComponent<TimeOfDayManager>();
    }
    if (timeOfDayManager) timeOfDayManager->AmIadded(*this);
    if (mirrorLight) mirror();
    Setup();
    hasSetup = true;
    Run();
}

}  // namespace taltrove
