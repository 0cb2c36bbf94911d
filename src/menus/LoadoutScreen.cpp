/*
 * Common part of the screens where the player picks an item: it fills the captions, tracks the
 * chosen prefab and its catalogue entry, and switches between the choosing view and the purchase
 * dialog. The current canvas type decides what is shown and where the back key leads.
 */
#include "menus/LoadoutScreen.h"

#include "core/QdGlbOptions.h"
#include "editor/QDAddItemDlgUI.h"
#include "editor/QdEditorCategoryItems.h"
#include "editor/QdEditorItem.h"
#include "editor/QdEditorItemsListAdapter.h"
#include "engine/host/Text.h"

namespace taltrove {

void LoadoutScreen::setUp(IDsInfo title) {
    QdGlbOptions::Init();
    setCaption(TXT_Comment, text::replaced(baseLocationName(), "\n", " · "));
    setCaption(TXT_Titile, title);
    setCaption(TXT_isUseSave, IDsUIButton::isUseSaveAvatar);
    TGL_isUseSave->setOn(QdGlbOptions::isUseSaveAvatar);
    QdEditorItemsListAdapter::isNeadReload = true;
}

void LoadoutScreen::onSelectPrefab(const QdEditorItem& item) {
    const std::string path = QdEditorCategoryItems::GetCategoryDir(item.CategoryType) + item.PrefabName;
    // Picking the current item again does nothing. The path is stored before the overload that
    // takes a path runs, so that one already sees the new choice.
    if (path == curPrefabName) return;
    curPrefabName = path;
    onSelectPrefab(path);
}

void LoadoutScreen::findCatalogueEntry(const std::string& path) {
    curEItem = std::make_shared<QdEditorItem>();
    curEItem->setPrefabName(path);
    isNeadBuy = curEItem->isNeadBuy();
}

void LoadoutScreen::showCanvas(canvasType cType) {
    if (cType == curentCanvasType) return;
    curentCanvasType = cType;
    const bool isChoosing = cType == canvasType::selectFileDlg;
    // The dialog is optional in a scene, while the other parts are shown only during choosing.
    if (AddItemDlg) setShown(AddItemDlg->CNV_ADDItem, cType == canvasType::AddItemDlg);
    setShown(MenuCanvas, isChoosing);
    setShown(selectSaveDlg, isChoosing);
    setShown(GobjPlatform, isChoosing);
    setShown(preview(), isChoosing);
    if (!isChoosing || !curEItem) return;
    curEItem->load();  // The player may just have bought it.
    isNeadBuy = curEItem->isNeadBuy();
}

void LoadoutScreen::onButtonBuy() {
    if (!AddItemDlg || !curEItem) return;
    PlayButton(true);
    showCanvas(canvasType::AddItemDlg);
    AddItemDlg->show(curEItem);
}

void LoadoutScreen::followBackKey() {
    if (!isBackPressed()) return;
    // With the dialog open, back cancels it instead of leaving the screen.
    if (curentCanvasType == canvasType::AddItemDlg && AddItemDlg) return AddItemDlg->onBtnCancel();
    onButtomExit();
}

}  // namespace taltrove
