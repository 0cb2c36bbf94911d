/*
 * Times frames of the start menu and of a list of a thousand files, and the opening of that list.
 * The files have to be in place before the menu's scene is loaded, so `addThousandFiles` comes
 * before `openMenu`.
 */
#include <fmt/core.h>

#include "bench/Bench.h"
#include "engine/host/Host.h"
#include "engine/host/Settings.h"
#include "engine/scene/Scenes.h"

namespace taltrove::bench {
namespace {

void openMenu(const char* scene) {
    Scenes::load(scene);
    game().engine.finishLoading();
}

void addThousandFiles() {
    constexpr int ownLocations = 1;
    for (int i = 0; i < 1000; ++i) {
        const Path file = Host::dataFolder() / fmt::format("Locations/User/Terrain01~Place {}~.kvsavlocat", i);
        // Files from an earlier call stay as they are, so only the first call pays for the
        // writing.
        if (!Files::isFile(file) && !Files::write(file, "version=12\n")) throw DriveFailure{"cannot write a file"};
    }
    Settings::setInt("FC_SelectFileIndexLocations", ownLocations);
}

void startMenuFrame(benchmark::State& state) {
    openMenu("StartMenu");
    timeFrames(state, Engine::Draw::Yes);
}
TALTROVE_BENCHMARK(startMenuFrame);

void openThousandFiles(benchmark::State& state) {
    addThousandFiles();
    for (auto _ : state) {
        openMenu("QdFilesSelect");
        // The frames of this wait are part of the measured time.
        game().wait(0.15f);
    }
}
TALTROVE_BENCHMARK(openThousandFiles);

void fileListFrame(benchmark::State& state, Engine::Draw draw) {
    addThousandFiles();
    openMenu("QdFilesSelect");
    game().settle();
    // A fixed place for the pointer, so that drawn and undrawn runs measure the same state.
    game().moveMouse({800, 400});
    timeFrames(state, draw);
}

void fileListFrameDrawn(benchmark::State& state) {
    fileListFrame(state, Engine::Draw::Yes);
}
TALTROVE_BENCHMARK(fileListFrameDrawn);

void fileListFrameUndrawn(benchmark::State& state) {
    fileListFrame(state, Engine::Draw::No);
}
TALTROVE_BENCHMARK(fileListFrameUndrawn);

}  // namespace
}  // namespace taltrove::bench
