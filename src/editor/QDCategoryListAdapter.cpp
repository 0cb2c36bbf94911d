/*
 * Fills the category rows and passes the chosen category's items to the item list. Rows hold only
 * titles, while pictures and items are looked up in CategoryItems by row index. A click moves
 * iSelect, redraws the marks and loads the other list; saveParam stores the choice.
 */
#include "editor/QDCategoryListAdapter.h"

#include "editor/QdEditorCategoryItems.h"
#include "editor/QdEditorItemsListAdapter.h"
#include "engine/host/Settings.h"
#include "engine/ui/Widgets.h"

namespace taltrove {
namespace {

constexpr const char* selectionKey = "OC_iSelect";

}  // namespace

void QdCategoryListItemViewsHolder::CollectViews() {
    collect(BTN_SelectCategory, "");
    collect(TXT_CategoryName, "QDEditorCategoryText");
    collect(IMG_Select, "QDEditorCategorySelectImage");
    collect(IMG_BackGroung, "BackGroungImage");
}

void QDCategoryListAdapter::loadParam() {
    iSelect = Settings::getInt(selectionKey, iSelect);
    // A stored row can lie beyond the present categories: 7 with only 5 of them falls back to 0.
    if (CategoryItems && (iSelect < 0 || iSelect >= CategoryItems->getCount())) iSelect = 0;
}

void QDCategoryListAdapter::saveParam() const {
    Settings::setInt(selectionKey, iSelect);
    Settings::save();
}

void QDCategoryListAdapter::onEnable() {
    // Rows that are already there are kept when the list is enabled again.
    if (Data.empty()) after(QdEditorItemsListAdapter::fillDelay, action(*this, &QDCategoryListAdapter::fillRows));
}

void QDCategoryListAdapter::fillRows() {
    if (!CategoryItems) return;
    std::vector<QdCategoryListItemModel> models;
    for (const QdEditorCategoryItem& category : CategoryItems->CategoryItems) models.push_back({category.title});
    SetItems(std::move(models));
    reveal(iSelect);
}

void QDCategoryListAdapter::UpdateViewsHolder(QdCategoryListItemViewsHolder& row) {
    row.TXT_CategoryName->text = Data[row.itemIndex].title;
    row.IMG_BackGroung->sprite = CategoryItems->CategoryItems.at(row.itemIndex).CategorySprite;
    row.IMG_Select->show(row.itemIndex == iSelect);
    // Captures the holder and not its index, so a click uses the itemIndex that the holder has at
    // that moment.
    row.BTN_SelectCategory->onClick = [this, &row] { onButtonClik(row); };
}

void QDCategoryListAdapter::onButtonClik(QdCategoryListItemViewsHolder& row) {
    if (row.itemIndex == iSelect) return;
    iSelect = row.itemIndex;
    refreshRows();
    showSelected();
}

void QDCategoryListAdapter::showSelected() {
    // With no categories iSelect is 0, which is not below the count, so nothing is loaded.
    if (CategoryItems && EditorItemsListAdapter && iSelect < CategoryItems->getCount())
        EditorItemsListAdapter->LoadData(CategoryItems->CategoryItems[iSelect].EditorItems);
}

}  // namespace taltrove
