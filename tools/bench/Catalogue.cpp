// What it costs to use something for the first time. That happens once in a process, so each benchmark runs once, and
// reports its slowest case as its time and label. Run them alone: what other benchmarks have built is free here.

#include "content/objects/Catalogue.h"

#include <chrono>

#include "bench/Bench.h"
#include "content/materials/Materials.h"
#include "core/QdGlbOptions.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

namespace taltrove::bench {
namespace {

using content::Catalogue;

using Use = void (*)(const std::string& name);

double secondsOf(Use use, const std::string& name) {
    const auto start = std::chrono::steady_clock::now();
    use(name);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void timeSlowest(benchmark::State& state, const std::vector<std::string>& names, Use use) {
    for (auto _ : state) {
        double slowest = 0, total = 0;
        for (const std::string& name : names) {
            const double seconds = secondsOf(use, name);
            if (seconds > slowest) state.SetLabel("slowest: " + name);
            slowest = std::max(slowest, seconds);
            total += seconds;
        }
        state.SetIterationTime(slowest);
        state.counters["mean ms"] = 1000 * total / double(names.size());
    }
}

void paint(const MaterialPtr& material) {
    if (material && material->texture) benchmark::DoNotOptimize(material->texture->bitmap().width);
}

/// Building the template and painting its textures.
void firstUseOfAnObject(benchmark::State& state) {
    game();
    timeSlowest(state, Catalogue::objectKeys(), [](const std::string& key) {
        for (const Renderer* renderer :
             Templates::load(Catalogue::pathOf(key))->getAllBelow<Renderer>(Search::IncludeInactive))
            std::ranges::for_each(renderer->materials, paint);
    });
}

/// Of the sounds that the objects have brought with them.
void firstUseOfASound(benchmark::State& state) {
    for (const std::string& key : Catalogue::objectKeys()) Templates::load(Catalogue::pathOf(key));
    timeSlowest(state, Resources::paths<AudioClip>(), [](const std::string& path) {
        benchmark::DoNotOptimize(Resources::load<AudioClip>(path)->synthesize());
    });
}

void firstUseOfAMaterial(benchmark::State& state) {
    game();
    timeSlowest(state, content::materialNames(), [](const std::string& name) { paint(content::material(name)); });
}

void open(const std::string& category) {
    game().click(category);
    drawFrame();
}

/// From the click to the first drawn frame of each category. "seen before ms" is the floor: the same without new icons.
void firstLookAtACategory(benchmark::State& state) {
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::Editor;
    QdGlbOptions::isNewTerrain = true;
    Scenes::load("Terrain01");
    game().wait(1);
    drawFrame();
    game().key(Key::PageUp);
    game().wait(1);
    timeSlowest(state, {"Materials", "Items", "Target", "Weapons", "Ammunition", "Trees", "Grass", "Peoples"}, open);
    open("Grass");
    game().engine.screenshot();
    open("Trees");
    state.counters["seen before ms"] = 1000 * secondsOf(open, "Grass");
}

BENCHMARK(firstLookAtACategory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(firstUseOfAnObject)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
TALTROVE_TIMED_ONCE(firstUseOfASound);
BENCHMARK(firstUseOfAMaterial)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace taltrove::bench
