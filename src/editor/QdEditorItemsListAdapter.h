#pragma once

#include <optional>
#include <string>

#include "engine/ui/ListView.h"
#include "engine/ui/Sprite.h"

namespace taltrove {

class Button;
class Image;
class QdEditorItems;
class Text;

struct QdEditorItemModel {
    std::string title;
    SpritePtr SprtButtonIcon;
    int NumItem = -1;
    int CostPerNumItem = 0;
    int MaxNumCost = -1;
    bool isNeadBuy = false;
    bool isMayBeBuy = false;
};

class QdEditorItemViewsHolder : public ViewsHolder {
public:
    Handle<Button> BTN_SelectCategory;
    Handle<Text> TXT_title;
    Handle<Image> IMG_Select;
    Handle<Image> IMG_Icon;
    Handle<Text> TXT_Cost;
    Handle<Text> TXT_Num;
    Handle<Button> BTN_AddItemNum;
    Handle<Text> TXT_Loading;

    void CollectViews() override;
};

/// Lists the rows of one category, and hands the one that is clicked to the screen that hosts the list.
class QdEditorItemsListAdapter : public ListAdapter<QdEditorItemModel, QdEditorItemViewsHolder> {
public:
    enum class TypeUse { inEditor, inAvatarSelet, inWeaponSelect };

    /// Seconds before the rows appear, so that the frame of the click stays short.
    static constexpr float fillDelay = 0.1f;

    static inline bool isNeadReload = false;    ///< Asks for uses and rows to be read again.
    static inline bool isNeadReSelect = false;  ///< Tells that what was clicked has been loaded.

    Handle<QdEditorItems> EditorItems;
    int iSelect = -1;
    TypeUse typeUse = TypeUse::inEditor;

    /// The rows appear a moment later.
    void LoadData(Handle<QdEditorItems> items);
    void selectItem(int index);
    void deselectAll();

    /// Tells under the row that it is loading, or why not; false when it can't be taken.
    bool setLoadingText(QdEditorItemViewsHolder& row);
    void onButtonClik(QdEditorItemViewsHolder& row);
    void onButtonAddClik(QdEditorItemViewsHolder& row);

private:
    void onEnable() override;
    void onFrame() override;
    void UpdateViewsHolder(QdEditorItemViewsHolder& row) override;

    void fillSoon();
    void fillRows();
    void reloadUses();
    bool acceptPress();
    void handOver(int index);

    std::optional<float> pressBttonTime;
    int clickIndex = -1;  ///< The row that is handed over in the next frame.
    std::int64_t clickFrame = 0;
    RoutineId waitingFill = 0;
};

}  // namespace taltrove
