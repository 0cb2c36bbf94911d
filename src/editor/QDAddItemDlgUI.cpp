/*
 * Prices the uses of an item that the player asks for and takes the payment. Typing and the step
 * buttons both set addNum and then call recalkValue, which derives the new total, the cost and the
 * remaining money and switches the buttons to match. Confirming derives them once more, stores the
 * balance and the item, and leaves through ExitDlg.
 */
#include "editor/QDAddItemDlgUI.h"

#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "editor/QdEditorItem.h"
#include "editor/QdEditorItemsListAdapter.h"
#include "engine/host/Settings.h"
#include "engine/host/Text.h"
#include "engine/ui/Widgets.h"
#include "menus/QdAvatarSelectUI.h"
#include "menus/QdWeaponsSelectUI.h"

namespace taltrove {
namespace {

constexpr std::int64_t mostUses = std::numeric_limits<int>::max();

std::string money(std::int64_t amount) {
    return std::to_string(amount) + QdGlbOptions::currencyChar;
}

}  // namespace

void QDAddItemDlgUI::onWake() {
    me1 = this;
}

void QDAddItemDlgUI::show(std::shared_ptr<QdEditorItem> item) {
    if (!item) return;
    curItem = std::move(item);
    IMG_ItemIcon->sprite = curItem->getIconSprite();
    TXT_ItemName->text = curItem->title;
    PNL_InfoItem->setActive(true);
    PNL_AddItem->setActive(curItem->TypeBuy == QdEditorItem::EditorItemType::BuyInternalCurrency);
    TXT_PlayerCurrencySum->text = money(QdGlbOptions::currencySum);
    TXT_ItemCost->text = money(curItem->CostPerNumItem);
    TXT_ItemNum->text = std::to_string(curItem->NumItem);
    addNum = 1;
    recalkValue();
    showAddNum();
}

bool QDAddItemDlgUI::recalkValue() {
    if (!curItem) return true;
    addNum = std::max(addNum, 1);
    // A maximum of 0 or less stands for no limit but that of int. An item already above its
    // maximum keeps its count: 12 owned with a maximum of 10 make the cap 12, so nothing is added
    // or charged.
    const std::int64_t cap = curItem->MaxNumCost > 0 ? std::max(curItem->MaxNumCost, curItem->NumItem) : mostUses;
    NewNum = std::min(std::int64_t{curItem->NumItem} + addNum, cap);
    // Only uses that fit under the cap are charged: 8 owned, 5 asked for and a cap of 10 come to 2
    // paid uses.
    CurrencySum = (NewNum - curItem->NumItem) * curItem->CostPerNumItem;
    PlayerCurrencySumNew = QdGlbOptions::currencySum - CurrencySum;

    TXT_ItemNumNew->text = std::to_string(NewNum);
    TXT_CurrencySum->text = money(CurrencySum);
    TXT_PlayerCurrencySumNew->text = money(PlayerCurrencySumNew);
    TXT_PlayerCurrencySumNew->style.color = isAffordable() ? theme::text : theme::danger;
    BTN_Sub1->setActive(addNum > 1);
    BTN_Add1->setActive(NewNum < cap && isAffordable());
    BTN_Ok->setActive(isAffordable());
    return true;
}

void QDAddItemDlgUI::showAddNum() {
    IF_ItemAdd->setText(std::to_string(addNum));
}

void QDAddItemDlgUI::onItemAddChg() {
    // Text that gives no number counts as 0, which recalkValue raises to 1.
    addNum = text::toInt(IF_ItemAdd->text()).value_or(0);
    recalkValue();
    // An emptied field stays empty, or its last digit could never be replaced.
    if (!IF_ItemAdd->text().empty()) showAddNum();
}

void QDAddItemDlgUI::onAddBtn(int i) {
    QdEditorGUI::isGUIButtonPress = true;
    // Added in 64 bits, because a step up from the largest int would overflow before the clamp.
    addNum = int(std::clamp<std::int64_t>(std::int64_t{addNum} + i, 1, mostUses));
    recalkValue();
    showAddNum();
}

void QDAddItemDlgUI::onBtnOk() {
    QdEditorGUI::isGUIButtonPress = true;
    // The balance may have changed since the last edit, so the payment is worked out from its
    // present value.
    recalkValue();
    if (!curItem || !isAffordable()) return;
    QdGlbOptions::currencySum = int(PlayerCurrencySumNew);
    Settings::setInt(QdGlbOptions::SVID_CURRENSYSUM, QdGlbOptions::currencySum);
    curItem->NumItem = int(NewNum);
    curItem->save();
    ExitDlg(true);
}

void QDAddItemDlgUI::ExitDlg(bool isNeadReload) {
    QdEditorGUI::isGUIButtonPress = true;
    QdEditorItemsListAdapter::isNeadReload = isNeadReload;
    if (QdEditorGUI::me1) QdEditorGUI::me1->isShowAddDlg = false;
    // Whichever selection screens exist return to their file dialog; neither is required.
    if (QdAvatarSelectUI::me1) QdAvatarSelectUI::me1->showCanvas(QdAvatarSelectUI::canvasType::selectFileDlg);
    if (QdWeaponsSelectUI::me1) QdWeaponsSelectUI::me1->showCanvas(QdWeaponsSelectUI::canvasType::selectFileDlg);
    CNV_ADDItem->setActive(false);
}

}  // namespace taltrove
