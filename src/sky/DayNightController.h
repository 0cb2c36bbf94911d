#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

class Camera;
class Light;

/// The hour clock of a location: it turns and fades the sun, turns the clouds and the stars, and lets the stars
/// twinkle at night. Its object follows the camera, so that the spheres hung on it stay at the horizon.
class DayNightController : public Component {
public:
    static constexpr float hoursPerDay = 24;
    static inline Handle<DayNightController> me1;

    float daySpeedMultiplier = 0.1f;      ///< Hours a second; 0 stops the clock.
    float daySpeedMultiplierSave = 0.1f;  ///< The speed at which a stopped clock will run again.
    float startTime = 12;
    float currentTime = 0;
    std::string timeString = "00:00 AM";

    Handle<Light> sunLight;  ///< It swings about the x axis of its parent, which may tilt its arc.
    bool controlIntensity = true;
    std::vector<Handle<Transform>> cloudSpheres;
    float cloudRotationSpeed = 1;  ///< Degrees an hour.
    std::vector<Handle<Transform>> starSpheres;
    float starRotationSpeed = 0.15f;  ///< Degrees an hour.
    float twinkleFrequency = 5;       ///< Twinkles an hour.
    Handle<Camera> cameraToFollow;

    bool isDay() const;

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    bool isFading() const;
    void ControlLight(float hoursPassed);
    void ControlClouds(float hoursPassed);
    void StarSphere(float hoursPassed);
    void twinkle(float hoursPassed);
    void ControlCamera();
    void CalculateTime();

    float twinkleCounter = 0;
    bool hasRun = false;
};

}  // namespace taltrove
