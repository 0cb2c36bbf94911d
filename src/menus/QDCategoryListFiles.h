#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace taltrove {

class QdFilesCategoryItems;
class QdListFilesAdaptor;

struct QdCategoryListFileModel {
    std::string title;
};

class QdCategoryListFileViewsHolder : public ViewsHolder {
public:
    Handle<Text> TXT_CategoryName;
    Handle<Image> IMG_Select, IMG_BackGroung;
    Handle<Button> BTN_SelectCategory;
    int FileIndex = -1;  ///< Of its category, in the table.

    void CollectViews() override;
};

/// Lists the categories of the screen's file type, shows the chosen one in the file list, and remembers the choice.
class QDCategoryListFiles : public ListAdapter<QdCategoryListFileModel, QdCategoryListFileViewsHolder> {
public:
    Handle<QdFilesCategoryItems> CategoryItems;
    Handle<QdListFilesAdaptor> ListFilesAdaptor;
    int iSelect = 0;           ///< The highlighted row.
    int SelectFileIndex = -1;  ///< Its category, in the table.

    void loadParam();
    void saveParam() const;
    void RetrieveDataAndUpdate(int count) { start(FetchMoreItemsFromDataSourceAndUpdate(count)); }
    void onButtonClik(QdCategoryListFileViewsHolder& row);

private:
    void onStart() override;
    void onDestroy() override { saveParam(); }
    void UpdateViewsHolder(QdCategoryListFileViewsHolder& row) override;

    Routine FetchMoreItemsFromDataSourceAndUpdate(int count);
    /// The table indices of the rows.
    std::vector<int> listedCategories() const;
    void select(int rowIndex);
};

}  // namespace taltrove
