/*
 * Keeps count of the uses that the player has left of a catalogue entry, and tells whether more
 * can be bought. The count is stored in Settings under a key made from PrefabName, so separate
 * copies of an entry agree through load and save. Spending a use saves the count and raises a flag
 * that makes the list on screen read it again. An item can also become a catalogue character or
 * weapon by copying that entry.
 */
#include "editor/QdEditorItem.h"

#include "core/QdLocale.h"
#include "editor/QdEditorCategoryItems.h"
#include "editor/QdEditorItems.h"
#include "editor/QdEditorItemsListAdapter.h"
#include "engine/host/Settings.h"
#include "engine/host/Text.h"
#include "engine/scene/Resources.h"

namespace taltrove {
namespace {

std::string usesKey(const QdEditorItem& item) {
    return item.PrefabName + "~NumItem";
}

/// The catalogue's list of the characters or the weapons; null for any other folder.
const QdEditorItems* listOfFolder(std::string_view folder) {
    const auto isFolderOf = [&](Qd_CategoryType type) {
        return QdEditorCategoryItems::GetCategoryDir(type) == std::string{folder} + "/";
    };
    const char* name = isFolderOf(Qd_CategoryType::People)   ? QdEditorItem::peopleListName
                       : isFolderOf(Qd_CategoryType::Weapon) ? QdEditorItem::weaponListName
                                                             : nullptr;
    const SceneObject* library = name ? Templates::load(QdEditorItem::libraryPath) : nullptr;
    const Transform* list = library ? library->transform().find(name) : nullptr;
    return list ? list->object().get<QdEditorItems>() : nullptr;
}

}  // namespace

bool QdEditorItem::subNum() {
    if (!isSubSelect || NumItem <= 0) return false;
    --NumItem;
    save();
    QdEditorItemsListAdapter::isNeadReload = true;
    return true;
}

void QdEditorItem::load() {
    // The present NumItem is the fallback, so an entry without a stored count keeps the one it
    // has.
    NumItem = Settings::getInt(usesKey(*this), NumItem);
    if (NumItem < 0) NumItem = 1;
}

void QdEditorItem::save() const {
    Settings::setInt(usesKey(*this), NumItem);
    Settings::save();
}

bool QdEditorItem::isNeadBuy() const {
    return TypeBuy != EditorItemType::Free && NumItem <= 0;
}

bool QdEditorItem::isMayBeBuy() const {
    if (TypeBuy == EditorItemType::Free) return false;
    // A negative MaxNumCost is raised to 0, so -1 allows buying with 0 uses left and refuses it
    // with 1.
    return MaxNumCost == 0 || NumItem <= std::max(MaxNumCost, 0);
}

void QdEditorItem::setLacaleTitle(Qd_CategoryType category) {
    CategoryType = category;
    title = QdLocale::getQdObjectName(PrefabName);
}

SpritePtr QdEditorItem::getIconSprite() const {
    return Resources::load<Sprite>(IconName);
}

void QdEditorItem::setPrefabName(std::string_view path) {
    // Goes first, because it can replace PrefabName, from which load builds the key.
    findVal(path);
    load();
}

void QdEditorItem::findVal(std::string_view path) {
    const std::vector<std::string_view> parts = text::split(path, '/');
    if (parts.size() != 2) return;
    if (const QdEditorItems* list = listOfFolder(parts[0])) {
        const auto found = std::ranges::find(list->EditorItems, parts[1], &QdEditorItem::PrefabName);
        if (found != list->EditorItems.end()) *this = **found;
    }
    title = QdLocale::getQdObjectName(std::string{path});
}

}  // namespace taltrove
