/*
 * Handles a game file from its name to its contents: it checks and builds names, derives the
 * folder, reads and writes the parts, and prepares the file for lists. `ParseFileName` splits
 * `FileName` into terrain and name, `MakeFileName` joins them again, and `getFullFileName` adds
 * the folder, which it derives once and keeps in `path`. `loadInfo` reads just the header, through
 * the shared `QdTerrainIO::saveText`, and ends by building the `orderKey` that comparisons use.
 * `LoadStringPart` has to come before `LoadBinaryPart`, as it records where the tail starts.
 */
#include "location/QdFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "core/QdMsg.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/host/Text.h"
#include "location/LocationKeys.h"
#include "location/QdFiles.h"
#include "location/QdTerrainIO.h"
#include "play/QdRule.h"
#include "texts/Notices.h"

namespace taltrove {
namespace {

/// The text part of the largest location that the writer writes is a tenth of this.
constexpr std::size_t largestText = QdFile::largestFile / 2;
/// The writer puts every key of a header first, well within this.
constexpr std::size_t largestHeader = std::size_t{64} << 10;

// A result as long as `largestFile` may have been cut, so it is refused like an unreadable file.
// Under a smaller `maxBytes` a cut text can come back, and the callers detect that by comparing
// its size with their limit.
std::string readFile(const std::string& fileName, std::size_t maxBytes) {
    std::optional<std::string> contents = Files::read(fileName, maxBytes);
    if (contents && contents->size() < QdFile::largestFile) return std::move(*contents);
    Log::warning("Error read file: {}", fileName);
    return {};
}

/// The start of a text part, as far as a header can reach. A line that the limit cuts could give a wrong value.
std::string headerOf(std::string text) {
    // The separator itself is not kept. If a text of full length has no line break, `rfind` gives
    // npos, and npos + 1 wraps to 0, which leaves the header empty.
    if (const std::size_t separatorAt = text.find(std::string(QdFile::numBinSepar, QdFile::binCharSepar));
        separatorAt != text.npos)
        text.resize(separatorAt);
    else if (text.size() == largestHeader)
        text.resize(text.rfind('\n') + 1);
    return text;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be there and be hexadecimal, or the "%" stays as it is: "%20" becomes a
        // space, while "%2" and "%4G" are kept. "%00" is kept too, since a zero byte would end the
        // path early in system calls.
        const bool isEscape = text[i] == '%' && i + 2 < text.size() &&
                              std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2 && byte != 0;
        decoded += isEscape ? char(byte) : text[i];
        if (isEscape) i += 2;
    }
    return decoded;
}

/// The text as a dictionary orders it, where neither case nor the accents of our languages count.
std::u32string collationKey(std::string_view words) {
    // The strings pair up by position and must stay equally long: "ñ" at index 6 becomes the "n"
    // at index 6. Only small letters are listed, so the text is put in lower case first.
    constexpr std::u32string_view accented = U"áéíóúüñё", plain = U"aeiouunе";
    std::u32string key = text::decode(text::lowercase(words));
    for (char32_t& letter : key)
        if (const std::size_t at = accented.find(letter); at != accented.npos) letter = plain[at];
    return key;
}

}  // namespace

// `SubType` keeps its default here, as the folder comes from the given path and is not derived.
QdFile::QdFile(const std::string& pFullFileName, QdFilesType pType) : type(pType), isNotDel(false) {
    ParseFullFileName(pFullFileName);
}

QdFile::QdFile(const std::string& pFileName, QdFilesType pType, QdFileSubCateogory pSubType)
    : FileName(pFileName), path(QdFiles::getPath(pType, pSubType)), type(pType), SubType(pSubType), isNotDel(false) {
    ParseFileName();
}

bool QdFile::isValidName(std::string_view name) {
    return refusalOfName(name) == FileRefusal::none;
}

