/*
 * Samples gradients and curves at the stored time and writes them to the environment, the two
 * lights and the sky material, skipping a part whose light or material is not set.
 */
#include "showcase/daytime/SunProperties.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "showcase/daytime/TimeOfDayManager.h"

namespace taltrove {

namespace {

constexpr float nightfall = 0.5f;

}  // namespace

void SunProperties::onWake() {
    // Must come first: the base class marks the component awake, after which ApplyProperties may
    // call Run.
    _sun = get<Light>();
    ObjectProperties::onWake();
}

void SunProperties::Run() {
    UpdateSun(time);
    UpdateMoon(time);
    UpdateSky(time);
}

void SunProperties::UpdateSun(float t) {
    if (!_sun) return;
    Environment& environment = Environment::current();
    if (ambientIntensity) environment.ambient.intensity = ambientIntensity->at(t) * ambientMultiply;
    if (indirectScale) environment.bounce = indirectScale->at(t);
    _sun->color = _sunColor.at(t);
    // With the default angles, 0.25 is halfway to nightfall and gives a pitch of 95.
    _sun->transform().setLocalEuler({blend(angles.x, angles.y, t / nightfall), 0, 0});
    // Only red is compared. Below the threshold the sun loses its shadows but is not switched off
    // here, unlike the moon.
    _sun->castsShadows = _sun->color.r > _sunEnableThreshold;
    if (_sun->castsShadows) _sun->setEnabled(true);
}

void SunProperties::UpdateMoon(float t) {
    if (!_moon) return;
    _moon->color = _moonColor.at(t);
    const bool isUp = _moon->color.r > _moonEnableThreshold;
    _moon->setEnabled(isUp);
    _moon->castsShadows = isUp;
    if (isUp) _moon->transform().setLocalEuler({blend(anglesMoon.x, anglesMoon.y, t - nightfall), 0, 0});
}

void SunProperties::UpdateSky(float t) {
    if (!skyMaterial) return;
    Properties& sky = skyMaterial->properties;
    // One full turn a day: 0.2 is a quarter of it and gives 90.
    sky.set("_RotationPitch2", blend(180.f, -180.f, t / TimeOfDayManager::dayLength));
    sky.set("_Exposure", skyExposure.at(t) * skyExposureMult);
    sky.set("_SunExposure", sunExposure.at(t) * sunExposureMult);
}

}  // namespace taltrove
