// The largest files that the readers take, as a stranger could send them.
#include "bench/LargeFiles.h"

#include <fmt/format.h>

#include <iterator>

#include "bench/Bench.h"
#include "bench/Memory.h"
#include "core/QdGlbOptions.h"
#include "engine/host/Files.h"
#include "engine/scene/Scenes.h"
#include "location/LocationKeys.h"
#include "location/QdFile.h"
#include "location/QdFiles.h"
#include "location/QdTerrainIO.h"

namespace taltrove::bench {
namespace {

namespace key = locationKey;

constexpr const char* largestName = "Largest";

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
    const std::string file =
        fmt::format("{}/{}/{}/Terrain01{}{}{}.{}", dataFolder, QdFiles::DirLocations, QdFiles::DirUser,
                    QdTerrainIO::PrefSepar, largestName, QdTerrainIO::PrefSepar, QdFiles::typeFileLocations);
    if (Files::write(file, largestLocation())) return 0;
    fmt::print(stderr, "Could not write {}\n", file);
    return 1;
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

}  // namespace
}  // namespace taltrove::bench