FileRefusal QdFile::refusalOfName(std::string_view name) {
    if (name.empty()) return FileRefusal::blankName;
    // The limit counts bytes, not letters: Cyrillic letters take two bytes each in UTF-8, so 100
    // of them fill it. Testing it before decoding also keeps the work on a huge name small.
    if (name.size() > longestName) return FileRefusal::longName;
    const std::u32string characters = text::decode(name);
    if (std::ranges::any_of(characters, [](char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }))
        return FileRefusal::controlName;
    // "/" would lead into another folder, and "~" separates the fields of a file name, so a name
    // that held one would be read back wrongly.
    const bool isRefused = name == "." || name == ".." || characters.find_first_of(U"/~") != characters.npos;
    return isRefused ? FileRefusal::badName : FileRefusal::none;
}

std::string QdFile::refusalOf(std::string_view name) {
    return reasonOf(refusalOfName(name));
}

std::string QdFile::numberedName(std::string_view name, int number) {
    const std::string suffix = fmt::format("_({})", number);
    // For number 12 the suffix "_(12)" takes 5 bytes, which leaves 195 for the name. The inner
    // `min` keeps the unsigned subtraction from wrapping. The loop then steps back while the first
    // byte cut off is a UTF-8 continuation byte, so that no character is split.
    std::size_t kept = std::min(name.size(), longestName - std::min(suffix.size(), longestName));
    while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
    return std::string(name.substr(0, kept)) + suffix;
}

std::string QdFile::sripFilePath(std::string_view pFilePath) {
    for (std::string_view scheme : {"file://localhost/", "file:///", "file://", "file:/"})
        if (pFilePath.starts_with(scheme)) return percentDecoded(pFilePath.substr(scheme.size() - 1));
    return std::string(pFilePath);
}

void QdFile::ParseFullFileName(const std::string& pFullFileName) {
    const std::size_t nameStart = pFullFileName.rfind('/') + 1;  // 0 when there is no folder
    path = pFullFileName.substr(0, nameStart);
    FileName = pFullFileName.substr(nameStart);
    ParseFileName();
}

void QdFile::ParseFileName() {
    // A parent set after construction takes effect here, when the name is parsed again, as
    // `loadInfoFrom` does.
    if (ParentFile) baseName = ParentFile->name;
    SaveReader(FileName).read(Terrain, name);
}

void QdFile::Parse(std::string_view ListFileName) {
    SaveReader(ListFileName).read(Terrain, name, nameLocale);
}

void QdFile::MakeFileName() {
    // Terrain, `name` and `type` all go into the file name, so each must have its new value before
    // this runs.
    FileName = QdTerrainIO::GetSavePrefix(Terrain, name) + "." + QdFiles::getTypeFile(type);
}

void QdFile::setTerrain(const std::string& nTerrain) {
    Terrain = nTerrain;
    MakeFileName();
}

std::string QdFile::getFullFileName() {
    if (path.empty()) {
        const bool liesWithItsLocation = ParentFile && type == QdFilesType::SaveGame;
        // The saves of a location lie in a folder of their own, which depends on the location's
        // type and name as well.
        path = liesWithItsLocation ? QdFiles::getPath(type, ParentFile->type, SubType, baseName)
                                   : QdFiles::getPath(type, SubType);
        if (path.empty()) return {};
        QdFiles::MakeDir(path);
    }
    return Path(path) / FileName;
}

bool QdFile::hasKnownTerrain() const {
    return QdTerrainIO::isLocationScene(Terrain);
}

std::string QdFile::Load() {
    isSave = true;
    return Load(getFullFileName());
}

std::string QdFile::Load(const std::string& fileName) {
    return readFile(fileName, largestFile);
}

