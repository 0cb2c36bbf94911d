/*
 * Writes the files that ship with the game into the folder given on the command line: the
 * locations composed from blueprints, two maze presets and the icons. One `Game`, running on a
 * scratch data folder, lends its engine to all the locations, one type after another. A file that
 * can't be written or removed throws, and `main` turns that into a message and exit code 1,
 * leaving what was already written in place.
 */
#include <cstdio>
#include <set>

#include "app/Game.h"
#include "content/GameIcon.h"
#include "content/builtin/Recipes.h"
#include "core/QdGlbOptions.h"
#include "drive/ScratchFolder.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "location/QdFileLabirOptions.h"
#include "location/QdFiles.h"
#include "pack/LocationPacker.h"

namespace taltrove {
namespace {

void write(const Path& file, std::string_view contents) {
    if (!Files::write(file, contents)) throw std::runtime_error(fmt::format("{} could not be written", file.native()));
}

void store(const Path& folder, const QdFile& file, std::string_view contents) {
    write(folder / QdFiles::getDir(file.type) / file.FileName, contents);
}

/// Also removes what an earlier build packed and this one no longer does, such as a level since renamed, which would
/// otherwise be shipped, and counted by the tests of all the levels.
void packLocations(Engine& engine, const Path& folder, QdFilesType type) {
    // Levels are numbered by their place in the list, before it is known whether they have a
    // blueprint. If the second of three has none, the others still get 1 and 3.
    int number = 0;
    std::set<Path> packed;
    for (const auto& packaged : QdFiles::getFileList(type)) {
        // A copy, so that the level number is not written into the list's own entry.
        QdFile file = *packaged;
        if (type == QdFilesType::LocationsLVL) file.GameLevel = ++number;
        if (const auto blueprint = builtin::blueprintOf(file)) {
            store(folder, file, composeFile(engine, *blueprint, file));
            packed.insert(folder / QdFiles::getDir(file.type) / file.FileName);
        }
    }
    // The set compares paths and not the files behind them, so `packed` must spell a path just as
    // the listing does, or a file packed a moment ago would be removed.
    for (const Path& left : Files::list(folder / QdFiles::getDir(type)))
        if (!packed.contains(left) && !Files::remove(left))
            throw std::runtime_error(fmt::format("{} could not be removed", left.native()));
}

void packMazeSetups(const Path& folder) {
    struct Setup {
        int cells;
        float wallWidth;
        int wallHeight;
        int material;
    };
    constexpr Setup setups[] = {{6, 0.5f, 2, 0}, {12, 0.5f, 3, 25}};  // red brick, mossy stone
    for (const Setup& setup : setups) {
        QdFileLabirOptions maze("Labir01");
        // The name is made from the number of cells, so 6 gives "Labirint 6x6".
        maze.name = fmt::format("Labirint {0}x{0}", setup.cells);
        maze.MakeFileName();
        maze.LabirWidht = maze.LabirLeng = setup.cells;
        maze.WallWidht = setup.wallWidth;
        maze.WallHieght = setup.wallHeight;
        maze.iMaterial = setup.material;
        store(folder, maze, maze.toJson());
    }
}

/// In the layout of an icon theme.
void packIcons(const Path& theme) {
    for (const int pixels : {32, 48, 64, 128, 256}) {
        const auto png = content::gameIcon(pixels).encodePng();
        write(theme / fmt::format("{0}x{0}/apps/taltrove.png", pixels), std::string{png.begin(), png.end()});
    }
}

}  // namespace
}  // namespace taltrove

int main(int argc, char** argv) {
    using namespace taltrove;
    // An argument with a leading dash is taken for an option, so "--help" prints the usage and
    // does not become a folder of that name.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs("Usage: taltrove-pack DIR\nWrites the files that ship with the game into DIR.\n", stderr);
        return 2;
    }
    try {
        // Declared before the game, so that the folder is destroyed after it.
        const ScratchFolder dataFolder;
        QdGlbOptions::isInstallingBuiltInFiles = false;  // they are what this writes, into the folder they come from
        Game game({.dataFolder = dataFolder.path, .scene = "Templ01", .file = {}});
        for (const QdFilesType type : {QdFilesType::LocationsLVL, QdFilesType::Locations, QdFilesType::Template})
            packLocations(game.engine, argv[1], type);
        packMazeSetups(argv[1]);
        packIcons(Path{argv[1]} / "icons");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "taltrove-pack: %s\n", failure.what());
        return 1;
    }
}
