/*
 * Prepares the screen shown before a game: it builds the list of saves, hands it to the list
 * adaptor and leads on to a new game or to the avatar, weapon and rule scenes. A new game becomes
 * the current file in memory before its terrain scene is loaded.
 */
#include "menus/QdSaveSelectUI.h"

#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "location/QdFiles.h"
#include "menus/QdListSavesAdaptor.h"

namespace taltrove {

void QdSaveSelectUI::onStart() {
    QdGlbOptions::Init();
    setCaption(TXT_NewButton, IDsUIButton::NEWGAME);
    setCaption(TXT_Comment, baseLocationName());
    setCaption(TXT_Loads, IDsInfo::INF_Loading);
    setCaption(TXT_Avatars, IDsUIButton::AVATARS);
    setCaption(TXT_Rules, IDsUIButton::RULES);
    setCaption(TXT_Slots, IDsUIButton::SLOTS);
    setCaption(TXT_Titile, fileListTitle(selectFileType));
    setShown(Btn_NewButton, isShowNewBtn);
    setShown(TXT_Loads, false);

    const auto& location = QdGlbOptions::baseLocationFile;
    curFiles = std::make_shared<QdFiles>(QdFilesType::SaveGame, location ? location->SubType : QdFileSubCateogory::Dft);
    curFiles->DftItemSprite = DftItemSprite;
    // Screen and adaptor share one QdFiles object; it is handed over before the reload is
    // requested below.
    if (SaveAdaptor) SaveAdaptor->SaveItems = curFiles;
    QdListSavesAdaptor::isNeadReload = true;
}

void QdSaveSelectUI::onFrame() {
    if (!isBackPressed()) return;
    // From the delete dialog, back returns to the list; only from the list does it leave the
    // screen.
    if (curentCanvasType == canvasType::DelFileDlg) return showCanvas(canvasType::selectSaveDlg);
    onButtomExit();
}

// The pointer is taken by value, so the base file stays alive even when the caller passes
// baseLocationFile itself, which is reassigned at the end. A null base changes nothing.
void QdSaveSelectUI::MakeGameSave(std::shared_ptr<QdFile> baseFile) {
    if (!baseFile) return;
    const auto save = std::make_shared<QdFile>();
    save->name = save->baseName = baseFile->name;
    save->nameLocale = baseFile->nameLocale;
    save->Terrain = baseFile->Terrain;
    save->path = baseFile->path;
    save->FileName = baseFile->FileName;
    save->type = baseFile->type;
    save->SubType = baseFile->SubType;
    save->isNotDel = false;
    save->ParentFile = baseFile;
    // Only typeSave marks this as a game save; type, path and file name are still those of the
    // location.
    save->typeSave = QdFilesType::SaveGame;

    makeCurrentFile(save);
    QdGlbOptions::curTerrainName = baseFile->Terrain;
    // The move empties baseFile, so it must come after the last read of it.
    QdGlbOptions::baseLocationFile = std::move(baseFile);
}

void QdSaveSelectUI::showCanvas(canvasType cType) {
    curentCanvasType = cType;
    setShown(MenuCanvas, cType == canvasType::selectSaveDlg);
    setShown(selectSaveDlg, cType == canvasType::selectSaveDlg);
    setShown(DelFileDlg, cType == canvasType::DelFileDlg);
}

void QdSaveSelectUI::onButtomNew() {
    if (!QdGlbOptions::baseLocationFile) return;
    setShown(TXT_Loads, true);
    PlayButton(true);
    MakeGameSave(QdGlbOptions::baseLocationFile);
    QdSceenRetSteck::LoadScene(QdGlbOptions::curTerrainName);
}

void QdSaveSelectUI::onButtomAvatar() {
    QdSceenRetSteck::LoadScene("QdAvatarSelect");
}

void QdSaveSelectUI::onButtomSlots() {
    QdSceenRetSteck::LoadScene("QdWeaponsSelect");
}

void QdSaveSelectUI::onButtomRule() {
    QdSceenRetSteck::LoadScene("QdRuleEditor");
}

}  // namespace taltrove