std::string QdFile::LoadStringPart() {
    isSave = true;
    const std::string fileName = getFullFileName();
    const std::string separator(numBinSepar, binCharSepar);
    // A first short read keeps a small location from reading megabytes of terrain; a large one is read once more.
    for (std::size_t wanted = std::size_t{1} << 16;; wanted = largestText) {
        // A text that still fills the limit may go on beyond it, or the limit may have split the
        // separator, so the loop reads again with the larger limit. A separator found earlier
        // makes the text shorter than that and ends the loop at once.
        std::string text = readFile(fileName, wanted);
        const std::size_t bytesRead = text.size();
        const std::size_t separatorAt = text.find(separator);
        if (separatorAt != text.npos) text.resize(separatorAt + separator.size());
        if (text.size() == wanted && wanted < largestText) continue;
        if (text.size() == largestText) {
            Log::warning("The text of {} is longer than any location's", fileName);
            return {};
        }
        // The tail starts one character after the separator, past its line end: a text of 100
        // bytes with its separator gives 101. When nothing follows the text, `bytesRead` caps the
        // offset at the file's end, and the tail is empty.
        numInString = std::min(text.size() + 1, bytesRead);
        return text;
    }
}

std::string QdFile::textPartOf(std::string_view content) {
    const std::size_t separatorAt = content.find(std::string(numBinSepar, binCharSepar));
    const std::size_t textEnd = separatorAt == content.npos ? content.size() : separatorAt + numBinSepar;
    // The same limit as in `LoadStringPart`, so that content in memory and a file on disk are
    // refused alike.
    return textEnd < largestText ? std::string(content.substr(0, textEnd)) : std::string();
}

std::string_view QdFile::tailOf(std::string_view content) {
    const std::size_t separatorAt = content.find(std::string(numBinSepar, binCharSepar));
    if (separatorAt == content.npos) return {};
    // A file may end right at its separator. The `min` then gives an empty tail, where `substr`
    // would throw for a start beyond the end.
    return content.substr(std::min(separatorAt + numBinSepar + 1, content.size()));
}

std::string QdFile::LoadBinaryPart() {
    // Reads the whole file again and drops the text. Before any `LoadStringPart` the offset is 0,
    // and everything comes back.
    return Load().erase(0, numInString);
}

FileOutcome QdFile::Save(const std::string& terrainName, const std::string& newName, std::string_view contents) {
    // Both names are checked before any member changes, so a refusal leaves the object as it was.
    if (!isValidName(terrainName)) return FileRefusal::nothingToSave;
    if (!isValidName(newName)) return refusalOfName(newName);
    isSave = true;
    // The type must change before `setTerrain`, which takes the extension from it. A `path` that
    // is already set is kept.
    if (typeSave != QdFilesType::None) type = typeSave;
    name = newName;
    setTerrain(terrainName);
    return Save(contents);
}

FileOutcome QdFile::Save(std::string_view contents) {
    const std::string fileName = getFullFileName();
    Log::info("Save file: {}", fileName);
    if (fileName.empty())
        return refusalOfName(baseName) != FileRefusal::none ? refusalOfName(baseName) : FileRefusal::other;
    return Files::write(fileName, contents);
}

void QdFile::loadInfo() {
    if (isLoadInfo) return;
    // A preset is JSON and has no such header, so its file is not read, and it counts as loaded.
    loadInfoFrom(type == QdFilesType::LibirintPreset ? "" : LoadHeader());
}

void QdFile::loadInfo(std::string_view content) {
    if (isLoadInfo) return;
    // Cutting to `largestHeader` first avoids copying a large file, and lets `headerOf` recognise
    // a cut text by its length.
    loadInfoFrom(headerOf(std::string(content.substr(0, largestHeader))));
}

void QdFile::loadInfoFrom(const std::string& header) {
    // The file name comes first, so that a terrain stated in the header can replace the one in the
    // name.
    ParseFileName();
    isLoadInfo = type == QdFilesType::LibirintPreset || readHeader(header);
    if (GameLevel >= 0 && type == QdFilesType::Locations) type = QdFilesType::LocationsLVL;
    const bool isWithItsAuthor = SubType == QdFileSubCateogory::User && QdGlbOptions::isEditorGame();
    // With `QdGlbOptions::GameLevel` at 4, level 5 may be used and level 6 may not. A file without
    // a level has -1 and passes. The sum is made in 64 bits, so that the largest int cannot
    // overflow.
    isMayUse = isWithItsAuthor || GameLevel <= std::int64_t{QdGlbOptions::GameLevel} + 1;
    makeOrderKey();
}

