/*
 * Builds two templates from the catalogue: the library of item lists that the editor offers, and
 * the collections that tie an entry to its variants. Registration only stores the furnishing
 * functions under their paths, so it has to come before a copy of the library is requested. For
 * the library, each category becomes a child object with its own list, filled with the catalogue
 * entries of that category and priced from a small table.
 */
#include "content/editor/Library.h"

#include "content/kit/Icons.h"
#include "content/objects/Catalogue.h"
#include "editor/QdEditorCategoryItems.h"
#include "editor/QdEditorItems.h"
#include "location/QdColectionsDB.h"

namespace taltrove::content {
namespace {

using Type = Qd_CategoryType;

// One row of the library: the kind of entry it collects, the name of the child object that holds
// the list, and the symbol and colour of its badge.
struct Category {
    Type type;
    const char* listName;
    const char* symbol;
    unsigned colour;
};

constexpr Category itemCategories[] = {
    {Type::Material, "QDEditorItemsMaterial", "foundation", 0xff9d6b},
    {Type::Object, "QDEditorItemsObject", "chair", 0xffd166},
    {Type::Target, "QDEditorItemsTarget", "track_changes", 0xff7b7b},
    {Type::Weapon, QdEditorItem::weaponListName, "gps_fixed", 0xb8c4d6},
    {Type::Bullet, "QDEditorItemsBullet", "inventory_2", 0xb8c4d6},
    {Type::Tree, "QDEditorItemsTree", "park", 0x62c97b},
    {Type::Grass, "QDEditorItemsGrass", "grass", 0xa5d96a},
    {Type::People, QdEditorItem::peopleListName, "person", 0x6cc3ff},
};

constexpr Category fileCategories[] = {
    {Type::Template, "QDEditorItemsTemplate", "holiday_village", 0xc9a2ff},
    {Type::Labirint, "QDEditorItemsLabirint", "route", 0x5fd8cf},
};

/// The player's own and the built-in files come first, so that they are reached without much scrolling.
constexpr QdFileSubCateogory folderPairs[][2] = {{QdFileSubCateogory::Dft, QdFileSubCateogory::User},
                                                 {QdFileSubCateogory::Friend, QdFileSubCateogory::Familiar}};

// Caps of zero or below are markers, not amounts; a real cap such as the turret's 10 is positive.
constexpr int uncapped = 0, onlyWhenOut = -1;

struct Price {
    std::string_view name;
    int startingUses;
    int cost;
    int cap;
    bool isSpent;  // else one purchase unlocks it for good
};

// Everything else is free.
constexpr Price prices[] = {
    {"QdTargetsDiamondCol", 5, 4, uncapped, true},
    {"QdTargetTurretCol", 4, 15, 10, true},
    {"QdiChest01", 3, 10, onlyWhenOut, true},
    {"MachineGun_00", 0, 120, onlyWhenOut, false},
    {"ksvk", 0, 180, onlyWhenOut, false},
    {"A03", 0, 90, onlyWhenOut, false},
    {"A05", 0, 90, onlyWhenOut, false},
};

// Prices are matched by exact name, so an entry renamed in the catalogue alone loses its price and
// becomes free. For example, "QdTargetTurretCol" gets 4 uses, a cost of 15 and a cap of 10, while
// an entry without a match keeps the defaults of QdEditorItem.
std::shared_ptr<QdEditorItem> makeItem(const CatalogueEntry& entry) {
    auto item = std::make_shared<QdEditorItem>();
    item->PrefabName = entry.name;
    item->IconName = Catalogue::iconOf(entry.name);
    item->CategoryType = entry.category;
    if (const auto price = std::ranges::find(prices, entry.name, &Price::name); price != std::end(prices)) {
        item->TypeBuy = QdEditorItem::EditorItemType::BuyInternalCurrency;
        item->NumItem = price->startingUses;
        item->CostPerNumItem = price->cost;
        item->MaxNumCost = price->cap;
        item->isSubSelect = price->isSpent;
    }
    return item;
}

// A file category is added once per folder under the same child name, so only SubCategoryType
// tells those lists apart.
void addCategory(QdEditorCategoryItems& library, const Category& category, QdFileSubCateogory folder) {
    QdEditorItems& list = library.object().addChild(category.listName).add<QdEditorItems>();
    list.CategoryType = category.type;
    list.SubCategoryType = folder;
    list.DftIconSprite = kit::badgeIcon(category.symbol, Color::hex(category.colour));
    for (const CatalogueEntry& entry : Catalogue::entries())
        if (entry.category == category.type) list.EditorItems.push_back(makeItem(entry));
    // The row repeats the type, folder and icon of the list it points to, so the two must be kept
    // equal.
    library.CategoryItems.push_back({category.type, folder, list.DftIconSprite, list});
}

void furnishLibrary(SceneObject& root) {
    // The order of the calls is the order of the rows: eight item categories, then templates (Dft,
    // User), mazes (Dft, User), templates (Friend, Familiar) and mazes (Friend, Familiar), sixteen
    // in all.
    QdEditorCategoryItems& library = root.add<QdEditorCategoryItems>();
    for (const Category& category : itemCategories) addCategory(library, category, QdFileSubCateogory::Dft);
    for (const auto& folders : folderPairs)
        for (const Category& category : fileCategories)
            for (const QdFileSubCateogory folder : folders) addCategory(library, category, folder);
}

void furnishCollections(SceneObject& root) {
    QdColectionsDB& collections = root.add<QdColectionsDB>();
    for (const CatalogueEntry& entry : Catalogue::entries()) {
        // Entries without variants form no collection.
        if (entry.variants.empty()) continue;
        QdColectionsDB::Collection& collection = collections.ListItems.emplace_back();
        // Collections store paths, whereas the library's items store plain names.
        collection.PrefabName = Catalogue::pathOf(entry.name);
        for (const std::string& key : entry.variants) collection.item.push_back(Catalogue::pathOf(key));
    }
}

}  // namespace

void defineLibrary() {
    Templates::define(QdEditorItem::libraryPath, furnishLibrary);
    Templates::define(QdColectionsDB::resourcePath, furnishCollections);
}

QdEditorCategoryItems& addLibrary() {
    // The template is looked up by path, so defineLibrary must have run. Each call puts another
    // copy into the scene.
    return *Templates::load(QdEditorItem::libraryPath)->copy().get<QdEditorCategoryItems>();
}

}  // namespace taltrove::content
