/*
 * Runs the dialog that saves the current file under a typed name, both during editing and in play,
 * and its variant for leaving. Confirming checks the name, asks before another file is replaced,
 * then writes the terrain and either closes the dialog or leaves the scene. What the form offers
 * depends on the game type and the current file's type. The static flags tell other code whether
 * the dialog is open, so opening and closing go through setDlgActive.
 */
#include "menus/QdSaveDlg.h"

#include "character/QdMobileControlEdit.h"
#include "character/vok_zel_FirstPersonController.h"
#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "engine/host/Files.h"
#include "engine/host/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "location/QdFile.h"
#include "location/QdTerrainIO.h"
#include "menus/Captions.h"
#include "play/QdMenuManager.h"
#include "play/QdRule.h"
#include "play/QdRuleReferee.h"
#include "texts/Notices.h"

namespace taltrove {
namespace {

/// Templates and game saves have no level number, and no choice about their rule.
bool isEditingLocation() {
    const auto& file = QdGlbOptions::curSaveFile;
    return QdGlbOptions::isEditorGame() && file &&
           (file->type == QdFilesType::Locations || file->type == QdFilesType::LocationsLVL);
}

// Matches onBtnCancel: on leaving, the editor drops the changes and goes back, while play is
// stopped through the referee.
IDsUIButton cancelCaption(bool isExit) {
    if (!isExit) return IDsUIButton::CANCEL;
    return QdGlbOptions::isEditorGame() ? IDsUIButton::ExitNoSave : IDsUIButton::STOPGAME;
}

/// The file keeps the builder's pose, which must be a standing one.
void standBuilderUp() {
    if (vok::zel::vok_zel_FirstPersonController::isCrouch && QdMobileControlEdit::me1)
        QdMobileControlEdit::me1->onButtonStanding();
}

}  // namespace

void QdSaveDlg::onWake() {
    QdMenuManager::SaveDlg = this;
    // Static flags survive a scene change, and leaving through the dialog doesn't reset them, so
    // each new dialog starts them afresh.
    isSaveDlg = isExitDlg = false;
    setShown(DlgCanvas, false);
}

void QdSaveDlg::onStart() {
    setCaption(TXT_BtnNameOk, IDsUIButton::SAVEGAME);
    setCaption(TXT_isLevel, IDsUIButton::isLevel);
    setCaption(TXT_BtnNameReturn, IDsUIButton::Return);
    setCaption(TXT_isCurRule, IDsUIButton::RULES);
    if (const auto& file = QdGlbOptions::curSaveFile; file && QdGlbOptions::isEditorGame()) {
        TGL_isLevel->setOn(file->type == QdFilesType::LocationsLVL);
        FieldLevel->setText(std::to_string(file->GameLevel));
        TGL_isCurRule->setOn(file->curRule != nullptr);
    }
    // Must follow the toggles set above, because the level field is shown only while TGL_isLevel
    // is on.
    setShowLevel();
    setShowCurRule();
}

void QdSaveDlg::onFrame() {
    if (!isSaveDlg) return;
    if (Input::wasPressed(Key::Escape)) return onBtnReturn();
    if (Input::wasPressed(Key::Return) || Input::wasPressed(Key::KeypadEnter)) onBtnOk();
}

void QdSaveDlg::setDlgActive(bool isActive, bool isExit, bool wasStripOpen) {
    isSaveDlg = isActive;
    isExitDlg = isExit;
    // Kept only on opening. Closing calls leave the argument at its default of false, which would
    // otherwise erase the remembered state and keep the strip shut.
    if (isActive) reopensStrip = wasStripOpen;
    setCaption(TXT_TitleSaveName, isExit ? IDsInfo::QST_GAME : IDsInfo::TIT_SAVENAME);
    setCaption(TXT_BtnNameCancel, cancelCaption(isExit));
    setShown(Btn_Return, isExit);
    setShown(DlgCanvas, isActive);

    QdMenuManager::isMainMenuButton = !isActive;
    QdMenuManager::isMainMenu = !isActive && reopensStrip;
    if (QdMenuManager::me1) QdMenuManager::me1->setActiveControl(!isActive);
    if (isActive) FieldSaveName->setText(QdGlbOptions::curSaveName);
    setShowLevel();
    setShowCurRule();
}

void QdSaveDlg::setShowLevel() {
    setShown(TGL_isLevel, isEditingLocation());
    setShown(FieldLevel, isEditingLocation() && TGL_isLevel->isOn());
}

void QdSaveDlg::setShowCurRule() {
    isShowRule = isEditingLocation();
    setShown(TGL_isCurRule, isShowRule);
}

void QdSaveDlg::onBtnOk() {
    const std::string& name = FieldSaveName->text();
    if (const std::string refusal = QdFile::refusalOf(name); !refusal.empty()) return QdMsg::msgBox(refusal);
    // This check must precede wouldReplaceOtherWork, which dereferences curSaveFile.
    if (!QdGlbOptions::curSaveFile || QdMenuManager::isLoadFailed) return;
    if (!wouldReplaceOtherWork(name)) return saveAndClose(name);

    QdMsg::msgBox(noticeAbout(Notice::ReplaceFile, name), QdMsg::TypeDialog::YesNO,
                  [self = Handle(this), name](QdMsg::TypeButtonAnswer answer) {
                      if (self && answer == QdMsg::TypeButtonAnswer::Yes) self->saveAndClose(name);
                  });
}

/// Every new location starts with the same name, so this is easily done by accident.
bool QdSaveDlg::wouldReplaceOtherWork(const std::string& name) const {
    if (!QdGlbOptions::isEditorGame()) return false;
    const QdFile& opened = *QdGlbOptions::curSaveFile;
    // The target path is worked out on a copy, so the current file is unchanged if the player
    // answers no.
    QdFile target = opened;
    chooseFolder(target);
    target.name = name;
    target.setTerrain(Scenes::activeName());
    const Path targetPath = target.getFullFileName();
    // Saving over the opened file itself needs no question; only a different existing file counts.
    return Files::isFile(targetPath) && targetPath != Path(opened.path) / opened.FileName;
}

void QdSaveDlg::saveAndClose(const std::string& name) {
    if (!save(name)) return;
    // Set only after a successful write, as the dialog fills its name field from it on the next
    // opening.
    QdGlbOptions::curSaveName = name;
    if (isExitDlg) return QdSceenRetSteck::LoadReturn();
    setDlgActive(false, false);
}

bool QdSaveDlg::save(const std::string& name) {
    const bool isEditing = QdGlbOptions::isEditorGame();
    if (QdGlbOptions::CurRule)
        QdGlbOptions::CurRule->isSaveInFile = !isEditing || (isShowRule && TGL_isCurRule->isOn());
    if (isEditing) standBuilderUp();

    QdFile& file = *QdGlbOptions::curSaveFile;
    // Must be copied before chooseFolder clears the path and may change level and type; a failed
    // write restores it.
    const QdFile opened = file;
    chooseFolder(file);
    const FileOutcome saved = QdTerrainIO::SaveTerrain(name);
    if (saved) return true;
    // Without a path, a name was refused: the game's own, or the name of the location that its saves go with.
    const std::string fileName = file.getFullFileName();
    const std::string& refusedName = file.baseName.empty() ? name : file.baseName;
    QdMsg::msgBox(writeFailureAbout(fileName.empty() ? refusedName : fileName, saved.refusal));
    file = opened;  // "Repeat" must not load a file that was never written
    return false;
}

void QdSaveDlg::chooseFolder(QdFile& file) const {
    file.path.clear();
    if (QdGlbOptions::isEditorGame()) file.SubType = QdFileSubCateogory::User;
    if (!isEditingLocation()) return;
    // Toggle on with "12" gives level 12 and type LocationsLVL; text that is no number gives level
    // 0, still LocationsLVL. Toggle off gives -1 and so Locations.
    file.GameLevel = TGL_isLevel->isOn() ? text::toInt(FieldLevel->text()).value_or(0) : -1;
    file.type = file.GameLevel < 0 ? QdFilesType::Locations : QdFilesType::LocationsLVL;
}

void QdSaveDlg::onBtnCancel() {
    // Read first, because setDlgActive clears isExitDlg before the referee is told to stop.
    const bool wasExit = isExitDlg;
    if (wasExit && QdGlbOptions::isEditorGame()) return QdSceenRetSteck::LoadReturn();
    setDlgActive(false, false);
    if (wasExit && QdRuleReferee::me1) QdRuleReferee::me1->stopManualUser();
}

}  // namespace taltrove
