/*
 * Runs the file selection screen and prepares the shared state that the next scene reads. Opening
 * or creating a file first fills the statics of QdGlbOptions, and for some types those of
 * QdMenuEditorLabir or QdSaveSelectUI, and then loads a scene. Editing goes straight to the
 * terrain, whereas play passes through the choice of a save. The canvases for the list and for
 * deletion take turns.
 */
#include "menus/QdFilesSelectUI.h"

#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "editor/QdMenuEditorLabir.h"
#include "location/QdFile.h"
#include "location/QdTerrainIO.h"
#include "menus/FileActions.h"
#include "menus/QdDelFileDlg.h"
#include "menus/QdSaveSelectUI.h"
#include "play/QdRule.h"

namespace taltrove {
namespace {

void useStoredEditorRule() {
    QdGlbOptions::CurRule = std::make_shared<QdRule>();
    QdGlbOptions::CurRule->loadCurParam();
}

void openLocation(const std::shared_ptr<QdFile>& file) {
    const bool isEditing = QdGlbOptions::isEditorGame();
    makeCurrentFile(file);
    if (file->curRule) {
        QdGlbOptions::CurRule = file->curRule;
        // The rule is locked for play and left open to changes while editing.
        QdGlbOptions::CurRule->isNotChange = !isEditing;
    }
    if (isEditing) return QdSceenRetSteck::LoadScene(file->Terrain);

    // When editing, a file without a rule keeps the current one; for play the stored parameters
    // are loaded instead.
    if (!file->curRule) useStoredEditorRule();
    // The save list reads this to find the saves of the location, so it is set before the scene
    // loads.
    QdGlbOptions::baseLocationFile = file;
    QdSaveSelectUI::selectFileType = file->type;
    QdSceenRetSteck::LoadScene("QdSavaSelect");
}

void startNewFile(QdFilesType type, IDsInfo defaultName, const std::string& scene) {
    QdGlbOptions::isNewTerrain = type != QdFilesType::LibirintPreset;
    // A fresh object keeps the new file from writing into the one opened before.
    QdGlbOptions::curSaveFile = std::make_shared<QdFile>();
    QdGlbOptions::curSaveFile->type = type;
    QdGlbOptions::curSaveFile->SubType = QdFileSubCateogory::User;
    QdGlbOptions::curSaveName = QdLocale::getInfoString(defaultName);
    QdSceenRetSteck::LoadScene(scene);
}

}  // namespace

void QdFilesSelectUI::onStart() {
    QdGlbOptions::Init();
    useStoredEditorRule();
    setCaption(TXT_NewButton, IDsUIButton::NEWGAME);
    setCaption(TXT_Comment, "");
    setCaption(TXT_Titile, fileListTitle(selectFileType));
    // Rows read the static isDelFile, so files can be deleted from this list just in editor mode.
    isShowNewBtn = isDelFile = QdGlbOptions::isEditorGame();
    setShown(Btn_NewButton, isShowNewBtn);
    // The file list may have offered a level before this start ran; without the flag, that offer
    // would be withdrawn here.
    if (!isSetNextLvl) setNextLvl(nullptr);
}

void QdFilesSelectUI::onFrame() {
    if (!isBackPressed()) return;
    // With the delete dialog open, Escape goes back to the list and does not leave the screen.
    if (curentCanvasType == canvasType::DelFileDlg) return showCanvas(canvasType::selectFileDlg);
    onButtomExit();
}

void QdFilesSelectUI::showCanvas(canvasType cType) {
    curentCanvasType = cType;
    setShown(MenuCanvas, cType == canvasType::selectFileDlg);
    setShown(selectFileDlg, cType == canvasType::selectFileDlg);
    setShown(DelFileDlg, cType == canvasType::DelFileDlg);
}

void QdFilesSelectUI::setNextLvl(std::shared_ptr<QdFile> newLvlFile) {
    // A locked level is treated like a missing one.
    nextLvlFile = newLvlFile && newLvlFile->isMayUse ? std::move(newLvlFile) : nullptr;
    const bool isOffered = nextLvlFile && !QdGlbOptions::isEditorGame();
    setShown(Btn_NextLvl, isOffered);
    if (!isOffered) return;
    isSetNextLvl = true;
    setCaption(TXT_NextLvlButton, QdLocale::format(IDsUIButton::TXT_GAME_OVER_NEXT_Level, QdGlbOptions::GameLevel + 1));
}

bool QdFilesSelectUI::loadGameFromFile(const std::shared_ptr<QdFile>& curFile) {
    // A null file is read as type None and so ends in the default branch, which returns false.
    switch (curFile ? curFile->type : QdFilesType::None) {
        case QdFilesType::Locations:
        case QdFilesType::LocationsLVL:
        case QdFilesType::Template:
            // Checked before openLocation changes the shared state, so a refused file does not
            // become the current one.
            if (!checkTerrainOf(*curFile)) return false;
            openLocation(curFile);
            return true;
        case QdFilesType::LibirintPreset:
            makeCurrentFile(curFile);
            QdMenuEditorLabir::loadQdFile = curFile;
            QdSceenRetSteck::LoadScene("QdMenuEditorLabir");
            return true;
        default: return false;
    }
}

void QdFilesSelectUI::onButtomNew() {
    PlayButton(true);
    switch (selectFileType) {
        case QdFilesType::Locations:
        case QdFilesType::LocationsLVL:  // The save dialog turns a location into a level.
            return startNewFile(QdFilesType::Locations, IDsInfo::INF_DFTNAME, "QdFormNewEditor");
        case QdFilesType::Template:
            return startNewFile(QdFilesType::Template, IDsInfo::INF_DFTNAME, QdTerrainIO::templateTerrain);
        case QdFilesType::LibirintPreset:
            // Cleared so that a preset opened earlier is not loaded into the new one.
            QdMenuEditorLabir::loadQdFile = nullptr;
            return startNewFile(QdFilesType::LibirintPreset, IDsInfo::INF_LABIR_NEW, "QdMenuEditorLabir");
        default: return;
    }
}

}  // namespace taltrove
