#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Assets.h"
#include "showcase/daytime/ObjectProperties.h"

namespace taltrove {

class Light;

/// Moves and colours the sun, which is the light of its object, the moon and the sky. All run over the time of day.
class SunProperties : public ObjectProperties {
public:
    static constexpr float _sunEnableThreshold = 0.01f, _moonEnableThreshold = 0.01f;

    Handle<Light> _sun, _moon;
    Gradient _sunColor, _moonColor;
    std::optional<Curve> indirectScale, ambientIntensity;
    float ambientMultiply = 1;
    Curve skyExposure, sunExposure;
    float skyExposureMult = 15, sunExposureMult = 150;
    /// The sun's pitch at the times 0 and 0.5, and the moon's at 0.5 and 1.5.
    Vec2 angles{-20, 210}, anglesMoon{-20, 210};
    MaterialPtr skyMaterial;

    void Run() override;

private:
    void onWake() override;

    void UpdateSun(float t);
    void UpdateMoon(float t);
    void UpdateSky(float t);
};

}  // namespace taltrove
