// The side of QdFiles that knows and installs the files that ship with the game.

#include <atomic>
#include <span>

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/host/Parallel.h"
#include "location/QdFiles.h"

namespace taltrove {
namespace {

// Each is "<terrain>~<name>". The "х" between the digits of two level names is Cyrillic.
constexpr const char* levels[] = {
    "Terrain01~Start",
    "Terrain01~Two_items",
    "Terrain01~Targets_3_big",
    "Terrain01~One door",
    "Terrain01~Ball in vase",
    "Terrain01~In one of three",
    "Terrain01~one hidden target",
    "Terrain01~Three_windows",
    "Terrain02~Seven_bottles",
    "Terrain01~Tow_balls_behind_glass",
    "Terrain_m3~Six_targets_in_the_hangar",
    "Terrain03~maze_8х8",
    "Terrain01~One_Ball",
    "Terrain01~Vase_with_balls_over_the_lake",
    "Terrain02~Three_cardinal_points",
    "Terrain01~Find_a_chest",
    "Terrain01~Don-t break the lamp",
    "Terrain02~Test_KSVK",
    "Terrain01~Six_items",
    "Terrain01~For machine gun",
    "Terrain01~Three paper targets and two bottles",
    "Terrain02~Two_houses",
    "Terrain01~Target turret 1",
    "Terrain01~Target turret 2",
    "Terrain02~Target turret 3",
    "Terrain01~pop_up_2",
    "Terrain01~pop_up_5",
    "Terrain03~pop_up_4",
    "Terrain01~Target turret rubber 1",
    "Terrain01~Target turret rubber 2",
    "Terrain02~Target turret rubber 3",
    "Terrain04~Three_balls_on_a_column",
    "Terrain04~Three_balls_on_a_column_2",
    "Terrain04~Three_rubber_balls",
    "Terrain04~Carousel_4_bottle",
    "Terrain04~Carousel_3х4",
    "Terrain04~Carousel_in_sky",
};
constexpr const char* locations[] = {
    "Terrain01~Rifle range",           "Terrain02~Ten_balls",          "Terrain02~maze_16x16",
    "Terrain04~carousel_crankshaft_2", "Terrain04~Stairway_to_Heaven", "Terrain01~Carousel_with_rubber_balls",
    "Terrain04~Bottles_in_the_dark",
};
constexpr const char* templates[] = {
    "Templ01~Hungar01_objects",
    "Templ01~Hungar01_empty",
    "Templ01~Hungar01_openSpace",
    "Templ01~Hungar01_onlyWall",
    "Templ01~House_11x7x1_5",
    "Templ01~House_22x15x2",
    "Templ01~streetlight_1",
    "Templ01~streetlight_2",
    "Templ01~Downlight_1",
    "Templ01~Targets_Group_1",
    "Templ01~Targets_Group_3",
    "Templ01~target_stand",
    "Templ01~Target stand with door",
    "Templ01~Watchtower",
    "Templ01~closed target stand",
    "Templ01~Target stand with window",
    "Templ01~closed target stand with two lamps",
    "Templ01~Column_with_three_balls",
    "Templ01~Column_with_three_balls_rubber",
    "Templ01~Carousel_3x4",
    "Templ01~Carousel_4",
    "Templ01~streetlight_1_2",
    "Templ01~carousel_crankshaft",
};
constexpr const char* mazeSetups[] = {
    "Labir01~Labirint 6x6",
    "Labir01~Labirint 12x12",
};
// Whole file names, unlike the lists above, because they are added without the "~." and the
// extension that addAll appends.
constexpr const char* helpFiles[] = {"kv-help-ru.pdf", "kv-help-en.pdf", "kv-help-es.pdf"};

// An installed copy with a lower version is overwritten at the next InitDir, so a changed level,
// location or template reaches existing installations only when this number is raised.
constexpr int locationVersion = 12;
constexpr int unversioned = -1;  // never newer than an installed copy
constexpr int helpVersion = 1;

// Turns "Terrain01~Start" into "Terrain01~Start~." followed by the extension of the type, and
// gives the whole list one version.
void addAll(QdFiles::List& list, QdFilesType type, std::span<const char* const> names, int version) {
    for (const std::string name : names)
        QdFiles::addInFileList(list, type, name + "~." + QdFiles::getTypeFile(type), version);
}

bool makeSubFolders(QdFilesType type) {
    using enum QdFileSubCateogory;
    bool areMade = true;
    // MakeDir stands before the &&, so it is called for each folder even after one has failed. The
    // other way round, the first failure would keep the remaining folders from being made.
    for (QdFileSubCateogory category : {Dft, Familiar, Friend, User})
        areMade = QdFiles::MakeDir(QdFiles::getPath(type, category)) && areMade;
    return areMade;
}

}  // namespace

// Fills the lists once. The flag guards against a second call, which would append every name
// again, as addInFileList does not look for duplicates.
void QdFiles::initMetadate() {
    if (isMetadataInit) return;
    isMetadataInit = true;
    addAll(LvlFilesName, QdFilesType::LocationsLVL, levels, locationVersion);
    addAll(LocationFilesName, QdFilesType::Locations, locations, locationVersion);
    addAll(TemplateFilesName, QdFilesType::Template, templates, locationVersion);
    addAll(LabirintFilesName, QdFilesType::LibirintPreset, mazeSetups, unversioned);
    for (const char* fileName : helpFiles) addInFileList(HelpFilesName, QdFilesType::help, fileName, helpVersion);
}

// A type that ships no files gets a shared empty list, which is static so that the returned
// reference stays valid. Nothing is filled in here, so initMetadate has to run before InitDir asks
// for a list.
const QdFiles::List& QdFiles::getFileList(QdFilesType pType) {
    static const List none;
    switch (pType) {
        case QdFilesType::LocationsLVL: return LvlFilesName;
        case QdFilesType::Locations: return LocationFilesName;
        case QdFilesType::Template: return TemplateFilesName;
        case QdFilesType::LibirintPreset: return LabirintFilesName;
        case QdFilesType::help: return HelpFilesName;
        default: return none;
    }
}

void QdFiles::addInFileList(List& curList, QdFilesType pType, const std::string& fileName, int version) {
    curList.emplace_back(std::make_shared<QdFile>(fileName, pType))->version = version;
}

// Merges the result of another type into this one: the whole is complete only if both are, the
// names are joined, and the reason that came first is kept.
void QdFiles::Installation::add(Installation other) {
    isComplete = isComplete && other.isComplete;
    if (because == Files::Failure::none) because = other.because;
    notInstalled.insert(notInstalled.end(), std::make_move_iterator(other.notInstalled.begin()),
                        std::make_move_iterator(other.notInstalled.end()));
}

// Installs in three steps: list what is missing or outdated, copy that in parallel, then gather
// the failures on the calling thread. Only the default subfolder receives shipped files, so for
// the others there is nothing to do.
QdFiles::Installation QdFiles::InitDir() const {
    if (SubType != QdFileSubCateogory::Dft) return {};
    const bool isHelp = type == QdFilesType::help;
    // Help files lie directly in the folder of their type and need no subfolders. The flag is
    // atomic because several copies may clear it at once; it only ever goes from true to false, so
    // their order does not matter.
    std::atomic<bool> isComplete = isHelp || makeSubFolders(type);
    const Path folder = isHelp ? getPath(type) : getPath(type, SubType);

    std::vector<std::pair<Path, Path>> copies;
    for (const auto& packaged : getFileList(type)) {
        const Path target = folder / packaged->FileName;
        // The check for the file comes first, so a version is read only from a copy that exists.
        if (!Files::isFile(target) || isNeadUpdate(*packaged, target))
            copies.emplace_back(Host::packagedFolder() / getDir(type) / packaged->FileName, target);
    }
    // Each copy waits for the disk, and the first start has dozens.
    std::vector<Files::Failure> failures(copies.size(), Files::Failure::none);
    // Chars and not bools, because std::vector<bool> packs its elements into shared bytes, and
    // parallel writes to neighbours would then be a data race.
    std::vector<char> hasFailed(copies.size(), false);
    // Each call writes only the elements of its own index, so the vectors need no lock. They are
    // sized beforehand and must not grow while the copies run.
    inParallel(int(copies.size()), [&](int i) {
        const auto& [source, target] = copies[i];
        const FileStatus copied = Files::copy(source, target);
        if (copied) return;
        Log::warning("Error copy file from: {} to {}", source.string(), target.string());
        failures[std::size_t(i)] = copied.failure;
        hasFailed[std::size_t(i)] = true;
        isComplete = false;
    });
    // This can be incomplete without naming a file, when a subfolder could not be made but no copy
    // failed.
    Installation installed{.isComplete = isComplete};
    // Goes through the copies in list order, so the reason reported is that of the first failed
    // file in the list and not of whichever thread failed first.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (!hasFailed[i]) continue;
        installed.notInstalled.push_back(copies[i].second.native());
        if (installed.because == Files::Failure::none) installed.because = failures[i];
    }
    return installed;
}

// Compares the version read from the installed file with the shipped one. Shipped version 12
// replaces an installed 11, but leaves a 12 or a 13 alone.
bool QdFiles::isNeadUpdate(const QdFile& newFile, const std::string& oldFileName) const {
    QdFile installed(oldFileName, type);
    installed.loadInfo();
    return installed.version < newFile.version;
}

}  // namespace taltrove
