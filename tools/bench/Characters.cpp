/*
 * Times the same character scene twice, simulated only and drawn, so that the difference is the
 * cost of drawing.
 */
#include "bench/Bench.h"
#include "engine/scene/Scenes.h"

namespace taltrove::bench {
namespace {

/// Twenty characters, animated and standing on their floor.
void timeCharacters(benchmark::State& state, Engine::Draw draw) {
    Scenes::load("CharacterTest");
    // A second of play passes first, outside the timed frames.
    game().wait(1);
    timeFrames(state, draw);
}

void twentyCharactersSimulated(benchmark::State& state) {
    timeCharacters(state, Engine::Draw::No);
}
TALTROVE_BENCHMARK(twentyCharactersSimulated);

void twentyCharactersDrawn(benchmark::State& state) {
    timeCharacters(state, Engine::Draw::Yes);
}
TALTROVE_BENCHMARK(twentyCharactersDrawn);

}  // namespace
}  // namespace taltrove::bench
