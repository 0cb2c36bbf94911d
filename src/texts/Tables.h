#pragma once

#include <span>
#include <string_view>

#include "editor/Qd_CategoryType.h"
#include "location/QdFilesType.h"
#include "texts/TextIds.h"

/// Every text of the game, with its three languages side by side so that none can be forgotten.
/// "{0}" marks the place of a caller's argument, and "{0:D2}" one that is written with at least two digits.
namespace taltrove::texts {

struct Translations {
    std::string_view english, spanish, russian;
};

using Language = std::string_view Translations::*;

template <class Key>
struct Row {
    Key key;
    Translations text;
};

template <class Key>
using Table = std::span<const Row<Key>>;

Table<IDsInfo> messages();
Table<IDsUIButton> menuCaptions();
Table<IDsGUIButton> sceneCaptions();

/// By the name of the template, of the material, and of the stored built-in file.
Table<std::string_view> objectNames();
Table<std::string_view> materialNames();
Table<std::string_view> fileNames();

Table<Qd_CategoryType> categoryNames();
Table<QdFilesType> fileTypeNames();
Table<QdFileSubCateogory> subCategoryNames();

/// In the order of the terrain table, and of `QdTerreinMakeMetod`.
std::span<const Translations> terrainNames();
std::span<const Translations> generationMethods();
std::span<const Translations> experienceLevels();
std::span<const Translations> alliances();

}  // namespace taltrove::texts