std::string QdFile::LoadHeader() {
    return headerOf(readFile(getFullFileName(), largestHeader));
}

bool QdFile::readHeader(std::string header) {
    // The text is shared by all readers: this replaces what another one had there, and the calls
    // below read from it.
    QdTerrainIO::saveText.assign(std::move(header));
    if (QdTerrainIO::saveText.str().empty()) return false;

    QdTerrainIO::read(locationKey::version, version);
    QdTerrainIO::read(locationKey::level, GameLevel);
    // A terrain that cannot be opened is ignored, and the one from the file name stays.
    if (std::string stated = QdTerrainIO::GetString(locationKey::terrain); QdTerrainIO::isLocationScene(stated))
        Terrain = std::move(stated);
    if (QdTerrainIO::isRuleInTerrain()) {
        curRule = std::make_shared<QdRule>();
        curRule->loadFromTerrain();
    }
    return true;
}

void QdFile::makeOrderKey() {
    // Ten digits hold any int, and the leading zeros make text order follow number order: 2
    // becomes "0000000002" and sorts before "0000000010", whereas "2" would sort after "10".
    orderKey = GameLevel < 0 ? getListName() : fmt::format("{:010}_{}", GameLevel, getListName());
}

void QdFile::setNotDel() {
    isNotDel = SubType == QdFileSubCateogory::Dft && type != QdFilesType::SaveGame;
}

std::string QdFile::getListName() const {
    const std::string& title = nameLocale.empty() ? name : nameLocale;
    if (GameLevel < 0) return title;
    return fmt::format("{}\n{} {}", title, QdLocale::getInfoString(IDsInfo::LEVEL_TITLE), GameLevel);
}

std::string QdFile::getInfo() const {
    const std::string typeName = QdLocale::getFilesCatgoryTypeName(type);
    if (type == QdFilesType::LibirintPreset || type == QdFilesType::Template)
        return QdLocale::format(IDsInfo::INF_QDFILE3, typeName, getListName());

    const std::string terrainName = QdLocale::getTerrainName(QdTerrainIO::getTerraiIndex(Terrain));
    if (GameLevel < 0) return QdLocale::format(IDsInfo::INF_QDFILE2, typeName, getListName(), terrainName);
    return QdLocale::format(IDsInfo::INF_QDFILE, typeName, getListName(), terrainName, GameLevel);
}

bool QdFile::Equals(const QdFile* other) const {
    // Compares the exact keys, which agrees with `CompareTo`: that gives 0 for another file only
    // when the keys are identical, since the tie-break compares them unfolded.
    return other && orderKey == other->orderKey;
}

int QdFile::CompareTo(const QdFile* other) const {
    if (!other) return 1;
    // Folded keys decide first, so "Ángel" and "angel" stand together. Only a tie compares the raw
    // keys, with the operands swapped because capitals have the smaller codes in ASCII.
    const int order = collationKey(orderKey).compare(collationKey(other->orderKey));
    return std::clamp(order != 0 ? order : other->orderKey.compare(orderKey), -1, 1);  // of two twins, lower case first
}

std::string QdFile::Share() {
    Log::info("Share: {}", FileName);
    std::error_code ignored;
    const std::string fileName = std::filesystem::absolute(getFullFileName(), ignored);
    const std::string body = QdFiles::getTextForShare(type) + "\n" + QdGlbOptions::UrlAppGooglPlay;
    const std::vector<std::string> mail{"xdg-email", "--utf8", "--subject", QdFiles::getSubjectForShare(type),
                                        "--body",    body,     "--attach",  fileName};
    // Built before the launch and copied into the callback, which may run after this method has
    // returned.
    const std::string error = noticeAbout(Notice::NoMailProgram, fileName);
    // The file is tested first, so that no mail program opens for an attachment that does not
    // exist.
    return Files::isFile(fileName) && Host::launch(mail, [error] { QdMsg::notify(error); }) ? "" : error;
}

}  // namespace taltrove
