#pragma once

#include <memory>
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace taltrove {

/// Gives all `LightProperties` on and below its object one timing, while the scene is being furnished.
class LightTimer : public Component {
public:
    std::shared_ptr<Gradient> timer;

    /// Call when the lights are in place. Once the scene plays, it does nothing.
    void validate();
};

/// Gives them a timing whenever it is enabled.
class LightTimerOverride : public Component {
public:
    std::shared_ptr<Gradient> activePeriod;  ///< None leaves the lights alone.

    void Run();

private:
    void onEnable() override { Run(); }
};

/// Hands its flag to all `LightProperties` on and below its object.
class LightAlwaysOn : public Component {
public:
    bool alwaysOn = false;
    bool debug = false;

    /// Call after writing the flag.
    void validate();

private:
    void onEnable() override { validate(); }
};

/// Switches the light of its object on request.
class LampLight : public Component {
public:
    void SetLight(bool set);
};

/// The same, for a light that is carried.
class FlashLight : public LampLight {};

}  // namespace taltrove
