/*
 * Fills the category rows for the file type chosen in QdFilesSelectUI and drives the file list
 * beside them. On start the stored choice is read, turned into a row and selected, which loads
 * that category's files. Rows and table entries are numbered differently: iSelect counts rows,
 * while SelectFileIndex points into CategoryItems. Both are written back when the component is
 * destroyed.
 */
#include "menus/QDCategoryListFiles.h"

#include "engine/host/Settings.h"
#include "menus/QdFilesCategoryItems.h"
#include "menus/QdFilesSelectUI.h"
#include "menus/QdListFilesAdaptor.h"

namespace taltrove {
namespace {

std::string keyFor(const std::string& prefix) {
    // The numeric value of the file type picks the name, so this order must follow QdFilesType. A
    // type with value 1 gives "FC_iSelectTemplate". Changing a name loses the choice stored under
    // it.
    constexpr const char* typeNames[] = {"Locations",      "Template",     "SaveGame", "None",
                                         "LibirintPreset", "LocationsLVL", "help"};
    return prefix + typeNames[int(QdFilesSelectUI::selectFileType)];
}

}  // namespace

void QdCategoryListFileViewsHolder::CollectViews() {
    collect(TXT_CategoryName, "QDEditorCategoryText");
    collect(IMG_Select, "QDEditorCategorySelectImage");
    collect(IMG_BackGroung, "BackGroungImage");
    collect(BTN_SelectCategory, "");
}

void QDCategoryListFiles::loadParam() {
    iSelect = Settings::getInt(keyFor("FC_iSelect"), iSelect);
    // Without a stored category the result is -1, which matches no row, so onStart falls back to
    // row 0.
    SelectFileIndex = Settings::getInt(keyFor("FC_SelectFileIndex"), -1);
}

void QDCategoryListFiles::saveParam() const {
    Settings::setInt(keyFor("FC_iSelect"), iSelect);
    Settings::setInt(keyFor("FC_SelectFileIndex"), SelectFileIndex);
    Settings::save();
}

void QDCategoryListFiles::onStart() {
    loadParam();
    const std::vector<int> listed = listedCategories();
    if (listed.empty()) {
        SelectFileIndex = -1;
        return;
    }
    RetrieveDataAndUpdate(int(listed.size()));
    // The stored category decides the row, so that the two can never disagree.
    const auto stored = std::ranges::find(listed, SelectFileIndex);
    // If the listed table indices are 2, 5 and 7, a stored 5 selects row 1, and a stored 4 selects
    // row 0.
    select(stored == listed.end() ? 0 : int(stored - listed.begin()));
}

Routine QDCategoryListFiles::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await waitSeconds(listFillDelay);
    // The models start out blank; UpdateViewsHolder writes each title when its row is bound.
    OnDataRetrieved(std::vector<QdCategoryListFileModel>(count));
}

void QDCategoryListFiles::UpdateViewsHolder(QdCategoryListFileViewsHolder& row) {
    const std::vector<int> listed = listedCategories();
    if (row.itemIndex >= int(listed.size())) return;
    row.FileIndex = listed[row.itemIndex];
    const QdFilesCategoryItem& category = *CategoryItems->CategoryItems[row.FileIndex];
    Data[row.itemIndex].title = category.title;
    setCaption(row.TXT_CategoryName, category.title);
    row.IMG_BackGroung->sprite = category.CategorySprite;
    // The handler refers to the row itself, so itemIndex is read at the click and a reused row
    // acts for the entry it shows by then.
    row.BTN_SelectCategory->onClick = [this, &row] { onButtonClik(row); };
    setShown(row.IMG_Select, row.itemIndex == iSelect);
}

void QDCategoryListFiles::onButtonClik(QdCategoryListFileViewsHolder& row) {
    // A click on the highlighted row is dropped, which spares reading its folder again.
    if (row.itemIndex >= 0 && row.itemIndex != iSelect) select(row.itemIndex);
}

std::vector<int> QDCategoryListFiles::listedCategories() const {
    std::vector<int> listed;
    if (!CategoryItems) return listed;
    const QdFilesType type = QdFilesSelectUI::selectFileType;
    // getNextIndex returns -1 after the last match, and that ends the loop.
    for (int i = CategoryItems->getFirstIndex(type); i >= 0; i = CategoryItems->getNextIndex(type, i))
        listed.push_back(i);
    return listed;
}

void QDCategoryListFiles::select(int rowIndex) {
    iSelect = rowIndex;
    // at() throws if the row has no category, so callers pass a row within the list.
    SelectFileIndex = listedCategories().at(rowIndex);
    refreshRows();
    if (ListFilesAdaptor) ListFilesAdaptor->LoadData(CategoryItems->CategoryItems[SelectFileIndex]);
}

}  // namespace taltrove
