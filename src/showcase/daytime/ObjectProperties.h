#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace taltrove {

class LightProperties;
class TimeOfDayManager;

/// Turns the time of day into a state of its object, or follows the dimmer of a light nearby.
class ObjectProperties : public Component {
public:
    Handle<TimeOfDayManager> timeOfDayManager;
    float time = 0;
    bool debugLogness = false;
    /// Follows the first light that has a timing of its own: on or below its object, or else below its parent.
    bool mirrorLight = false;
    Handle<LightProperties> lightProp;

    /// Stores both, and runs if it is awake and enabled.
    void ApplyProperties(float timeIn, TimeOfDayManager* timeOfDayManagerIn);
    void mirror();
    /// Call after writing a field. A new `time` moves the time of the whole scene.
    virtual void validate();

    virtual void Run() {}
    /// Finds what `Run` needs. It is called more than once.
    virtual void Setup() {}

protected:
    void onWake() override;
    void onEnable() override;

    /// The dimmer of the light that it follows, if it follows one.
    std::optional<float> mirroredDimmer() const;

private:
    void findManagers();

    bool hasSetup = false;
    bool awakeRan = false;
    float lastSentTime = 0;
};

}  // namespace taltrove
