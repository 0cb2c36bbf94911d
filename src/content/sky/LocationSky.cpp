/*
 * Gives a location a sky whose colours follow an hour clock, apart from the sky controller's
 * calendar. addLocationSky builds the rig, a second sun on a tilted arc and the clock, then hands
 * them to a Daylight component on the clock's object. In physics steps Daylight eases rain, sun
 * switch and mist into shares from 0 to 1, bends the hour's colours by them and writes the result
 * to the environment, the colour override and the sky's materials. In late frames it places the
 * moon opposite the sun and fades moonlight and stars by the sun's height.
 */
#include "content/sky/Sky.h"
#include "content/sky/SkyRig.h"
#include "content/sky/SkyShapes.h"
#include "engine/math/Curve.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"
#include "play/QdMenuManager.h"
#include "sky/DayNightController.h"
#include "sky/QdActiveRain.h"
#include "sky/QdChangeSkyColors.h"
#include "sky/QdSkyProject.h"
#include "sky/QdWeatherGUI.h"

namespace taltrove::content {
namespace {

using Sky = QdSkyProject;

constexpr float firstHour = 10;
// Sunlight is black from 6.45 hours after noon, so a start at 10 leaves 8.45 hours, or 845
// seconds.
constexpr float hoursPerSecond = 0.01f;  // leaves a new location a quarter of an hour of daylight
constexpr float mistDensity = 0.022f;
constexpr float waterDensity = 0.2f;
constexpr Color deepWater{0.12f, 0.42f, 0.46f, 1};  // what it leaves of the sky's light
constexpr float secondsToChangeWeather = 2;

/// The colours of one moment of the day.
struct DayColors {
    Color zenith, horizon, glow, ambient, sunlight, clouds;

    /// Morning and evening look alike.
    static DayColors at(float hour) {
        using Shades = std::array<std::uint32_t, 5>;
        // Each turn carries the colour on to the next shade, which relies on progress staying at 0
        // before its interval and at 1 beyond it. At 17:30, as at 6:30, fromNoon is 5.5: the
        // evening shade is reached in full, then 0.2 / 0.65, about 31%, of the way to sunset, and
        // the later turns change nothing.
        const auto shade = [fromNoon = std::abs(hour - 12)](const Shades& shades) {
            constexpr float stops[] = {3.8f, 5.3f, 5.95f, 6.45f, 7.1f};
            Color color = Color::hex(shades[0]);
            for (std::size_t i = 1; i < shades.size(); ++i)
                color = blend(color, Color::hex(shades[i]), progress(stops[i - 1], stops[i], fromNoon));
            return color;
        };
        // clang-format off
        //                        day       evening   sunset    twilight  night
        return {.zenith   = shade({0x3572d4, 0x4070bd, 0x45589b, 0x1f2a58, 0x070c22}),
                .horizon  = shade({0xbdd7ef, 0xe6d2b8, 0xe9a27f, 0x6d5578, 0x1a2645}),
                .glow     = shade({0x4a4638, 0x9a7034, 0xff7a24, 0x8a3420, 0x000000}),
                .ambient  = shade({0x8fa1c2, 0x939ab6, 0x9a88a0, 0x5d5c80, 0x38446a}),
                .sunlight = shade({0xfff3dd, 0xffd29a, 0xff8e4a, 0x000000, 0x000000}),
                .clouds   = shade({0xffffff, 0xfff0dc, 0xffb48c, 0x8a6480, 0x323d5e})};
        // clang-format on
    }

    void submerge() {
        // The assignments run from right to left, so the old horizon is read before all three take
        // its tinted colour. Sky and clouds then merge into one murk without a gradient.
        zenith = horizon = clouds = horizon * deepWater;
        ambient = blend(ambient, ambient * deepWater.shaded(2), 0.7f);
        sunlight = blend(sunlight, sunlight * deepWater.shaded(2), 0.7f);
    }

    /// The same moment under rain clouds.
    void dull(float amount) {
        // The grey has the colour's own luminance times `brightness`, so a night sky stays dark
        // under clouds. Glow and sunlight are not greyed here, because colorSky and colorAir dim
        // them by the weather.
        const auto greyed = [amount](Color color, float brightness) {
            return blend(color, Color{0.94f, 0.98f, 1.06f}.shaded(color.luminance() * brightness), amount);
        };
        zenith = greyed(zenith, 1);
        horizon = greyed(horizon, 0.76f);
        ambient = greyed(ambient, 1.05f);
        clouds = greyed(clouds, 0.62f);
    }
};

/// Gives sky, air and light the colours of the hour clock and the weather switches. The sky controller's calendar
/// goes on unseen; it keeps the season, the temperature and the rain.
class Daylight : public Component {
public:
    static constexpr int order = stepOrder::standard - 1;  // before the colour override, which it feeds

    SkyRig rig;
    Handle<Renderer> sunDisc;
    Handle<QdChangeSkyColors> colorOverride;
    float hazeDensity = 0;
    float waterLevel = 0;

private:
    void onPhysicsStep() override {
        rig.controller->seasonsGame();
        // The first step takes over the weather at once, so that a location entered in rain does
        // not start dry. Later a full change takes 2 seconds.
        const float change = std::exchange(isNew, false) ? 1 : Clock::physicsStep / secondsToChangeWeather;
        overcast = moveTowards(overcast, SkyRig::rainfall() > 0 ? 1.f : 0.f, change);
        sunshine = moveTowards(sunshine, rig.sunLight->isActive() ? 1.f : 0.f, change);
        mist = moveTowards(mist, Sky::fogSettings.dinamicFog ? 1.f : 0.f, change);

        DayColors day = DayColors::at(get<DayNightController>()->currentTime);
        // The order matters: the zenith is drawn towards a horizon that is already greyed, and the
        // water is tinted last, from the horizon that the weather has left. Mist alone greys by at
        // most 0.6.
        day.dull(std::max(overcast, 0.6f * mist));
        day.zenith = blend(day.zenith, day.horizon, 0.8f * mist);
        if (isUnderwater()) day.submerge();
        colorAir(day);
        colorSky(day);
    }

