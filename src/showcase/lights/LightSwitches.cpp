/*
 * Pushes a timing or a flag down to the `LightProperties` on and below an object and runs each of
 * them, so that the change shows without waiting for their next run; `LampLight` switches a light
 * directly instead.
 */
#include "showcase/lights/LightSwitches.h"

#include "engine/render/Light.h"
#include "showcase/Diagnostics.h"
#include "showcase/lights/LightProperties.h"

namespace taltrove {

namespace {

void shareTiming(const SceneObject& group, const std::shared_ptr<Gradient>& timing) {
    for (LightProperties* light : group.getAllBelow<LightProperties>()) {
        light->activePeriod = timing;
        light->Run();
    }
}

}  // namespace

void LightTimer::validate() {
    // An unset `timer` is handed on too, and the lights then count every hour as on.
    if (isEnabled() && !isRunning()) shareTiming(object(), timer);
}

void LightTimerOverride::Run() {
    if (activePeriod) shareTiming(object(), activePeriod);
}

void LightAlwaysOn::validate() {
    if (!isEnabled()) return;
    const std::vector<LightProperties*> lights = object().getAllBelow<LightProperties>();
    for (LightProperties* light : lights) {
        light->alwaysOn = alwaysOn;
        light->Run();
    }
    logIf(debug, "AlwaysOn: {}-> {} : {}", name(), logText(alwaysOn), lights.size());
}

void LampLight::SetLight(bool set) {
    if (Light* light = get<Light>()) light->setEnabled(set);
}

}  // namespace taltrove
