/*
 * Lists the saves that belong to the current base location and starts play from the chosen one.
 * LoadData rebuilds the list from baseLocationFile, and open links the save to that location
 * before loading its terrain.
 */
#include "menus/QdListSavesAdaptor.h"

#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "engine/host/Log.h"
#include "location/QdFiles.h"
#include "menus/QdSaveSelectUI.h"

namespace taltrove {

void QdListSavesAdaptor::LoadData(std::shared_ptr<QdFiles> pSaveItems) {
    if (!pSaveItems) return;
    SaveItems = std::move(pSaveItems);
    // Cleared even when no location is set, so the list is then empty and does not keep the saves
    // of an earlier one.
    SaveItems->Clear();
    if (QdGlbOptions::baseLocationFile) SaveItems->load(QdGlbOptions::baseLocationFile);
    refill(SaveItems->Count());
}

void QdListSavesAdaptor::onFrame() {
    if (std::exchange(isNeadReload, false)) LoadData(SaveItems);
}

std::shared_ptr<QdFile> QdListSavesAdaptor::fileAt(int num) const {
    return SaveItems ? SaveItems->getQdFile(num) : nullptr;
}

QdSavesModel QdListSavesAdaptor::modelAt(int num) const {
    return {SaveItems->getTitle(num), SaveItems->getIconSprite(num), SaveItems->getNoDel(num), num};
}

bool QdListSavesAdaptor::open(const std::shared_ptr<QdFile>& save) {
    const std::shared_ptr<QdFile> location = QdGlbOptions::baseLocationFile;
    // Each condition is tested before anything is changed, so a refusal leaves the save and the
    // shared state as they were.
    if (!location || SaveItems->type != QdFilesType::SaveGame || !checkTerrainOf(*save)) return false;
    makeCurrentFile(save);
    save->type = QdFilesType::SaveGame;
    save->isNotDel = false;
    // The save is tied to its location by object and by name, and this has to be done before the
    // scene loads.
    save->ParentFile = location;
    save->baseName = location->name;
    QdGlbOptions::curTerrainName = location->Terrain;
    QdSceenRetSteck::LoadScene(save->Terrain);
    return true;
}

void QdListSavesAdaptor::showDeleteDialog(int num) {
    Log::info("Del item dialog for item N:{}", num);
    if (QdSaveSelectUI::me1) QdSaveSelectUI::me1->showCanvas(QdSaveSelectUI::canvasType::DelFileDlg);
}

}  // namespace taltrove
