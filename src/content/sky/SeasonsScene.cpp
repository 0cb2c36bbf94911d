/*
 * Furnishes the scene "Seasons", a tour through the year under the sky controller's own calendar,
 * and registers the ground texture of each season. SeasonTour advances the calendar in physics
 * steps, jumps to the eve of the next season in the afternoon and writes the caption. SkyGlow
 * follows the phase of the day and the rain, and sets the lights, backdrop, clouds and stars from
 * them. furnishSeasons joins the parts: the terrain has to come before the sky, whose rig looks
 * for one to carry the wind zone, and addCalendarSky gives the tour its controller.
 */
#include <fmt/format.h>

#include "content/kit/Icons.h"
#include "content/kit/Widgets.h"
#include "content/showcase/Showcase.h"
#include "content/sky/Sky.h"
#include "content/sky/SkyRig.h"
#include "content/sky/SkyShapes.h"
#include "content/terrains/Ground.h"
#include "content/terrains/Terrains.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "sky/QdSkyProject.h"
#include "sky/QdWeatherGUI.h"

namespace taltrove::content {
namespace {

using Sky = QdSkyProject;
using sky::Phase;
using sky::Season;

/// Spares the visitor the months between two seasons: each lasts from its first midnight to the next.
class SeasonTour : public Component {
public:
    Handle<QdSkyProject> controller;
    Handle<Text> caption;

private:
    // From here the calendar still runs up to nine hours to midnight, when the next season's own
    // day begins.
    static constexpr int hourOfSkip = 15;

    void onStart() override {
        controller->seasonsGame();
        // With the hour already at the skip, the first physics step can move on at once if the
        // month is that of the current season.
        Sky::timeGame.hour = hourOfSkip;
    }

    void onPhysicsStep() override {
        controller->seasonsGame();
        sky::GameCalendar& now = Sky::timeGame;
        const Season season = Sky::currentSeason.value_or(Sky::SeasonsTime);
        // After a jump the month is already the next season's while the old season still holds, so
        // this test also prevents a second jump before the season has changed.
        if (now.month != Sky::seasons[season].month || now.hour < hourOfSkip) return;
        // Relies on the four seasons being numbered from 0 to 3 in the order of the year; after
        // the last comes the first again.
        const sky::SeasonLook& next = Sky::seasons[Season((int(season) + 1) % 4)];
        // The comparison adds one year when the month goes backwards, as from 12 to 3. It has to
        // come before the month is overwritten.
        now.year += next.month < now.month;
        now.month = next.month;
        now.days = next.day - 1;
    }

    void onFrame() override {
        const sky::GameCalendar& now = Sky::timeGame;
        // Day 5 of month 3 at 15:07 reads "05.03    15:07", followed by the temperature.
        caption->text = fmt::format("{:02}.{:02}    {:02}:{:02}    {}", now.days, now.month, now.hour, now.minutes,
                                    QdWeatherGUI::temperatureText());
    }
};

/// What the controller leaves to the scene: sun and moon shine at the viewer, stars come out, and the sky has a
/// light of its own that is left when rain takes the phases' colours away.
class SkyGlow : public Component {
public:
    SkyRig rig;
    Handle<Light> glow;

private:
    void onPhysicsStep() override {
        // One value for each phase, in the order in which Phase lists them.
        constexpr sky::EachPhase<float> brightness{0.7f, 1, 0.5f, 0};
        const float step = Clock::physicsStep;
        // Each step covers a share of what is left, so a change slows down as it nears its goal:
        // about 63% is done after one second. Without a phase it counts as day.
        daylight = blend(daylight, brightness[rig.controller->phase().value_or(Phase::Day)], step);
        overcast = blend(overcast, SkyRig::rainfall() > 0 ? 1.f : 0.f, step);

        // 0.3 in darkness, 0.5 on a dry day and 0.7 on a rainy one, when this light has to stand
        // in for the others.
        glow->intensity = blend(0.3f, 0.5f + 0.2f * overcast, daylight);
        rig.moonlight->intensity = 0.36f * (1 - daylight) * (1 - overcast);
        Environment& air = Environment::current();
        const Color backdrop = blend(Color::hex(0x070b1a), Color::hex(0x7d8794), daylight);
        // Lays the controller's colour over the backdrop by its own alpha; when that alpha falls
        // to 0 the backdrop alone remains.
        air.zenith = blend(backdrop, Sky::bottomColor.withAlpha(1), Sky::bottomColor.a);
        setLook(*rig.dome, "_Backdrop", backdrop);
        setLook(*rig.moonFace, Sky::tintProperty, colors::white.withAlpha(1 - 0.8f * overcast));
        rig.clouds->material()->properties.set("_Cover", 0.7f * overcast);
        // Stars begin to show once daylight falls below 0.5: at 0.25 in dry weather their alpha is
        // 0.5.
        for (const auto& stars : rig.stars) stars->material()->color.a = progress(0.5f, 0, daylight) * (1 - overcast);
    }

