/*
 * Wakes the sky in a scene and drives it from step to step. On waking it finds the helpers,
 * records the tints to fade between, sets the clock and splits the drawing between two cameras;
 * each physics step then advances the calendar, moves sun or moon, turns the time into colours and
 * paints the dome. Settings and clock are static and outlast the scene, so each waking looks up
 * the handles anew. SkyPhases sets the phase and the minute after Fades and the trajectories have
 * run, so those work with the values of the step before.
 */
#include "sky/QdSkyProject.h"

#include "engine/host/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "sky/SkyDay.h"

namespace taltrove {
namespace {

constexpr float fastestTimeSpeed = 2000;
// The counters start at 0, so the month runs from 0 to 12; a size of 12 would keep it from showing
// 12, the month in which winter starts by default.
constexpr int minuteInSeconds = 60, dayInHours = 24, monthInDays = 31, yearInMonths = 13;
// The minutes in which the sun, and the moon, pass along the arc
constexpr int dayTimeInerval = sky::sunSetTimeIM - sky::sunRiseTimeIM;
// From 21:30 past midnight to 7:45, which is 465 - 1290 + 1440 = 615 minutes.
constexpr int nightTimeInerval = sky::sunRiseTimeIM - sky::nightTimeIM + sky::dayInMinutes;

SceneObject* findHelper(const char* name, bool isExpected, const char* complaint) {
    SceneObject* found = Scenes::find(name);
    if (!found && isExpected) Log::info("{}", complaint);
    return found;
}

Transform* findMarker(const char* name) {
    SceneObject* found = Scenes::find(name);
    if (!found) Log::info("The sky has no marker [{}], so its calendar moves neither sun nor moon", name);
    return found ? &found->transform() : nullptr;
}

Color tintOf(const Handle<SceneObject>& object) {
    const Renderer* renderer = object ? object->get<Renderer>() : nullptr;
    const MaterialPtr material = renderer ? renderer->material() : nullptr;
    return material ? material->properties.get<Color>(QdSkyProject::tintProperty) : Color{};
}

/// Counts `counter` over into `next` once it has reached `size`. What is beyond the size is dropped.
void carry(auto& counter, int size, int& next) {
    // A call carries once at most, so however high the speed, a physics step adds no more than one
    // minute.
    if (counter < size) return;
    counter = 0;
    ++next;
}

// pointOnArc dereferences both markers unchecked, so this has to hold before it is called.
bool hasArc() {
    return QdSkyProject::generalSettings.helpers.sunrise && QdSkyProject::generalSettings.helpers.sunset;
}

/// The arc turns about a point just below the line between the markers, which makes it pass above them.
Vec3 pointOnArc(float fraction) {
    const auto& [sunrise, sunset] = QdSkyProject::generalSettings.helpers;
    // With the centre on the line itself, the two arms would be opposite and their cross product
    // zero, which gives no axis to turn about. For level markers 200 apart, the centre lies 0.1
    // below the line and the point at fraction 0.5 about 99.9 above it.
    const Vec3 centre = (sunrise->position() + sunset->position()) * 0.5f - Vec3{0, 0.1f, 0};
    const Vec3 from = sunrise->position() - centre, to = sunset->position() - centre;
    const Quat turn = turnAbout(cross(from, to), angleBetween(from, to) * clamp01(fraction));
    return centre + turn * normalized(from) * blend(length(from), length(to), fraction);
}

}  // namespace

Camera* QdSkyProject::skyCamera() const {
    return cameraOfSky ? cameraOfSky->get<Camera>() : nullptr;
}

void QdSkyProject::onWake() {
    Helpers();
    setUpFades();
    if (fogSettings.dinamicFog) setUpFog();
    setUpCalendar();
    setUpCameras();
    // The switches outlive a scene, so a new sky starts as they stand.
    if (lightSettings.Sun) lightSettings.Sun->setActive(lightSettings.dinamicLight);
    if (lightSettings.Moon) lightSettings.Moon->setActive(lightSettings.moonInGame);
}

void QdSkyProject::Helpers() {
    lightSettings.Moon =
        findHelper("Moon", lightSettings.moonInGame, "You need to setup a [Moon] in SkySphere Manager!");
    lightSettings.Sun =
        findHelper("SunLight", lightSettings.dinamicLight, "You need to setup a [Sun] in SkySphere Manager!");
    generalSettings.helpers = {findMarker("SunRise"), findMarker("SunSet")};
    if (fogSettings.dinamicFog && !Environment::current().fog.isOn)
        Log::info("You checked dinamic fog, but you didn't check fog in Render Settings!");
    cloudSettings.clouds = findHelper("Clouds", cloudSettings.cloudsInGame, "You need to setup [Clouds]");
    for (sky::SeasonLook* season : {&seasons.spring, &seasons.summer, &seasons.auttum, &seasons.winter}) {
        // With one texture per season, dress changes ground layer 0 alone.
        season->textures = {Resources::load<Texture>(season->texturePath)};
        season->trees.clear();
    }
    weather.rainSettings.rain = Scenes::find("Rain");
}

void QdSkyProject::setUpFades() {
    const auto fading = [](const char* path, float alphaByDay) {
        const Handle<SceneObject> object = Scenes::find(path);
        // The tint is read before the first Fades changes it: sunrise and sunset keep it, the day
        // takes the given alpha, and at night it fades to nothing.
        const Color tint = tintOf(object);
        return Fading{object, {tint, tint.withAlpha(alphaByDay), tint, tint.withAlpha(0)}};
    };
    sunTex = fading("QdSkySphere/Sun & Moon/SunLight/Sun", 0.8f);
    sunHorizonTex = fading("QdSkySphere/Sun & Moon/SunLight/Sun/SunHorizon", 0);
}

void QdSkyProject::setUpFog() {
    Fog& fog = Environment::current().fog;
    if (fogSettings.ModeOfTheFog == modeOfTheFog::Linear) {
        fog.mode = FogMode::Linear;
        fog.start = fogSettings.startDistance;
        fog.end = fogSettings.endDistance;
    } else {
        fog.mode = fogSettings.ModeOfTheFog == modeOfTheFog::Exp2 ? FogMode::ExponentialSquared : FogMode::Exponential;
        fog.density = fogSettings.density;
    }
}

void QdSkyProject::setUpCalendar() {
    // Sunrise starts at minute 465, which gives 465 / 60 = 7 hours and 465 % 60 = 45 minutes.
    timeGame.hour = sky::phaseStarts[PhaseOfTheDay] / sky::hourInMinutes;
    timeGame.minutes = sky::phaseStarts[PhaseOfTheDay] % sky::hourInMinutes;
    // enterPhase draws a temperature only once a season has been applied, so the first one is
    // drawn here.
    sky::drawTemperature(SeasonsTime, PhaseOfTheDay);
    timeGame.days = seasons[SeasonsTime].day;
    timeGame.month = seasons[SeasonsTime].month;
    if (const auto splash = splashScreen.splashTextures[SeasonsTime]; splash && splashScreen.splashScreenInGame)
        splash->setEnabled(true);
}

void QdSkyProject::setUpCameras() {
    Camera* main = Camera::main();
    generalSettings.mainCamera = billboardCamera = main;
    if (!main) return Log::warning("Нет главной камеры");
    // The main camera gives up the sky layer, which the backdrop camera alone then draws. It must
    // also keep what is drawn already, or its clearing would wipe out the sky.
    main->background = Background::Keep;
    main->cullingMask &= ~maskOf(generalSettings.skyProjectLayer);

    cameraOfSky = SceneObject::create("CameraOfSky", transform().position());
    cameraOfSky->add<Camera>([&](Camera& camera) {
        camera.settings() = {.fieldOfView = main->fieldOfView,
                             .nearPlane = 0.01f,
                             .farPlane = 2000,
                             .background = Background::Color,
                             .backgroundColor = colors::black,
                             .cullingMask = maskOf(generalSettings.skyProjectLayer),
                             .depth = -10,
                             .drawsShadows = false,
                             .isBackdrop = true};
    });
}

void QdSkyProject::onPhysicsStep() {
    Fades();
    if (splashScreen.splashScreenInGame) start(SplashUpdat());
    Calendar();
    SunTrajectory();
    MoonTrajectory();
    SkyPhases();
    MeshColors();
    timeGame.timeSpeed = std::min(timeGame.timeSpeed, fastestTimeSpeed);
}

void QdSkyProject::onLateFrame() {
    // Only the rotation follows the main camera, so walking brings the dome no nearer.
    if (cameraOfSky && generalSettings.mainCamera)
        cameraOfSky->transform().setRotation(generalSettings.mainCamera->transform().rotation());
}

void QdSkyProject::Fades() {
    if (!currentPhase || !sunTex.object || !sunHorizonTex.object) return;
    const float blendTime = currentPhase == phaseOfTheDay::Sunrise ? 0.5f : 1;
    for (const Fading* fading : {&sunTex, &sunHorizonTex})
        sky::approachTint(fading->object, fading->tints[*currentPhase], blendTime);
}

void QdSkyProject::Calendar() {
    // Any speed but real time counts twice.
    timeGame.seconds += Clock::physicsStep * timeGame.timeSpeed * (timeGame.timeSpeed == 1 ? 1.f : 2.f);
    // The order runs from seconds up to months, so that a carry can pass through in one step:
    // 23:59 on day 30 of month 3 becomes 0:00 on day 0 of month 4.
    carry(timeGame.seconds, minuteInSeconds, timeGame.minutes);
    carry(timeGame.minutes, sky::hourInMinutes, timeGame.hour);
    carry(timeGame.hour, dayInHours, timeGame.days);
    carry(timeGame.days, monthInDays, timeGame.month);
    carry(timeGame.month, yearInMonths, timeGame.year);
}

void QdSkyProject::SunTrajectory() {
    using enum phaseOfTheDay;
    if (!currentPhase || currentPhase == Night || !hasArc()) return;
    frac2 = 0;
    if (!lightSettings.Sun || !lightSettings.dinamicLight) return;
    if (lightSettings.Moon) lightSettings.Moon->setActive(false);
    // At 14:15 that is (855 - 465) / 780 = 0.5. From 20:45 on it is 1 or more, and the sun rests
    // at the sunset marker, as pointOnArc clamps the turn.
    frac = float(curTimeInMinutes - sky::sunRiseTimeIM) / dayTimeInerval;
    lightSettings.Sun->transform().setPosition(pointOnArc(frac));
}

void QdSkyProject::MoonTrajectory() {
    using enum phaseOfTheDay;
    if (currentPhase != Night || !hasArc()) return;
    frac = 0;
    if (!lightSettings.Moon || !lightSettings.moonInGame) return;
    lightSettings.Moon->setActive(true);
    // At midnight 0 - 1290 wraps to 150, and 150 / 615 puts the moon about 0.24 along its arc;
    // without the wrap the fraction would be negative.
    frac2 = wrap(float(curTimeInMinutes - sky::nightTimeIM), sky::dayInMinutes) / nightTimeInerval;
    lightSettings.Moon->transform().setPosition(pointOnArc(frac2));
}

void QdSkyProject::MeshColors() {
    const MeshRenderer* renderer = get<MeshRenderer>();
    if (!renderer || !renderer->mesh()) return;
    Mesh& dome = *renderer->mesh();
    std::vector<Color> painted(dome.uvs.size());
    // Up to a v of 0.1 a vertex has the pure top colour; at 0.6 it is half bottom colour, and at 1
    // still a tenth top colour.
    std::ranges::transform(dome.uvs, painted.begin(),
                           [](Vec2 uv) { return blend(topColor, bottomColor, uv.y - 0.1f); });
    if (painted == dome.colors) return;
    dome.colors = std::move(painted);
    dome.changed();
}

}  // namespace taltrove
