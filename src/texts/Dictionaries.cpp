/*
 * Copies one language column of the tables into strings that the dictionary owns, and answers
 * lookups from those copies. Identifiers whose value can serve as an index fill vectors, other
 * keys fill ordered maps, and both lookUp overloads return a fallback instead of failing.
 * initDictionary has to run first: until then the containers are empty, and even the fallback from
 * untitled(), itself an info string, reads as empty.
 */
#include "texts/Dictionaries.h"

#include <fmt/format.h>

namespace taltrove {
namespace {

using Texts = QdDictionary::Texts;

const std::string noText;

Texts listOf(std::span<const texts::Translations> rows, texts::Language language) {
    Texts list;
    for (const texts::Translations& row : rows) list.emplace_back(row.*language);
    return list;
}

// The last row must hold the largest key, since it sets the size; a larger key further up makes
// at() throw. Keys 0, 2 and 5 give six entries, with 1, 3 and 4 left empty.
template <class Id>
Texts indexOf(texts::Table<Id> table, texts::Language language) {
    Texts byValue(std::size_t(table.back().key) + 1);
    for (const auto& [id, text] : table) byValue.at(std::size_t(id)) = text.*language;
    return byValue;
}

template <class Key>
std::map<Key, std::string> mapOf(texts::Table<Key> table, texts::Language language) {
    std::map<Key, std::string> byKey;
    for (const auto& [key, text] : table) byKey[key] = text.*language;
    return byKey;
}

// One comparison covers both ends, because a negative index turns into a huge size_t. The fallback
// is returned by reference, so it must outlive the caller's use of the result.
const std::string& lookUp(const Texts& list, auto index, const std::string& fallback = noText) {
    return std::size_t(index) < list.size() ? list[std::size_t(index)] : fallback;
}

template <class Key>
const std::string& lookUp(const std::map<Key, std::string>& map, Key key, const std::string& fallback = noText) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : fallback;
}

}  // namespace

// Calling this again replaces the containers, so references handed out by earlier lookups no
// longer hold.
void ColumnDictionary::initDictionary() {
    TerrainNames = listOf(texts::terrainNames(), language);
    TerreinMakeMetods = listOf(texts::generationMethods(), language);
    InfoStrings = indexOf(texts::messages(), language);
    UIButtonStrings = indexOf(texts::menuCaptions(), language);
    GUIButtonStrings = indexOf(texts::sceneCaptions(), language);
    CategoryTypeNames = mapOf(texts::categoryNames(), language);
    FilesCategoryTypeNames = mapOf(texts::fileTypeNames(), language);
    SubFilesCategoryTypeNames = mapOf(texts::subCategoryNames(), language);
    FilesLocaleName = mapOf(texts::fileNames(), language);
    setObjNames();
    setMatNames();
    teamExpList = listOf(texts::experienceLevels(), language);
    teamAlianceList = listOf(texts::alliances(), language);
}

void ColumnDictionary::setObjNames() {
    CurObjNames = mapOf(texts::objectNames(), language);
}

void ColumnDictionary::setMatNames() {
    CurMatNames = mapOf(texts::materialNames(), language);
}

const std::string& ColumnDictionary::getInfoString(IDsInfo IDString) const {
    return lookUp(InfoStrings, IDString);
}

const std::string& ColumnDictionary::getGUIButtonString(IDsGUIButton IDString) const {
    return lookUp(GUIButtonStrings, IDString);
}

const std::string& ColumnDictionary::getUIButtonString(IDsUIButton IDString) const {
    return lookUp(UIButtonStrings, IDString);
}

// Returned by value because the fallback is put together here. A known name whose text is empty
// gets the fallback too.
std::string ColumnDictionary::getQdObjectName(std::string_view InternalObjectName) const {
    const std::string& name = lookUp(CurObjNames, InternalObjectName);
    return name.empty() ? fmt::format("{} ({})", untitled(), InternalObjectName) : name;
}

const std::string& ColumnDictionary::getMaterialName(std::string_view InternalMaterialName) const {
    return lookUp(CurMatNames, InternalMaterialName, untitled());
}

const std::string& ColumnDictionary::getTerrainName(int TerrainNum) const {
    return lookUp(TerrainNames, TerrainNum, untitled());
}

// Levels count from 1 and the list from 0: 5 reads entry 4, while 0 wraps to 4294967295 and so
// finds nothing.
const std::string& ColumnDictionary::getTeamExp(int expNum) const {
    return lookUp(teamExpList, unsigned(expNum) - 1);
}

const std::string& ColumnDictionary::getCatgoryTypeName(Qd_CategoryType pType) const {
    return lookUp(CategoryTypeNames, pType, untitled());
}

const std::string& ColumnDictionary::getFilesCatgoryTypeName(QdFilesType pType) const {
    return lookUp(FilesCategoryTypeNames, pType, untitled());
}

// The file type is ignored; the subcategory alone picks the text.
const std::string& ColumnDictionary::getFilesCatgoryTypeName(QdFilesType, QdFileSubCateogory pSubType) const {
    return lookUp(SubFilesCategoryTypeNames, pSubType, untitled());
}

const std::string& ColumnDictionary::getFilesLocaleName(std::string_view fileName) const {
    return lookUp(FilesLocaleName, fileName);
}

}  // namespace taltrove
