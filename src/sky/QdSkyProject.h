#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "sky/SkySettings.h"

namespace taltrove {

class ParticleEmitter;

/// The sky and weather controller, on the object whose mesh is the dome. It keeps a calendar, and from it derives the
/// phase of the day, the places of sun and moon, the colours of sky and light, temperature, rain and season.
/// It finds its helpers by name, and leaves out whatever needs one that the scene lacks.
class QdSkyProject : public Component {
public:
    using phaseOfTheDay = sky::Phase;
    using seasonsTime = sky::Season;
    using modeOfTheFog = sky::FogKind;

    /// After the cameras have woken and moved, and after the switches that overrule it.
    static constexpr int order = stepOrder::last;
    /// The colour property of the materials of the sun, its glow and the clouds.
    static constexpr const char* tintProperty = "_TintColor";

    static inline sky::General generalSettings;
    static inline sky::GameCalendar timeGame;
    static inline sky::DomeColors colorsDay;
    static inline sky::Clouds cloudSettings;
    static inline sky::Fog fogSettings;
    static inline sky::Seasons seasons;
    static inline sky::Temperature temperature;
    static inline sky::Lighting lightSettings;
    static inline sky::Splash splashScreen;
    static inline sky::Weather weather;

    static inline Color topColor = colors::clear, bottomColor = colors::clear, fogColor = colors::clear;
    /// Each keeps the phases from approaching that value, while rain or the scene is in charge of it.
    static inline bool stopColors = false, stopSunColor = false, stopAmbient = false;
    static inline bool stopSunIntensity = false, stopFog = false, stopClouds = false;
    /// The kind of the last rain, also after it has ended.
    static inline bool rainlight = false, rainheavy = false;
    /// How far the sun and the moon are along their arc.
    static inline float frac = 0, frac2 = 0;
    static inline int curTimeInMinutes = 0;
    static inline std::string dayPhaseName;
    static inline Handle<Camera> billboardCamera;
    /// The season that the calendar starts in.
    static inline seasonsTime SeasonsTime = seasonsTime::Spring;
    /// The season that `seasonsGame` has applied. Without one there is no rain, and the temperature stays.
    static inline std::optional<seasonsTime> currentSeason;

    /// The phase that the calendar starts in.
    phaseOfTheDay PhaseOfTheDay = phaseOfTheDay::Sunrise;

    /// Applies a season when the calendar shows its first day. The scene calls it at least once a game day.
    void seasonsGame();
    /// One step of a season's splash: it fades in, stays a while and fades out.
    Routine SplashUpdat();
    /// Holds back, or lets go again, the phases' colours of dome, sunlight and ambient light.
    static void stopPhaseColors(bool isStopped) { stopColors = stopSunColor = stopAmbient = isStopped; }

    /// None before the first physics step.
    std::optional<phaseOfTheDay> phase() const { return currentPhase; }
    Camera* skyCamera() const;

private:
    /// A material whose tint follows the phases.
    struct Fading {
        Handle<SceneObject> object;
        sky::EachPhase<Color> tints;
    };

    void onWake() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

    void Helpers();
    void setUpFades();
    void setUpFog();
    void setUpCalendar();
    void setUpCameras();

    void Fades();
    void Calendar();
    void SunTrajectory();
    void MoonTrajectory();
    void SkyPhases();
    void MeshColors();

    void approachColors(phaseOfTheDay now);
    void enterPhase(phaseOfTheDay now);
    void rain(phaseOfTheDay now);
    void cloudOver();
    void pour(ParticleEmitter& drops, float rate, const sky::RainColors& target, float blendTime);
    void clearUp(ParticleEmitter& drops);
    void fadeSplash(Image& image, float target, float rate);

    /// The phase whose dice and temperature have been drawn.
    static inline std::optional<phaseOfTheDay> enteredPhase;

    std::optional<phaseOfTheDay> currentPhase;
    std::optional<seasonsTime> appliedSeason;  // in this scene, whose terrain it has dressed
    Fading sunTex, sunHorizonTex;
    Handle<SceneObject> cameraOfSky;
    bool isSunHiddenByRain = false;
    float alpha = 0;      // of the splash
    bool Lerping = true;  // the splash is fading in
};

}  // namespace taltrove
