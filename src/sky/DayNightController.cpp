/*
 * Advances an hour clock once a frame and sets the sun, clouds, stars, position and time text.
 * `onFrame` moves the time first, as later steps read it, and sets `hasRun` last, so that in the
 * first frame `isFading` is false and brightness jumps to its target. Fades and turns are counted
 * in clock hours, so a faster clock speeds them up as well.
 */
#include "sky/DayNightController.h"

#include <fmt/format.h>

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

constexpr float dawn = 5.5f;
constexpr float dusk = 18;
constexpr float sunDegreesPerHour = 15;
constexpr float sunFadePerHour = 10;
constexpr float starFadePerHour = 50;
constexpr float faintestTwinkle = 0.01f;
constexpr float brightestTwinkle = 0.5f;

void turnAll(const std::vector<Handle<Transform>>& spheres, float angle) {
    for (const Handle<Transform>& sphere : spheres)
        if (sphere) sphere->turnLocal({0, 0, angle});
}

/// Null for a sphere that is gone or shows nothing.
float* opacityOf(const Handle<Transform>& stars) {
    Renderer* renderer = stars ? stars->object().get<Renderer>() : nullptr;
    Material* material = renderer ? renderer->ownMaterial() : nullptr;
    return material ? &material->color.a : nullptr;
}

}  // namespace

bool DayNightController::isDay() const {
    return currentTime > dawn && currentTime < dusk;
}

void DayNightController::onWake() {
    me1 = this;
}

void DayNightController::onStart() {
    currentTime = startTime;
}

void DayNightController::onFrame() {
    const float hoursPassed = Clock::delta() * daySpeedMultiplier;
    currentTime = wrap(currentTime + hoursPassed, hoursPerDay);
    // NaN is not below anything, so this form catches it where `>=` would not.
    if (!(currentTime < hoursPerDay)) currentTime = 0;  // also when a stranger's file made it overflow

    if (sunLight) ControlLight(hoursPassed);
    ControlClouds(hoursPassed);
    if (!starSpheres.empty()) StarSphere(hoursPassed);
    ControlCamera();
    CalculateTime();
    hasRun = true;
}

/// Fades take clock time. A stopped clock would never finish one, and a scene should open as its hour looks.
bool DayNightController::isFading() const {
    return hasRun && daySpeedMultiplier > 0;
}

void DayNightController::ControlLight(float hoursPassed) {
    // A day is one full turn: 0 gives -90 and 12 gives -270, half a turn apart. This is set even
    // while the clock stands still, so an hour chosen by hand shows.
    const float xValueOfSun = -(currentTime * sunDegreesPerHour + 90);
    sunLight->transform().setLocalEuler({xValueOfSun, 0, 0});
    if (!controlIntensity) return;
    const float target = isDay() ? 1 : 0;
    // A full fade takes 0.1 hours, which is one second at a speed of 0.1.
    sunLight->intensity = isFading() ? moveTowards(sunLight->intensity, target, hoursPassed * sunFadePerHour) : target;
}

void DayNightController::ControlClouds(float hoursPassed) {
    turnAll(cloudSpheres, cloudRotationSpeed * hoursPassed);
}

void DayNightController::StarSphere(float hoursPassed) {
    turnAll(starSpheres, starRotationSpeed * hoursPassed);
    for (const Handle<Transform>& stars : starSpheres) {
        float* opacity = opacityOf(stars);
        if (!opacity) continue;
        // By day the stars lose a share of their opacity each frame: 0.002 hours take a tenth of
        // it. At night, while fading, they are left alone here, as `twinkle` sets them.
        if (!isFading())
            *opacity = isDay() ? 0 : brightestTwinkle;
        else if (isDay())
            *opacity = blend(*opacity, 0.f, hoursPassed * starFadePerHour);
    }
    if (isFading()) twinkle(hoursPassed);
}

void DayNightController::twinkle(float hoursPassed) {
    if (twinkleCounter <= 0 && !isDay()) {
        if (float* opacity = opacityOf(Random::shared().pick(starSpheres))) {
            *opacity = Random::shared().range(faintestTwinkle, brightestTwinkle);
            // Set only when a sphere took the new opacity; otherwise another pick follows in the
            // next frame. At 5 twinkles an hour it runs down in 0.2 hours.
            twinkleCounter = 1;
        }
    }
    if (twinkleCounter > 0) twinkleCounter -= hoursPassed * twinkleFrequency;
}

void DayNightController::ControlCamera() {
    if (cameraToFollow)
        transform().setPosition(cameraToFollow->transform().position());
    else
        cameraToFollow = Camera::main();
}

void DayNightController::CalculateTime() {
    const int hour = truncateToInt(currentTime);
    const int minutes = truncateToInt((currentTime - float(hour)) * 60);
    timeString = fmt::format("{} : {} {}", hour, minutes, currentTime > 12 ? "PM" : "AM");
}

}  // namespace taltrove
