#include "bench/Bench.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "sky/QdActiveRain.h"
#include "sky/QdSkyProject.h"

namespace taltrove::bench {
namespace {

/// "Terrain01", looking a little upwards so that the sky fills much of the picture.
void openLocation(bool hasWeather) {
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
    game().frame();
    Camera::main()->background = Background::Color;
    timeFrames(state, Engine::Draw::Yes);
}
TALTROVE_BENCHMARK(LocationWithoutSky);

void LocationWithSky(benchmark::State& state) {
    openLocation(false);
    timeFrames(state, Engine::Draw::Yes);
}
TALTROVE_BENCHMARK(LocationWithSky);

void LocationWithCloudsAndRain(benchmark::State& state) {
    openLocation(true);
    timeFrames(state, Engine::Draw::Yes);
    QdSkyProject::cloudSettings.cloudsInGame = false;
}
TALTROVE_BENCHMARK(LocationWithCloudsAndRain);

}  // namespace
}  // namespace taltrove::bench
