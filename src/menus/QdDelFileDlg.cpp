/*
 * Confirms the deletion of curFile and goes back to the screen that asked. Whether a
 * QdSaveSelectUI exists when the dialog is enabled decides both which list is told to reload and
 * which canvas is shown again.
 */
#include "menus/QdDelFileDlg.h"

#include "location/QdFile.h"
#include "menus/QdFilesSelectUI.h"
#include "menus/QdListFilesAdaptor.h"
#include "menus/QdListSavesAdaptor.h"
#include "menus/QdSaveSelectUI.h"

namespace taltrove {

void QdDelFileDlg::onEnable() {
    setCaption(TXT_BtnNameOk, IDsUIButton::OK);
    setCaption(TXT_BtnNameCancel, IDsUIButton::CANCEL);
    isReturnInSave = bool(QdSaveSelectUI::me1);
    if (!curFile) return setCaption(TXT_TitleDlg, IDsInfo::INF_UNONE);
    setCaption(TXT_TitleDlg, QdLocale::format(IDsInfo::INF_ISDELGAME, curFile->getListName()));
}

void QdDelFileDlg::onBtnOk() {
    // The reload is only flagged below; the list carries it out in its own frame step.
    if (curFile) deleteFile(*curFile);
    (isReturnInSave ? QdListSavesAdaptor::isNeadReload : QdListFilesAdaptor::isNeadReload) = true;
    onBtnCancel();
}

void QdDelFileDlg::onBtnCancel() {
    if (isReturnInSave)
        QdSaveSelectUI::me1->showCanvas(QdSaveSelectUI::canvasType::selectSaveDlg);
    else if (QdFilesSelectUI::me1)
        QdFilesSelectUI::me1->showCanvas(QdFilesSelectUI::canvasType::selectFileDlg);
}

}  // namespace taltrove
