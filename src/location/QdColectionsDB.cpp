/*
 * Indexes the variants named in `ListItems` and finds the collection that holds a given one.
 * `Load` must run first, and again after a change to `ListItems`, because the map holds positions
 * in those lists and goes stale with them. A lookup then goes from the variant's name to its
 * position, to the collection's `PrefabName`, and to the loaded template, whose selection is
 * overwritten.
 */
#include "location/QdColectionsDB.h"

#include "engine/host/Log.h"
#include "engine/scene/Resources.h"
#include "location/QdItem.h"
#include "location/QdItems.h"

namespace taltrove {

void QdColectionsDB::Load() {
    ListItem.clear();
    for (int i = 0; i < int(ListItems.size()); ++i) {
        for (int j = 0; j < int(ListItems[i].item.size()); ++j) {
            const std::string& variant = ListItems[i].item[j];
            if (variant.empty()) continue;
            // The later place has already replaced the earlier one when the warning is written: a
            // variant listed at {0, 2} and again at {3, 1} ends up at {3, 1}.
            const bool isNew = ListItem.insert_or_assign(variant, Membership{i, j}).second;
            if (!isNew) Log::warning("Duplicate Key: '{}' in '{}'", variant, ListItems[i].PrefabName);
        }
    }
}

QdItems* QdColectionsDB::getColection(std::string_view name) const {
    const SceneObject* object = Templates::load(getColectionName(name));
    QdItems* collection = object ? object->get<QdItems>() : nullptr;
    if (!collection) return nullptr;

    const Membership& place = ListItem.find(name)->second;
    collection->selectItem = place.selectItemInColection;
    const SceneObject* variant = collection->variant(collection->selectItem);
    if (QdItem* item = variant ? variant->get<QdItem>() : nullptr) {
        // The variant is told its own place as well, so that the item alone leads back to its
        // collection.
        item->ColectionIndx = place.ColectionIndx;
        item->selectItemInColection = place.selectItemInColection;
    }
    return collection;
}

std::string QdColectionsDB::getColectionName(std::string_view name) const {
    const auto found = ListItem.find(name);
    // An unlisted variant gives an empty name. `at` throws if `ListItems` has shrunk since `Load`.
    return found == ListItem.end() ? "" : ListItems.at(found->second.ColectionIndx).PrefabName;
}

void QdColectionsDB::DebugPrint() const {
    Log::info("Colection List: {}", ListItems.size());
    for (size_t i = 0; i < ListItems.size(); ++i) Log::info("N: {} - {}", i, ListItems[i].PrefabName);
    Log::info("Item List: {}", ListItem.size());
    int count = 0;
    for (const auto& [name, place] : ListItem)
        Log::info("N: {} - {} in Colection: {} N: {}", count++, name, getColectionName(name),
                  place.selectItemInColection);
}

}  // namespace taltrove