    void onLateFrame() override {
        const DayNightController& clock = *get<DayNightController>();
        const Vec3 towardsSun = -clock.sunLight->transform().forward();
        rig.dome->material()->properties.set("_TowardsSun", towardsSun);
        rig.moon->transform().setPose(-towardsSun * skyRadius, facing(towardsSun));

        // 0 while the sun is more than about 1 degree above the horizon, and 1 once it is about 13
        // degrees below.
        const float darkness = smoothProgress(0.02f, -0.22f, towardsSun.y);
        rig.moonlight->intensity = 0.36f * darkness * (1 - overcast);
        setLook(*rig.moonFace, Sky::tintProperty, colors::white.withAlpha((0.4f + 0.6f * darkness) * clearness()));
        for (const auto& stars : rig.stars) {
            stars->setEnabled(darkness > 0);
            setLook(*stars, Sky::tintProperty, Color::grey(3.2f, darkness * clearness()));
        }
    }

    bool isUnderwater() const {
        const Camera* eye = Camera::main();
        // Without a main camera, or while isMainViewCamAct is set, the eye counts as above water.
        return eye && !QdMenuManager::isMainViewCamAct && eye->transform().position().y < waterLevel;
    }

    // Full rain leaves nothing of sun, moon and stars; full mist alone leaves a quarter.
    float clearness() const { return (1 - overcast) * (1 - 0.75f * mist); }

    void colorAir(const DayColors& day) const {
        Environment& air = Environment::current();
        air.zenith = day.zenith;
        air.fog = {.isOn = true, .color = day.horizon};
        // Assigning the fog above replaces all of it, so the density has to follow. Full rain
        // makes the haze five times as dense. Squaring lets mist gather slowly: half of it adds a
        // quarter of its density.
        air.fog.density = hazeDensity * (1 + 4 * overcast) + mistDensity * mist * mist;
        if (isUnderwater()) air.fog.density = waterDensity;
        colorOverride->ambientColor = day.ambient;
        get<DayNightController>()->sunLight->color = day.sunlight.shaded(sunshine * (1 - 0.45f * mist));
    }

    void colorSky(const DayColors& day) const {
        colorOverride->topColor = day.horizon;  // the dome's "top" is the start of its gradient
        colorOverride->bottomColor = day.zenith;
        const float sunVisibility = sunshine * clearness();
        setLook(*rig.dome, "_Glow", day.glow * sunVisibility);
        setLook(*rig.dome, "_Veil", day.clouds.withAlpha(0.55f * (1 - mist)));
        setLook(*sunDisc, Sky::tintProperty, blend(day.clouds, day.glow, 0.3f).shaded(1.5f).withAlpha(sunVisibility));
        setLook(*rig.clouds, Sky::tintProperty, day.clouds.shaded(0.5f).withAlpha(0.74f - 0.5f * mist));
        rig.clouds->material()->properties.set("_Cover", overcast);
    }

    // Cleared by the first physics step. The three shares below stay within 0..1, since they move
    // between those ends and do not overshoot.
    bool isNew = true;
    float overcast = 0, mist = 0, sunshine = 1;
};

}  // namespace

void addLocationSky(SceneObject& sceneController, float viewDistance, float waterLevel) {
    // These switches are static and the scene "Seasons" sets the two stop flags the other way, so
    // they have to be set again here.
    Sky::stopFog = Sky::stopClouds = true;
    Sky::splashScreen.splashScreenInGame = false;
    sceneController.add<QdActiveRain>();
    sceneController.add<QdWeatherGUI>().isCurWindZone = true;
    QdChangeSkyColors& colorOverride = sceneController.add<QdChangeSkyColors>();
    colorOverride.colorCheck = true;

    // Rain and the sun switch hide "SunLight" at once, so the clock has a light of its own, which fades after it.
    // That rises on the right of a new builder and passes behind, to light the front of what is built.
    const SkyRig rig = SkyRig::build();
    SceneObject& arc = SceneObject::create("SunArc");
    arc.transform().setRotation(fromEuler(-36, 0, 0) * fromEuler(0, 90, 0));
    SceneObject& light = arc.addChild("Daylight");

    DayNightController& clock = SceneObject::create("HourClock").add<DayNightController>();
    clock.startTime = clock.currentTime = firstHour;
    clock.daySpeedMultiplier = clock.daySpeedMultiplierSave = hoursPerSecond;
    clock.sunLight = SkyRig::addSunLight(light);
    clock.cloudSpheres = {rig.clouds->transform()};
    for (const auto& stars : rig.stars) clock.starSpheres.push_back(stars->transform());

    Daylight& daylight = clock.object().add<Daylight>();
    daylight.rig = rig;
    // The disc hangs behind the light, against the direction in which it shines, and so stands
    // where the light comes from. Its tint is left empty because colorSky sets it in each physics
    // step.
    daylight.sunDisc = SkyRig::addLuminary(light.addChild("Sun", axis::back * skyRadius), skyShapes::sunDisc(), 16, {});
    daylight.colorOverride = colorOverride;
    // Ties the haze to how far one can see: 300 units give a density of 0.01, which full rain
    // raises to 0.05. The distance must not be zero.
    daylight.hazeDensity = 3 / viewDistance;
    daylight.waterLevel = waterLevel;
}

}  // namespace taltrove::content
