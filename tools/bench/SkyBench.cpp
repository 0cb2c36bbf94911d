/*
 * Times the same view of one location without sky, with sky, and with clouds and rain, so that the
 * differences show what each costs. `openLocation` sets the global options before it loads the
 * scene, and turns the rain on or off after.
 */
#include "bench/FrameLog.h"
#include "core/QdGlbOptions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "sky/QdActiveRain.h"
#include "sky/QdSkyProject.h"

namespace taltrove::bench {
namespace {

/// "Terrain01", looking a little upwards so that the sky fills much of the picture.
void openLocation(bool hasWeather) {
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::None;  // a new location, whatever ran before
    QdSkyProject::cloudSettings.cloudsInGame = hasWeather;
    Scenes::load("Terrain01");
    game().wait(1);
    game().look({0, -60});
    QdActiveRain::me1->rainCheck = hasWeather;
    game().wait(3);
}

void LocationWithoutSky(benchmark::State& state) {
    openLocation(false);
    Scenes::find("CameraOfSky")->destroy();
    // Lets the removal take effect before frames are timed.
    game().frame();
    // With the sky's camera gone, the main one has to fill the background itself.
    Camera::main()->background = Background::Color;
    timeMedianFrame(state);
}
TALTROVE_TIMED_ONCE(LocationWithoutSky);

void LocationWithSky(benchmark::State& state) {
    openLocation(false);
    timeMedianFrame(state);
}
TALTROVE_TIMED_ONCE(LocationWithSky);

void LocationWithCloudsAndRain(benchmark::State& state) {
    openLocation(true);
    timeMedianFrame(state);
    // The setting is global and would otherwise last into later benchmarks.
    QdSkyProject::cloudSettings.cloudsInGame = false;
}
TALTROVE_TIMED_ONCE(LocationWithCloudsAndRain);

}  // namespace
}  // namespace taltrove::bench
