#pragma once

#include <vector>
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/Component.h"

namespace taltrove {

class ObjectProperties;
class Slider;
class Toggle;

/// Holds the time of day and hands it to the scene's `ObjectProperties`. Costly groups get it only in coarse steps.
class TimeOfDayManager : public Component {
public:
    static constexpr int order = stepOrder::sceneController;
    static constexpr float dayLength = 0.8f;

    bool debug = false;
    Handle<Slider> timeSlider;  ///< The time wraps at its maximum; without one, at `dayLength`.
    Handle<Slider> speedSlider;
    Vec2 speedCurveMinMax{60, 60};  ///< `cycleTime` at the speed slider's two ends.
    Handle<Toggle> autoCycleTimeToggle;
    float defaultTime = 0.2f;
    ReflectionProbe::Slicing timeSliceProbes = ReflectionProbe::Slicing::OneFaceAFrame;
    /// Steps in a unit of time.
    float sensetivityProbes = 20, sensetivityProps = 100, sensetivitySuns = 1000;
    bool findAllProbes = false;
    std::vector<Handle<ReflectionProbe>> probes;
    float time = 0;
    bool autoCycleTime = false;
    float cycleTime = 60;           ///< Seconds for a unit of time.
    bool animationControl = false;  ///< A director moves the time, so it does not advance by itself.

    void SetTime(float timeIn);
    void Setup();
    void SeekItems();
    /// Applies the time to the groups for which it has moved by a step.
    void StaggeredUpdate();
    void ForceUpdate();
    /// Searches the scene again if the component is not yet known.
    void AmIadded(ObjectProperties& objectProperties);
    /// Call after writing `time`.
    void validate();

    // For the widgets' change events.
    void ChangeTime();
    void ChangeSpeed();
    void ChangeContinuousUpdates(bool value) { autoCycleTime = value; }

private:
    using Group = std::vector<Handle<ObjectProperties>>;

    void onWake() override { SetTime(defaultTime); }
    void onEnable() override;
    void onStart() override { Setup(); }
    void onFrame() override;

    void stepGroup(float sensitivity, float& lastUpdate, void (TimeOfDayManager::*update)());
    void nudgeSpeed(float by);
    void applyTo(Group group);
    void UpdateInstant() { applyTo(instantUpdate); }
    void UpdateSuns() { applyTo(suns); }
    void UpdateProps();
    void UpdateProbes();

    bool hasSetup = false;
    Group props, suns, instantUpdate;
    float probesLastUpdated = 0, propsLastUpdate = 0, sunsLastUpdated = 0;
};

}  // namespace taltrove