    void onLateFrame() override {
        // The sky camera sits at the origin, so turning both towards it keeps their pictures
        // facing the viewer and their light coming from where they stand.
        for (const auto& luminary : {rig.sunLight, rig.moon}) luminary->transform().lookAt(Vec3{0});
    }

    float daylight = 1, overcast = 0;
};

void addCalendarSky(SeasonTour& tour) {
    // addLocationSky sets the two stop flags to true and they are static, so this scene has to
    // switch fog and clouds on again.
    Sky::cloudSettings.cloudsInGame = Sky::fogSettings.dinamicFog = true;
    Sky::stopFog = Sky::stopClouds = false;
    Sky::fogSettings.startDistance = 20;
    Sky::fogSettings.endDistance = 1100;
    Environment::current().fog.isOn = true;

    const SkyRig rig = SkyRig::build();
    rig.controller->PhaseOfTheDay = Phase::Day;
    tour.controller = rig.controller;
    // Both markers lie ahead, so that the whole of the arcs is in view.
    SceneObject::create("SunRise", Vec3{-0.62f, 0.1f, 0.78f} * skyRadius);
    SceneObject::create("SunSet", Vec3{0.62f, 0.1f, 0.78f} * skyRadius);
    // The rig leaves "SunLight" without a light. Here it gets one, and the disc as its child, so
    // both move and vanish together.
    SkyRig::addSunLight(*rig.sunLight).intensity = 0.5f;
    SceneObject& disc = rig.sunLight->addChild("Sun");
    SkyRig::addLuminary(disc, skyShapes::sunDisc(), 16, {1.5f, 1.3f, 0.9f});
    SkyRig::addLuminary(disc.addChild("SunHorizon"), skyShapes::glow(), 60, Color::hex(0xff8a3c, 0.8f));

    SceneObject& glow = SceneObject::create("SkyGlow", Vec3{0}, {55, 15, 0});
    SkyGlow& skyGlow = glow.add<SkyGlow>();
    skyGlow.rig = rig;
    skyGlow.glow = SkyRig::addSunLight(glow);
    skyGlow.glow->color = Color::hex(0xc4d6ff);
    skyGlow.glow->castsShadows = false;
}

void addSplashes(Widget& screen) {
    // The controller dims a splash to 0.4, which these colours make up for.
    constexpr sky::EachSeason<std::pair<const char*, std::uint32_t>> looks{
        std::pair{"local_florist", 0xffb7d5}, {"wb_sunny", 0xffd24a}, {"eco", 0xff8a3c}, {"ac_unit", 0xdff1ff}};
    Sky::splashScreen.splashScreenInGame = true;
    for (const Season season : {Season::Spring, Season::Summer, Season::Auttumn, Season::Winter}) {
        const auto& [symbol, color] = looks[season];
        // The factor 2.5 undoes the dimming, as 0.4 * 2.5 = 1. The image starts clear and
        // disabled, so nothing shows until the controller uses it.
        Image& splash = kit::image(screen, symbol, kit::icon(symbol, Color::hex(color).shaded(2.5f)), {300, 300});
        splash.tint = colors::clear;
        splash.setEnabled(false);
        Sky::splashScreen.splashTextures[season] = splash;
    }
}

void furnishSeasons() {
    SceneObject& director = SceneObject::create("Tour");
    // The tour's controller stays empty until addCalendarSky fills it in below, which has to
    // happen before the tour's onStart uses it.
    SeasonTour& tour = director.add<SeasonTour>();
    tour.caption = addShowcaseCaption();
    addShowcaseCamera(startingPoint(addTerrain("Terrain01")) + Vec3{0, 1.7f, -12}, {-14, 0, 0}, 72);
    addSplashes(kit::canvas(director));
    addCalendarSky(tour);
}

}  // namespace

void defineSky() {
    const auto defineGround = [](Season season, GroundLayer (*layer)()) {
        // The maker captures the function pointer by value, so it stays valid after defineGround
        // has returned.
        Resources::define<Texture>(Sky::seasons[season].texturePath, [layer] { return layer().texture; });
    };
    defineGround(Season::Spring, ground::grass);
    defineGround(Season::Summer, ground::dryGrass);
    defineGround(Season::Auttumn, ground::autumnGrass);
    defineGround(Season::Winter, ground::snow);
    Scenes::define("Seasons", furnishSeasons);
}

}  // namespace taltrove::content
