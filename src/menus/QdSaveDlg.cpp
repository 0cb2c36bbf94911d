#include "menus/QdSaveDlg.h"

#include "character/QdMobileControlEdit.h"
#include "character/vok_zel_FirstPersonController.h"
#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "engine/host/Text.h"
#include "engine/input/Input.h"
#include "location/QdFile.h"
#include "location/QdTerrainIO.h"
#include "menus/Captions.h"
#include "play/QdMenuManager.h"
#include "play/QdRule.h"
#include "play/QdRuleReferee.h"

namespace taltrove {
namespace {

/// Templates and game saves have no level number, and no choice about their rule.
bool isEditingLocation() {
    const auto& file = QdGlbOptions::curSaveFile;
    return QdGlbOptions::isEditorGame() && file &&
           (file->type == QdFilesType::Locations || file->type == QdFilesType::LocationsLVL);
}

IDsUIButton cancelCaption(bool isExit) {
    if (!isExit) return IDsUIButton::CANCEL;
    return QdGlbOptions::isEditorGame() ? IDsUIButton::ExitNoSave : IDsUIButton::STOPGAME;
}

}  // namespace

void QdSaveDlg::onWake() {
    QdMenuManager::SaveDlg = this;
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
    setShowLevel();
    setShowCurRule();
}

void QdSaveDlg::onFrame() {
    if (isSaveDlg && Input::wasPressed(Key::Escape)) onBtnReturn();
}

void QdSaveDlg::setDlgActive(bool isActive, bool isExit) {
    isSaveDlg = isActive;
    isExitDlg = isExit;
    setCaption(TXT_TitleSaveName, isExit ? IDsInfo::QST_GAME : IDsInfo::TIT_SAVENAME);
    setCaption(TXT_BtnNameCancel, cancelCaption(isExit));
    setShown(Btn_Return, isExit);
    setShown(DlgCanvas, isActive);

    QdMenuManager::isMainMenu = QdMenuManager::isMainMenuButton = !isActive;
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
    if (!QdFile::isValidName(FieldSaveName->text()))
        return QdMsg::msgBox(QdLocale::getInfoString(IDsInfo::ERR_BLANKNAME));
    if (!save(FieldSaveName->text())) return;
    if (isExitDlg) return QdSceenRetSteck::LoadReturn();
    setDlgActive(false, false);
}

bool QdSaveDlg::save(const std::string& name) {
    const std::shared_ptr<QdFile> file = QdGlbOptions::curSaveFile;
    if (!file || QdMenuManager::isLoadFailed) return false;
    QdGlbOptions::curSaveName = name;
    file->path.clear();  // The writer derives the folder anew.
    if (QdGlbOptions::CurRule)
        QdGlbOptions::CurRule->isSaveInFile = !QdGlbOptions::isEditorGame() || (isShowRule && TGL_isCurRule->isOn());
    if (QdGlbOptions::isEditorGame()) applyEditorChoices();

    if (QdTerrainIO::SaveTerrain(name)) return true;
    QdMsg::msgBox(QdLocale::format(IDsInfo::ERR_COPY_FILE, file->getFullFileName()));
    return false;
}

void QdSaveDlg::applyEditorChoices() const {
    // The file keeps the builder's pose, which must be a standing one.
    if (vok::zel::vok_zel_FirstPersonController::isCrouch && QdMobileControlEdit::me1)
        QdMobileControlEdit::me1->onButtonStanding();

    QdFile& file = *QdGlbOptions::curSaveFile;
    if (isEditingLocation()) {
        file.GameLevel = TGL_isLevel->isOn() ? text::toInt(FieldLevel->text()).value_or(0) : -1;
        file.type = file.GameLevel < 0 ? QdFilesType::Locations : QdFilesType::LocationsLVL;
    }
    file.SubType = QdFileSubCateogory::User;
}

void QdSaveDlg::onBtnCancel() {
    const bool wasExit = isExitDlg;
    if (wasExit && QdGlbOptions::isEditorGame()) return QdSceenRetSteck::LoadReturn();
    setDlgActive(false, false);
    if (wasExit && QdRuleReferee::me1) QdRuleReferee::me1->stopManualUser();
}

}  // namespace taltrove
