#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace taltrove {

class SunProperties;
class TimeOfDayManager;

/// While it is enabled, the ambient light has three colours that follow the time of day, and is stronger.
class EnvironmentUpdater : public Component {
public:
    Gradient groundGradient, equatorGradient, skyGradient;
    float ambientMultiply = 2;

private:
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    void multiplyAmbient(float factor);

    Handle<SunProperties> sunProperties;
    Handle<TimeOfDayManager> m_TimeOfDayManager;
    bool wasAmbientFlat = false;
};

}  // namespace taltrove
