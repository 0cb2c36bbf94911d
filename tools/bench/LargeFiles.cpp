// The largest files that the readers take, as a stranger could send them.
#include "bench/LargeFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "bench/Bench.h"
#include "core/QdGlbOptions.h"
#include "engine/host/Files.h"
#include "engine/host/Heap.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "location/LocationKeys.h"
#include "location/QdFile.h"
#include "location/QdFiles.h"
#include "location/QdTerrainIO.h"

namespace taltrove::bench {
namespace {

namespace key = locationKey;

constexpr const char* largestName = "Largest";
constexpr const char* piledName = "Piled";

std::string userLocationFile(const std::string& dataFolder, const char* name) {
    return fmt::format("{}/{}/{}/Terrain01{}{}{}.{}", dataFolder, QdFiles::DirLocations, QdFiles::DirUser,
                       QdTerrainIO::PrefSepar, name, QdTerrainIO::PrefSepar, QdFiles::typeFileLocations);
}

int write(const std::string& file, const std::string& text) {
    if (Files::write(file, text)) return 0;
    fmt::print(stderr, "Could not write {}\n", file);
    return 1;
}

}  // namespace

std::string largestLocation() {
    constexpr int count = key::mostItems, chain = 10;
    constexpr const char* partKeys[] = {key::device, key::preset,     key::turret,    key::carousel, key::popUpTarget,
                                        key::use,    key::spawnPoint, key::character, key::slots,    "Unread"};
    const std::string filler(57, 'x');
    std::string text = fmt::format("\n{}=12\n{}=Terrain01\n{}={}\n", key::version, key::terrain, key::itemCount, count);
    auto out = std::back_inserter(text);
    for (int i = 0; i < count; ++i) {
        fmt::format_to(out, "{}{}=QdiMaterial/QdiBlock50x50x25~0~{}~{}~{}~0~22.5~0~1~1~1~{}~-1\n", key::item, i,
                       25.1 + i % 50, 9.5 + i / 1000 * 0.5, 38.3 + i / 50 % 20, i % 5);
        for (const char* part : partKeys) fmt::format_to(out, "{}{}=0~1~2~3~{}\n", part, i, filler);
        // The last of each chain names itself, a cycle that the reader drops.
        fmt::format_to(out, "{}{}=/QdiBlock50x50x25_ID{}\n", key::parent, i, i % chain == chain - 1 ? i : i + 1);
    }
    return text;
}

int writeLargestLocation(const std::string& dataFolder) {
    return write(userLocationFile(dataFolder, largestName), largestLocation());
}

std::string piledLocation(int count, float spacing) {
    count = std::clamp(count, 0, key::mostItems);
    const int side = int(std::ceil(std::cbrt(double(count))));
    std::string text = fmt::format("\n{}=12\n{}=Terrain01\n{}={}\n", key::version, key::terrain, key::itemCount, count);
    auto out = std::back_inserter(text);
    for (int i = 0; i < count; ++i) {
        // The player stands at (50, 10.3, 26) and looks along z; the ground there is at about 9.4 m.
        const float x = 50 + (float(i % side) - float(side) / 2) * spacing;
        const float y = 11 + float(i / side / side) * spacing, z = 36 + float(i / side % side) * spacing;
        fmt::format_to(out, "{}{}=QdiObject/QdiBox02Crate~0~{}~{}~{}~0~0~0~1~1~1~0~-1\n", key::item, i, x, y, z);
    }
    return text;
}

int writePiledLocation(const std::string& dataFolder, int count, float spacing) {
    return write(userLocationFile(dataFolder, piledName), piledLocation(count, spacing));
}

namespace {

/// Opens it in the editor, from the file, as the list of locations does. Run it alone for its peak of memory.
void openLargestLocation(benchmark::State& state) {
    openScene();
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::Editor;
    QdGlbOptions::isNewTerrain = false;
    QdGlbOptions::curSaveFile = std::make_shared<QdFile>("", QdFilesType::Locations, QdFileSubCateogory::User);
    if (!QdGlbOptions::curSaveFile->Save("Terrain01", largestName, largestLocation()))
        return state.SkipWithError("the location was not written");
    for (auto _ : state) {
        state.PauseTiming();
        openScene();
        state.ResumeTiming();
        Scenes::load("Terrain01");
        game().frame();
        game().frame();
    }
    state.counters["objects"] = double(QdTerrainIO::allQdItems.size());
    state.counters["peakMiB"] = peakMemory();
    state.counters["heapMiB"] = heapInUse();  // what the open location holds, with the rest of the game
}
TALTROVE_BENCHMARK(openLargestLocation)->Iterations(2);

/// Opens the pile, with the crates that many centimetres apart, in a game, from the file, and plays its first second
/// without drawing, as `taltrove-drive` does. The time is that of the second, in real seconds; then two frames are
/// drawn. Run it alone for its peak of memory.
void playPiledLocation(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    openScene();
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::OnePlayer;
    QdGlbOptions::isNewTerrain = false;
    QdGlbOptions::curSaveFile = std::make_shared<QdFile>("", QdFilesType::Locations, QdFileSubCateogory::User);
    if (!QdGlbOptions::curSaveFile->Save("Terrain01", piledName,
                                         piledLocation(int(state.range(0)), float(state.range(1)) / 100)))
        return state.SkipWithError("the location was not written");
    double opening = 0, slowest = 0, firstDrawn = 0, drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        openScene();
        auto start = Clock::now();
        Scenes::load("Terrain01");
        game().frame();
        game().frame();
        opening = Seconds{Clock::now() - start}.count();
        state.ResumeTiming();
        for (int i = 0; i < roundToInt(1 / game().secondsPerFrame()); ++i) {
            start = Clock::now();
            game().frame();
            slowest = std::max(slowest, Seconds{Clock::now() - start}.count());
        }
        state.PauseTiming();
        for (double* seconds : {&firstDrawn, &drawn}) {
            start = Clock::now();
            drawFrame();
            *seconds = Seconds{Clock::now() - start}.count();
        }
        state.ResumeTiming();
    }
    state.counters["openingSeconds"] = opening;
    state.counters["slowestFrameSeconds"] = slowest;
    state.counters["firstDrawnSeconds"] = firstDrawn;
    state.counters["drawnFrameSeconds"] = drawn;
    state.counters["awakeBodies"] = Physics::awakeBodyCount();
    state.counters["peakMiB"] = peakMemory();
}
TALTROVE_BENCHMARK(playPiledLocation)
    ->Args({300, 0})
    ->Args({1'000, 0})
    ->Args({100'000, 0})
    ->Args({100'000, 50})
    ->Args({100'000, 120})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace taltrove::bench
