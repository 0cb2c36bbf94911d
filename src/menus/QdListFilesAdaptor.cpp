/*
 * Shows the files of the category that was handed over last and opens the one chosen. LoadData
 * reads the folder, offers the next level to the screen and then refills the rows. A reload can be
 * requested through a static flag, which the next frame step picks up.
 */
#include "menus/QdListFilesAdaptor.h"

#include "core/QdGlbOptions.h"
#include "location/QdFile.h"
#include "menus/QdFilesCategoryItems.h"
#include "menus/QdFilesSelectUI.h"
#include "play/QdRuleInfoStr.h"

namespace taltrove {

void QdFileViewsHolder::CollectViews() {
    FileRowViews::CollectViews();
    collect(IMG_isUse, "QDEditorNotUseImage");
    collect(PNL_Rules, "RulesPanel");
}

void QdListFilesAdaptor::LoadData(std::shared_ptr<QdFilesCategoryItem> pEditorItems) {
    if (!pEditorItems) return;
    EditorItems = std::move(pEditorItems);
    // Must precede the calls below, since the next level and the count both come from the files
    // read here.
    EditorItems->init();
    if (QdFilesSelectUI::me1) QdFilesSelectUI::me1->setNextLvl(EditorItems->getNextLvl(QdGlbOptions::GameLevel));
    refill(EditorItems->getCount());
}

void QdListFilesAdaptor::onFrame() {
    // Taking the flag also resets it, so one request causes one reload.
    if (std::exchange(isNeadReload, false)) LoadData(EditorItems);
}

void QdListFilesAdaptor::UpdateViewsHolder(QdFileViewsHolder& row) {
    const QdFileModel& model = Data[row.itemIndex];
    bindFileRow(row, QdFilesSelectUI::isDelFile);
    setShown(row.IMG_isUse, !model.isUse);
    // Rows are reused, so the panel is switched both on and off according to the present file.
    setShown(row.PNL_Rules, model.rule != nullptr);
    if (auto* limits = row.PNL_Rules->get<QdRuleInfoStr>(); limits && model.rule) limits->setRule(model.rule);
}

std::shared_ptr<QdFile> QdListFilesAdaptor::fileAt(int num) const {
    return EditorItems ? EditorItems->getQdFile(num) : nullptr;
}

QdFileModel QdListFilesAdaptor::modelAt(int num) const {
    // Needs EditorItems to be set; LoadData assigns it before refilling.
    const QdFilesCategoryItem& files = *EditorItems;
    return {{files.getTitle(num), files.getIconSprite(num), files.getNoDel(num), num},
            files.getIsUse(num),
            files.getRule(num)};
}

bool QdListFilesAdaptor::open(const std::shared_ptr<QdFile>& file) {
    // A locked file is refused here, before any attempt to load it.
    return file->isMayUse && QdFilesSelectUI::loadGameFromFile(file);
}

void QdListFilesAdaptor::showDeleteDialog(int) {
    if (QdFilesSelectUI::me1) QdFilesSelectUI::me1->showCanvas(QdFilesSelectUI::canvasType::DelFileDlg);
}

}  // namespace taltrove
