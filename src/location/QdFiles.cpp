/*
 * Ties a file type and sub-category to a folder and an extension through one table, and lists,
 * copies and deletes the game files that stand there. Loading empties the list, keeps the files
 * whose extension leads back to the list's type, has them read their info as they are added, and
 * sorts at the end; the lookups then work on that order by index. Filing a received file checks
 * terrain, name and size first and leaves it to the write to find out whether a name is free.
 * Deleting a location or level goes on to its saves, found through its type, sub-category and
 * name.
 */
#include "location/QdFiles.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/QdLocale.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "location/QdTerrainIO.h"

namespace taltrove {
namespace {

// One row of the table. `None` and `help` have no row, so `kindOf` gives null for them and its
// callers must allow for that. The extension is held without its dot.
struct FileKind {
    QdFilesType type;
    const char* folder;
    const char* extension;
    IDsInfo shareText, shareSubject;
};

using enum IDsInfo;
constexpr FileKind fileKinds[] = {
    {QdFilesType::Locations, QdFiles::DirLocations, QdFiles::typeFileLocations, INF_TERR_LOCATION,
     INF_SUBJECT_LOCATION},
    {QdFilesType::LocationsLVL, QdFiles::DirLocationsLVL, QdFiles::typeFileLvl, INF_TERR_LOCATIONLVL,
     INF_SUBJECT_LOCATIONLVL},
    {QdFilesType::Template, QdFiles::DirTemplate, QdFiles::typeFileTemplate, INF_TERR_TEMPLATE, INF_SUBJECT_TEMPLATE},
    {QdFilesType::SaveGame, QdFiles::DirSaveGame, QdFiles::typeFileSaveGame, INF_TERR_SAVEGAME, INF_SUBJECT_SAVEGAME},
    {QdFilesType::LibirintPreset, QdFiles::DirSaveLabir, QdFiles::typeFileLabir, INF_TERR_LABIR, INF_SUBJECT_LABIR},
};

// Runs at compile time for the length check in `copy`. The present rows give 10, from
// "kvsavlocat", "kvsavtempl" and "kvsavlabir".
constexpr std::size_t longestExtension() {
    std::size_t longest = 0;
    for (const FileKind& kind : fileKinds) longest = std::max(longest, std::string_view(kind.extension).size());
    return longest;
}

// The template and maze terrains are measured on their own, so they count whether or not
// `TerrainList` holds them.
constexpr std::size_t longestTerrainName() {
    std::size_t longest = std::string_view(QdTerrainIO::templateTerrain).size();
    for (const char* terrain : QdTerrainIO::TerrainList) longest = std::max(longest, std::string_view(terrain).size());
    return std::max(longest, std::string_view(QdTerrainIO::mazeTerrain).size());
}

// Decimal digits of a number that is not negative: 48 gives 1 + digitsOf(4) = 2.
constexpr std::size_t digitsOf(int number) {
    return number < 10 ? 1 : 1 + digitsOf(number / 10);
}

// The result points into the static table, so it stays valid and nobody has to release it.
const FileKind* kindOf(QdFilesType type) {
    const auto found = std::ranges::find(fileKinds, type, &FileKind::type);
    return found == std::end(fileKinds) ? nullptr : found;
}

// For a location "Hill" of the player's own this is "Save/Locations/User/Hill" under the data
// folder.
std::string savesFolderOf(const QdFile& location) {
    return QdFiles::getPath(QdFilesType::SaveGame, location.type, location.SubType, location.name);
}

/// Whether the file is named exactly as the game names a save of that terrain.
bool isSaveOn(const Path& file, const std::string& terrain) {
    QdFile save(file, QdFilesType::SaveGame);
    // Copied before `MakeFileName` composes the name anew from the parsed parts. Comparing the two
    // leaves out a file whose name can be parsed but would not be written that way by the game.
    const std::string given = save.FileName;
    save.MakeFileName();
    return save.Terrain == terrain && QdFile::isValidName(save.name) && save.FileName == given;
}

/// Locations of one name share a folder, whatever their terrain, so it goes only with the last save in it.
/// Whatever else stands there stays, and nothing is removed by way of a link: a link may lead anywhere.
void deleteSavesOf(const QdFile& location) {
    const std::string folder = savesFolderOf(location);
    // A refused name has no folder, and without this return the listing and removal below would
    // work on an empty path.
    if (folder.empty()) return;
    const Path root = Host::dataFolder();
    for (const Path& save : Files::list(folder))
        if (isSaveOn(save, location.Terrain) && !Files::removeInside(root, save))
            Log::warning("Kept {}: it lies behind a link or could not be removed", save.native());
    Files::removeInside(root, folder);  // fails while anything is left in it
}

// Walks the list from `startIndex`; a negative start counts as 0 and one past the end gives null.
// The index is written into the shared file object, so a later search that finds the same file
// overwrites it. To go on to the next match, pass `retIndex` + 1.
template <class Matches>
std::shared_ptr<QdFile> findFrom(const QdFiles::List& files, int startIndex, Matches matches) {
    for (int i = std::max(startIndex, 0); i < std::ssize(files); ++i) {
        if (!matches(*files[i])) continue;
        files[i]->retIndex = i;
        return files[i];
    }
    return nullptr;
}

}  // namespace

QdFiles::QdFiles(QdFilesType Type, QdFileSubCateogory pSubType) : type(Type), SubType(pSubType) {}

void QdFiles::load() {
    load(getPath(type, SubType));
}

// `ParentFile` is left as it is, because `load` for a location sets it before coming here.
void QdFiles::load(const std::string& pCurPath) {
    Clear();
    if (!Files::isFolder(pCurPath)) {
        // Only the folder of the type is made, without the sub-category: for the player's own
        // locations that is "Locations", not "Locations/User". The list stays empty.
        MakeDir(getPath(type));
        return;
    }
    // The extension alone decides whether a file is listed, so files of other types may stand in
    // the same folder.
    for (const Path& file : Files::list(pCurPath))
        if (getTypeFile(file.filename().native()) == type) Add(file);
    sort();
}

void QdFiles::load(const std::shared_ptr<QdFile>& pParentFile) {
    Clear();
    ParentFile = pParentFile;
    if (!ParentFile) return;
    // The parent and the sub-category must be set before loading, since `Add` copies both into the
    // files it makes.
    SubType = ParentFile->SubType;
    load(savesFolderOf(*ParentFile));
    // Saves made on another terrain under the same location name share the folder and are dropped
    // here. Erasing keeps the order that the sorting gave.
    std::erase_if(FileList, [this](const auto& save) { return save->Terrain != ParentFile->Terrain; });
}

void QdFiles::Add(const std::filesystem::path& fullFileName) {
    auto file = std::make_shared<QdFile>(fullFileName, type);
    file->SubType = SubType;
    file->ParentFile = ParentFile;
    file->setNotDel();
    // Only built-in files get a localized name, looked up by file name; others keep their own.
    if (SubType == QdFileSubCateogory::Dft) file->nameLocale = QdLocale::getFilesLocaleName(file->FileName);
    Add(std::move(file));
}

// Takes an entry of a list instead of a path. `Parse` has to come before `MakeFileName`, which
// composes the file name from the parsed parts.
void QdFiles::Add(const std::string& ListFileName) {
    auto file = std::make_shared<QdFile>("", type, SubType);
    file->Parse(ListFileName);
    file->setNotDel();
    file->MakeFileName();
    Add(std::move(file));
}

// The other two overloads end here. A null is turned away because the sorting, counting and
// searching use the entries without a check. The file goes to the end, so whoever adds by hand
// calls `sort` afterwards.
void QdFiles::Add(std::shared_ptr<QdFile> file) {
    if (!file) return;
    file->loadInfo();
    FileList.push_back(std::move(file));
}

// Stable, so files that compare as equal keep the order in which they were added.
void QdFiles::sort() {
    std::ranges::stable_sort(FileList, [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
}

std::shared_ptr<QdFile> QdFiles::getQdFile(int Index) const {
    return Index >= 0 && Index < Count() ? FileList[Index] : nullptr;
}

std::string QdFiles::getTitle(int indexNum) const {
    const auto file = getQdFile(indexNum);
    return file ? file->getListName() : "";
}

bool QdFiles::getNoDel(int indexNum) const {
    const auto file = getQdFile(indexNum);
    return file && file->isNotDel;
}

int QdFiles::getCount(std::string_view terrainName) const {
    return int(std::ranges::count(FileList, terrainName, &QdFile::Terrain));
}

int QdFiles::getCount(std::string_view terrainName, std::string_view baseName) const {
    return int(std::ranges::count_if(
        FileList, [&](const auto& file) { return file->Terrain == terrainName && file->baseName == baseName; }));
}

std::shared_ptr<QdFile> QdFiles::getForTerrain(std::string_view sTerrain, int startIndex) const {
    return findFrom(FileList, startIndex, [&](const QdFile& file) { return file.Terrain == sTerrain; });
}

std::shared_ptr<QdFile> QdFiles::getForTerrain(std::string_view sTerrain, std::string_view baseName,
                                               int startIndex) const {
    return findFrom(FileList, startIndex,
                    [&](const QdFile& file) { return file.Terrain == sTerrain && file.baseName == baseName; });
}

// Takes the first higher level in list order, not the smallest one: after level 2, a list of 1, 4,
// 3 gives 4. The list should therefore be in level order.
std::shared_ptr<QdFile> QdFiles::getNextLvl(int curLevel) const {
    return findFrom(FileList, 0, [&](const QdFile& file) { return file.GameLevel > curLevel; });
}

std::string QdFiles::getDir(QdFilesType pType) {
    // Help files have a folder but no row in the table, hence the separate case.
    if (pType == QdFilesType::help) return DirHelp;
    return kindOf(pType) ? kindOf(pType)->folder : "";
}

std::string QdFiles::getSubDir(QdFileSubCateogory pSubType) {
    switch (pSubType) {
        case QdFileSubCateogory::Dft: return DirDft;
        case QdFileSubCateogory::User: return DirUser;
        case QdFileSubCateogory::Friend: return DirFriend;
        case QdFileSubCateogory::Familiar: return DirFamiliar;
    }
    return "";
}

std::string QdFiles::getTypeFile(QdFilesType pType) {
    return kindOf(pType) ? kindOf(pType)->extension : "";
}

// Only what follows the last dot counts, and case matters: "a.b.kvsavlvl" is a level, "a.KVSAVLVL"
// is `None`. The table holds plain C strings, but comparing them with a string_view compares their
// characters.
QdFilesType QdFiles::getTypeFile(std::string_view fileName) {
    const std::size_t point = fileName.rfind('.');
    if (point == fileName.npos) return QdFilesType::None;
    const auto found = std::ranges::find(fileKinds, fileName.substr(point + 1), &FileKind::extension);
    return found == std::end(fileKinds) ? QdFilesType::None : found->type;
}

std::string QdFiles::getPath(QdFilesType pType) {
    return Host::dataFolder() / getDir(pType);
}

std::string QdFiles::getPath(QdFilesType pType, QdFileSubCateogory pSubType) {
    return Path(getPath(pType)) / getSubDir(pSubType);
}

// The parent's type is a step of the path, so a location and a level of the same name keep their
// saves apart. The name is checked because it becomes a folder name.
std::string QdFiles::getPath(QdFilesType pType, QdFilesType pParentType, QdFileSubCateogory pSubType,
                             const std::string& ParentName) {
    if (!QdFile::isValidName(ParentName)) return {};
    return Path(getPath(pType)) / getDir(pParentType) / getSubDir(pSubType) / ParentName;
}

bool QdFiles::MakeDir(const std::string& srcPath) {
    if (Files::isFolder(srcPath)) return true;
    Log::info("Create dir: {}", srcPath);
    return bool(Files::createFolders(srcPath));
}

namespace {

/// The file's content, or why it cannot be read; one larger than any game file is refused by its size alone.
FileContent contentToCopy(const std::string& file) {
    FileContent content = Files::readWhole(file, QdFile::largestFile);
    if (!content) Log::warning("Error copy file from: {}: it cannot be read ({})", file, int(content.failure));
    return content;
}

// A taken name is logged as mere information, since `copy` may go on to try another. The outcome
// is passed on unchanged so that the caller can tell the two cases apart.
FileOutcome place(std::string_view content, const std::string& target) {
    const FileOutcome placed = Files::writeAsNew(target, content);
    if (placed.refusal == FileRefusal::inTheWay)
        Log::info("{} is taken", target);
    else if (!placed)
        Log::warning("Error copy file to: {}", target);
    return placed;
}

}  // namespace

// Works on plain paths, without the terrain and name checks of the overloads below. A taken target
// gives false.
bool QdFiles::copy(const std::string& srcFileName, const std::string& trgFileName) {
    Log::info("copy file from: {} to {}", srcFileName, trgFileName);
    const FileContent content = contentToCopy(srcFileName);
    return content && place(content.bytes, trgFileName);
}

FileOutcome QdFiles::copy(QdFile& extFile) {
    const FileContent content = contentToCopy(extFile.getFullFileName());
    if (!content) return content.failure;
    return copy(extFile, content.bytes);
}

FileOutcome QdFiles::copy(QdFile& extFile, std::string_view content) {
    constexpr int mostCopies = 48;
    // The longest name that a copy can have, "<terrain>~<name>_(<number>)~.<extension>", fits in a file name.
    constexpr std::size_t fileNameLimit = 255;  // bytes, on the common file systems
    // With 48 copies at most this is 3 + 2 = 5 bytes.
    constexpr std::size_t suffix = std::string_view("_()").size() + digitsOf(mostCopies);
    constexpr std::size_t separators =
        2 * std::string_view(QdTerrainIO::PrefSepar).size() + std::string_view(".").size();
    static_assert(longestTerrainName() + QdFile::longestName + suffix + separators + longestExtension() <=
                  fileNameLimit);
    // The refusals come before any change to `extFile`, so a refused file is handed back as it
    // came.
    const std::string terrain = QdTerrainIO::correctTerrainName(extFile.Terrain);
    if (terrain.empty()) return FileRefusal::notAGameFile;
    if (const FileRefusal refusal = QdFile::refusalOfName(extFile.name); refusal != FileRefusal::none) return refusal;
    if (content.size() > QdFile::largestFile) return FileRefusal::tooLarge;
    // Changes the caller's object, and must precede the making of `target`, which starts from its
    // file name.
    extFile.setTerrain(terrain);

    // Each name is tried by the placing itself, which refuses a taken one, so that two receptions at the same
    // moment end in two files.
    QdFile target(extFile.FileName, extFile.type, extFile.SubType);
    // The first round tries the plain name and the next ones the numbers 1 to 48, 49 attempts in
    // all. Any outcome other than a taken name ends the loop at once; if the last name is taken
    // too, that refusal is returned.
    for (int number = 1;; ++number) {
        Log::info("copy file to {}", target.getFullFileName());
        const FileOutcome placed = place(content, target.getFullFileName());
        if (placed.refusal != FileRefusal::inTheWay || number > mostCopies) return placed;
        // Numbered from the original name rather than from the last attempt, so "Hill_(1)" is
        // followed by "Hill_(2)" and the suffixes do not pile up.
        target.name = QdFile::numberedName(extFile.name, number);
        target.MakeFileName();
    }
}

bool QdFiles::Delete(const QdFile& delFile) {
    const Path file = Path(delFile.path) / delFile.FileName;
    // A file that is already gone counts as deleted, and its saves are still cleared away. If the
    // removal fails, the saves are kept along with the file.
    if (Files::isFile(file) && !Files::remove(file)) {
        Log::warning("Error delete: {}", file.string());
        return false;
    }
    // Saves that could not be removed are logged but do not change the result, which speaks for
    // the file itself.
    if (delFile.type == QdFilesType::Locations || delFile.type == QdFilesType::LocationsLVL) deleteSavesOf(delFile);
    return true;
}

std::string QdFiles::getTextForShare(QdFilesType pType) {
    return kindOf(pType) ? QdLocale::getInfoString(kindOf(pType)->shareText) : "";
}

std::string QdFiles::getSubjectForShare(QdFilesType pType) {
    return kindOf(pType) ? QdLocale::getInfoString(kindOf(pType)->shareSubject) : "";
}

}  // namespace taltrove
