#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace taltrove {

class Image;
class InputField;
class QdEditorItem;
class Text;

/// The dialog in which uses of an item are bought for the game's currency. Its host shows it; it hides itself.
class QDAddItemDlgUI : public Component {
public:
    static inline Handle<QDAddItemDlgUI> me1;

    Handle<SceneObject> CNV_ADDItem;
    Handle<SceneObject> PNL_InfoItem;
    Handle<Text> TXT_ItemName;
    Handle<Image> IMG_ItemIcon;
    Handle<SceneObject> PNL_AddItem;
    Handle<Text> TXT_PlayerCurrencySum;
    Handle<Text> TXT_PlayerCurrencySumNew;
    Handle<Text> TXT_ItemCost;
    Handle<Text> TXT_ItemNum;
    Handle<Text> TXT_ItemNumNew;
    Handle<InputField> IF_ItemAdd;
    Handle<Text> TXT_CurrencySum;
    Handle<SceneObject> BTN_Ok;
    Handle<SceneObject> BTN_Add1;
    Handle<SceneObject> BTN_Sub1;

    std::shared_ptr<QdEditorItem> curItem;
    int addNum = 1;  ///< Uses asked for.
    // What buying would come to; 64 bits wide, so that no typed count can overflow them
    std::int64_t NewNum = 0;
    std::int64_t CurrencySum = 0;
    std::int64_t PlayerCurrencySumNew = 0;

    void show(std::shared_ptr<QdEditorItem> item);
    bool recalkValue();
    void ExitDlg(bool isNeadReload);

    void onItemAddChg();
    void onAddBtn(int i);
    void onBtnOk();
    void onBtnCancel() { ExitDlg(false); }

private:
    void onWake() override;
    bool isAffordable() const { return PlayerCurrencySumNew >= 0; }
    void showAddNum();
};

}  // namespace taltrove
