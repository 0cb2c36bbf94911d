/*
 * Turns the minute of the day into a phase and lets dome, fog, sunlight, ambient light and clouds
 * drift towards that phase's colours. Entering a phase draws two dice and, once a season is
 * applied, a temperature; from these, rain decides in each step whether it is dry, light or heavy.
 * Rain takes the colours over through the stop flags: cloudOver sets them and clearUp lifts them.
 * As approachColors runs before rain, a change of the flags takes effect in the next step.
 */
#include "engine/math/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Clock.h"
#include "sky/QdActiveRain.h"
#include "sky/QdSkyProject.h"
#include "sky/SkyDay.h"

namespace taltrove {
namespace {

constexpr float lightRainDrops = 800, heavyRainDrops = 2000;  // a second

/// Covers the same share of the remaining way in every physics step: about two thirds within `blendTime`.
template <class Value>
void approach(Value& value, const Value& target, float blendTime) {
    value = blend(value, target, Clock::physicsStep / blendTime);
}

void approachAmbient(const Color& target, float blendTime) {
    Ambient& ambient = Environment::current().ambient;
    Color color = ambient.sky;
    // The default tables give ambient colours an alpha of 0, so it is forced to 1 here.
    approach(color, target.withAlpha(1), blendTime);
    ambient.setFrom(color);
}

}  // namespace

sky::Phase sky::phaseAt(int minuteOfDay) {
    using enum Phase;
    // Each phase includes its own first minute but not that of the next: 464 is Night, 465
    // Sunrise, 510 Day, 1245 Sunset and 1290 Night again.
    if (minuteOfDay < sunRiseTimeIM || minuteOfDay >= nightTimeIM) return Night;
    return minuteOfDay < dayTimeIM ? Sunrise : minuteOfDay < sunSetTimeIM ? Day : Sunset;
}

void sky::drawTemperature(Season season, Phase phase) {
    const auto [minimum, maximum] = QdSkyProject::temperature.ranges[season][phase];
    QdSkyProject::temperature.actualtemperature = Random::shared().range(minimum, maximum);
}

void sky::approachTint(const Handle<SceneObject>& object, const Color& target, float blendTime) {
    Renderer* renderer = object ? object->get<Renderer>() : nullptr;
    Material* material = renderer ? renderer->ownMaterial() : nullptr;
    if (!material) return;
    Color tint = material->properties.get<Color>(QdSkyProject::tintProperty);
    approach(tint, target, blendTime);
    material->properties.set(QdSkyProject::tintProperty, tint);
}

void QdSkyProject::SkyPhases() {
    constexpr sky::EachPhase<const char*> phaseNames{"Утро", "День", "Вечер", "Ночь"};

    if (cloudSettings.clouds) cloudSettings.clouds->setActive(cloudSettings.cloudsInGame);
    curTimeInMinutes = timeGame.hour * sky::hourInMinutes + timeGame.minutes;
    const phaseOfTheDay now = sky::phaseAt(curTimeInMinutes);
    currentPhase = now;
    dayPhaseName = phaseNames[now];

    approachColors(now);
    // enteredPhase is empty at first, which differs from any phase, and static, so a new scene in
    // the same phase keeps the dice.
    if (enteredPhase != now) enterPhase(now);
    rain(now);
}

void QdSkyProject::approachColors(phaseOfTheDay now) {
    if (!stopColors) {
        approach(topColor, colorsDay.top[now], colorsDay.blendTimeColor);
        approach(bottomColor, colorsDay.bottom[now], colorsDay.blendTimeColor);
    }
    if (fogSettings.dinamicFog && !stopFog) {
        approach(fogColor, fogSettings.colorsFog[now], fogSettings.blendFog);
        Environment::current().fog.color = fogColor.withAlpha(1);
    }
    if (Light* sun = lightSettings.Sun && lightSettings.dinamicLight ? lightSettings.Sun->get<Light>() : nullptr) {
        if (!stopSunColor) approach(sun->color, lightSettings.lightColors[now], lightSettings.blendTimeColorLight);
        if (!stopSunIntensity)
            approach(sun->intensity, lightSettings.intensities[now], lightSettings.blendTimeIntensity);
    }
    if (lightSettings.dinamicAmbientLight && !stopAmbient)
        approachAmbient(lightSettings.lightAmbientColors[now], lightSettings.blendTimeAmbientColor);
    if (cloudSettings.cloudsInGame && !stopClouds)
        sky::approachTint(cloudSettings.clouds, cloudSettings.cloudsColors[now], cloudSettings.blendTimeClouds);
}

void QdSkyProject::enterPhase(phaseOfTheDay now) {
    enteredPhase = now;
    weather.rainSettings.randomNumber = Random::shared().integer(0, 100);
    weather.rainSettings.randomType = Random::shared().integer(0, 100);
    if (QdActiveRain::me1 && QdActiveRain::me1->isRunning()) QdActiveRain::me1->loadDice();
    if (currentSeason) sky::drawTemperature(*currentSeason, now);
}

void QdSkyProject::rain(phaseOfTheDay now) {
    const sky::Rain& settings = weather.rainSettings;
    ParticleEmitter* drops = settings.rain ? settings.rain->get<ParticleEmitter>() : nullptr;
    if (!weather.weatherInGame || !settings.rainInGame || !drops || !currentSeason || settings.randomNumber < 0) return;
    const sky::SeasonRain& season = settings[*currentSeason];

    // Spring's default percentage of 3 lets it rain on a die of 0 to 3, or in about 4 of 100
    // phases.
    if (settings.randomNumber > season.rainPercentage) return clearUp(*drops);

    const float warmth = temperature.actualtemperature;
    // In winter the sun goes and the phases' colours stop even if the temperature suits neither
    // kind of rain.
    if (currentSeason == seasonsTime::Winter) cloudOver();
    // The flags keep the last kind, so light rain goes on when the temperature leaves its range,
    // until heavy rain is chosen below. With no kind kept, a die of 40 against 50 asks for heavy
    // rain, which by default needs 5 to below 25 degrees; at 26 nothing falls.
    if (rainlight || (settings.randomType > season.rainTypePercentage && season.lightRain.suits(warmth))) {
        rainlight = true;
        rainheavy = false;
        pour(*drops, lightRainDrops, season.lightRain.colorsRain[now], settings.blendTimelightRain);
    }
    if (rainheavy || (settings.randomType < season.rainTypePercentage && season.heavyRain.suits(warmth))) {
        rainlight = false;
        rainheavy = true;
        pour(*drops, heavyRainDrops, season.heavyRain.colorsRain[now], settings.blendTimeheavyRain);
    }
}

void QdSkyProject::cloudOver() {
    stopPhaseColors(true);
    // Remembered so that clearUp, which runs in each dry step, brings the sun back once and then
    // leaves it alone.
    isSunHiddenByRain = true;
    if (lightSettings.Sun) lightSettings.Sun->setActive(false);
}

void QdSkyProject::pour(ParticleEmitter& drops, float rate, const sky::RainColors& target, float blendTime) {
    cloudOver();
    drops.rate = blend(0.f, rate, Clock::now());  // all of it from the game's first second on
    // The stop flags hold the phases back meanwhile, or both would pull at the same colours.
    approach(topColor, target.topColor, blendTime);
    approach(bottomColor, target.bottomColor, blendTime);
    approachAmbient(target.ambientColor, blendTime);
}

void QdSkyProject::clearUp(ParticleEmitter& drops) {
    // The share is clamped to 1, so after the game's first second the rate drops to 0 at once.
    drops.rate = blend(drops.rate, 0.f, Clock::now());
    stopPhaseColors(false);
    if (std::exchange(isSunHiddenByRain, false) && lightSettings.Sun)
        lightSettings.Sun->setActive(lightSettings.dinamicLight);
}

}  // namespace taltrove
