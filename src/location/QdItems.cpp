/*
 * Loads variants by index and hands the selected one to the editor.
 */
#include "location/QdItems.h"

#include "editor/QdEditorGUI.h"
#include "engine/scene/Resources.h"

namespace taltrove {

SceneObject* QdItems::variant(int index) const {
    return index >= 0 && index < std::ssize(item) ? Templates::load(item[index]) : nullptr;
}

void QdItems::setSelectItem() {
    const int count = int(item.size());
    // With 3 variants, -1 becomes 2 and 3 becomes 0. An empty collection leaves an index that
    // variant() answers with null.
    selectItem = selectItem < 0 ? count - 1 : selectItem >= count ? 0 : selectItem;
    if (const SceneObject* chosen = variant(selectItem)) QdEditorGUI::FPCInitPrefab(*chosen);
}

}  // namespace taltrove
