#pragma once

#include <memory>
#include "engine/math/Curve.h"
#include "showcase/daytime/ObjectProperties.h"

namespace taltrove {

class AudioSource;
class Light;

/// Switches the light of its object with the time of day: at once, or after a random delay along a ramp.
class LightProperties : public ObjectProperties {
public:
    enum class animState { none, disabling, enabling };

    static constexpr float _lightEnableThreshold = 0.01f;
    static constexpr float frameRate = 60;  ///< A ramp's steps in a second.

    /// On where its red is above the threshold, and always without one. Lamps may share it.
    std::shared_ptr<Gradient> activePeriod;
    bool alwaysOn = false;
    Handle<AudioSource> sound;        ///< Runs while the light is on.
    Handle<AudioSource> enableSound;  ///< Plays as it comes on.
    Vec2 _randomDelayRange{0};
    float enableLength = 0, disableLength = 0;  ///< Seconds; 0 switches at once.
    /// How far the light has come on, or gone out, over a ramp's progress.
    Curve enableCurve{{0, 0}, {1, 1}}, disableCurve{{0, 0}, {1, 1}};
    Color targetColor = colors::black;  ///< Opaque black takes the light's own colour.
    float dimmer = 1;

    void Setup() override;
    void Run() override;
    /// `item` is run whenever the dimmer changes.
    void AddToFollowers(ObjectProperties& item);
    void updateFollowers();
    void StartSound();
    void StopSound();

    animState state() const { return currentState; }

private:
    void onDisable() override;

    void recordSounds();
    void decide(bool isOn);
    void switchAtOnce(bool isOn);
    Routine Enable(float delay);
    Routine Disable(float delay);
    void dimTo(float level);

    Handle<Light> _light;
    std::vector<Handle<ObjectProperties>> followers;
    bool hasRecordedSounds = false;
    float soundVol = 1, enableSoundVol = 1, soundPitch = 1, enableSoundPitch = 1;
    std::optional<bool> enabledTarget;
    animState currentState = animState::none;
    Transient<RoutineId> ramp;
};

}  // namespace taltrove
