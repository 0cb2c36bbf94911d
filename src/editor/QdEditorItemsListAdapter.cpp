/*
 * Fills a list with the rows of a QdEditorItems and passes the clicked one on to the editor, the
 * avatar screen or the weapon screen. LoadData empties the list, and fillRows copies the rows into
 * Data after a short delay. A click only marks the row and stores clickIndex; onFrame calls
 * handOver in a later frame. The static flags ask for a reload or a new selection, and onFrame
 * clears each as it takes it.
 */
#include "editor/QdEditorItemsListAdapter.h"

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "editor/QDAddItemDlgUI.h"
#include "editor/QdEditorGUI.h"
#include "editor/QdEditorItems.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Widgets.h"
#include "menus/QdAvatarSelectUI.h"
#include "menus/QdWeaponsSelectUI.h"

namespace taltrove {
namespace {

constexpr float pressInterval = 0.4f;

QdEditorItemModel modelOf(const QdEditorItems& items, int i) {
    return {.title = items.getTitle(i),
            .SprtButtonIcon = items.getIconSprite(i),
            .NumItem = items.getNumItem(i),
            .CostPerNumItem = items.getCostPerNumItem(i),
            .MaxNumCost = items.getMaxNumCost(i),
            .isNeadBuy = items.isNeadBuy(i),
            .isMayBeBuy = items.isMayBeBuy(i)};
}

}  // namespace

void QdEditorItemViewsHolder::CollectViews() {
    collect(BTN_SelectCategory, "");
    collect(TXT_title, "QDEditorTitleText");
    collect(IMG_Select, "QDEditorItemSelectImage");
    collect(IMG_Icon, "QDEditorIconImage");
    collect(TXT_Cost, "QDEditorAddButton/QDEditorCostText");
    collect(TXT_Num, "QDEditorNumText");
    collect(BTN_AddItemNum, "QDEditorAddButton");
    collect(TXT_Loading, "QDEditorLoadingText");
}

void QdEditorItemsListAdapter::onEnable() {
    if (waitingFill) fillSoon();  // hiding the list ended the wait
}

void QdEditorItemsListAdapter::onFrame() {
    // Stands before handOver, so a flag raised there is taken one frame later, when selectItem
    // hides the loading text.
    if (std::exchange(isNeadReSelect, false)) selectItem(iSelect);
    if (std::exchange(isNeadReload, false) && EditorItems) reloadUses();
    // A click in frame 10 is handed over in frame 11 at the earliest, which lets the loading text
    // appear before the work starts. clickIndex is cleared first, so the row goes over once.
    if (clickIndex >= 0 && Clock::frame() > clickFrame) handOver(std::exchange(clickIndex, -1));
}

void QdEditorItemsListAdapter::LoadData(Handle<QdEditorItems> items) {
    if (!items) return;
    EditorItems = items;
    // A click that still waits belongs to the former category, and its index would pick a wrong
    // row in the new one.
    iSelect = clickIndex = -1;
    SetItems({});
    fillSoon();
}

void QdEditorItemsListAdapter::fillSoon() {
    // Ends an earlier wait, so that two quick calls of LoadData fill the list once.
    stop(waitingFill);
    waitingFill = after(fillDelay, action(*this, &QdEditorItemsListAdapter::fillRows));
}

void QdEditorItemsListAdapter::fillRows() {
    waitingFill = 0;
    Data.clear();
    for (int i = 0; EditorItems && i < EditorItems->getCount(); ++i) Data.push_back(modelOf(*EditorItems, i));
    refreshRows();
}

/// In place, so that the list stays scrolled to the item that was just used or bought.
void QdEditorItemsListAdapter::reloadUses() {
    EditorItems->loadSaveVals();
    // A fill that is still waiting will read the new counts itself.
    if (!waitingFill) fillRows();
}

void QdEditorItemsListAdapter::UpdateViewsHolder(QdEditorItemViewsHolder& row) {
    const QdEditorItemModel& model = Data[row.itemIndex];
    row.TXT_title->text = model.title;
    row.IMG_Icon->sprite = model.SprtButtonIcon;
    // itemIndex is read at the press, so the handler stays right when the holder comes to show
    // another row.
    row.BTN_SelectCategory->onClick = [this, &row] { onButtonClik(row); };

    row.TXT_Num->text = std::to_string(model.NumItem);
    row.TXT_Num->show(model.isMayBeBuy);
    row.TXT_Cost->text = std::to_string(model.CostPerNumItem) + QdGlbOptions::currencyChar;
    row.TXT_Cost->show(model.CostPerNumItem > 0);
    row.BTN_AddItemNum->show(model.isMayBeBuy);
    row.BTN_AddItemNum->onClick = [this, &row] { onButtonAddClik(row); };

    row.IMG_Select->show(row.itemIndex == iSelect);
    row.TXT_Loading->text = QdLocale::getInfoString(IDsInfo::INF_Loading);
    row.TXT_Loading->show(row.itemIndex == iSelect && clickIndex >= 0);
}

void QdEditorItemsListAdapter::selectItem(int index) {
    iSelect = index;
    for (QdEditorItemViewsHolder* row : visibleRows()) {
        row->IMG_Select->show(row->itemIndex == index);
        row->TXT_Loading->show(false);
    }
}

void QdEditorItemsListAdapter::deselectAll() {
    selectItem(-1);
}

// Both buttons of a row share this timer. After a press accepted at 10.0 s, one at 10.3 is refused
// and one at 10.5 is taken; a refused press doesn't restart the interval.
bool QdEditorItemsListAdapter::acceptPress() {
    if (!EditorItems || (pressBttonTime && Clock::now() - *pressBttonTime < pressInterval)) return false;
    pressBttonTime = Clock::now();
    return true;
}

void QdEditorItemsListAdapter::onButtonClik(QdEditorItemViewsHolder& row) {
    if (!acceptPress()) return;
    // Must come before setLoadingText: it hides the loading text of the visible rows, which would
    // wipe out the new message.
    selectItem(row.itemIndex);
    if (!setLoadingText(row)) return;
    clickIndex = row.itemIndex;
    clickFrame = Clock::frame();
}

bool QdEditorItemsListAdapter::setLoadingText(QdEditorItemViewsHolder& row) {
    // Only the editor checks the uses here; the other two screens also receive a row with none
    // left.
    if (typeUse != TypeUse::inEditor) return true;
    const bool isUsable = EditorItems->isUse(row.itemIndex);
    row.TXT_Loading->text = isUsable
                                ? QdLocale::getInfoString(IDsInfo::INF_Loading)
                                : QdLocale::format(IDsInfo::INF_LoadingErr, EditorItems->getNumItem(row.itemIndex));
    row.TXT_Loading->show(true);
    return isUsable;
}

void QdEditorItemsListAdapter::onButtonAddClik(QdEditorItemViewsHolder& row) {
    if (!QDAddItemDlgUI::me1 || !acceptPress()) return;
    QDAddItemDlgUI::me1->show(EditorItems->getItem(row.itemIndex));
    if (QdEditorGUI::me1) QdEditorGUI::me1->isShowAddDlg = true;
    if (QdAvatarSelectUI::me1) QdAvatarSelectUI::me1->showCanvas(QdAvatarSelectUI::canvasType::AddItemDlg);
    if (QdWeaponsSelectUI::me1) QdWeaponsSelectUI::me1->showCanvas(QdWeaponsSelectUI::canvasType::AddItemDlg);
}

void QdEditorItemsListAdapter::handOver(int index) {
    const Handle<QdEditorGUI> editor = QdEditorGUI::me1;
    if (const auto file = EditorItems->getQdFile(index); file && editor) {
        // The editor tells when the file is loaded.
        if (EditorItems->CategoryType == Qd_CategoryType::Labirint) return editor->onLoadLabirBtn(index, file);
        return editor->onLoadTemplateBtn(index, file);
    }
    // Raised even when there is no item, so that the loading text goes away again.
    isNeadReSelect = true;
    const auto item = EditorItems->getItem(index);
    if (!item) return;
    if (typeUse == TypeUse::inEditor && editor) editor->onSelectPrefab(item);
    if (typeUse == TypeUse::inAvatarSelet && QdAvatarSelectUI::me1) QdAvatarSelectUI::me1->onSelectPrefab(*item);
    if (typeUse == TypeUse::inWeaponSelect && QdWeaponsSelectUI::me1) QdWeaponsSelectUI::me1->onSelectPrefab(*item);
}

}  // namespace taltrove
