/*
 * Ties the selected category to the life of its list: it is loaded on waking, its items are shown
 * at the start, and it is saved on destruction.
 */
#pragma once

#include <string>

#include "engine/ui/ListView.h"

namespace taltrove {

class Button;
class Image;
class QdEditorCategoryItems;
class QdEditorItemsListAdapter;
class Text;

// The picture is not part of the model but is read from CategoryItems by row index, so both must
// keep the same order.
struct QdCategoryListItemModel {
    std::string title;
};

class QdCategoryListItemViewsHolder : public ViewsHolder {
public:
    Handle<Button> BTN_SelectCategory;
    Handle<Text> TXT_CategoryName;
    Handle<Image> IMG_Select;
    Handle<Image> IMG_BackGroung;

    void CollectViews() override;
};

/// Lists the palette's categories and fills the item list with the chosen one, which is remembered.
class QDCategoryListAdapter : public ListAdapter<QdCategoryListItemModel, QdCategoryListItemViewsHolder> {
public:
    Handle<QdEditorCategoryItems> CategoryItems;
    Handle<QdEditorItemsListAdapter> EditorItemsListAdapter;
    // Row of the chosen category, which is also its index in CategoryItems.
    int iSelect = 0;

    void loadParam();
    void saveParam() const;
    void onButtonClik(QdCategoryListItemViewsHolder& row);

private:
    void onWake() override { loadParam(); }
    void onEnable() override;
    void onStart() override { showSelected(); }
    void onDestroy() override { saveParam(); }
    void UpdateViewsHolder(QdCategoryListItemViewsHolder& row) override;

    void fillRows();
    void showSelected();
};

}  // namespace taltrove
