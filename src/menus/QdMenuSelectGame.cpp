/*
 * Shows the saved games of the current location and opens, shares or deletes the chosen one. The
 * GUI pass draws the rows; a pressed icon sets a static flag, records its row and makes that save
 * the current file. The frame step then reads the flags and acts on the current file, not on the
 * row. onStart must build the list first, because the GUI pass uses it straight away.
 */
#include "menus/QdMenuSelectGame.h"

#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "core/QdSceeneSizer.h"
#include "engine/host/Host.h"
#include "engine/scene/Resources.h"
#include "location/QdFiles.h"
#include "location/QdTerrainIO.h"
#include "menus/FileActions.h"
#include "menus/QdSaveSelectUI.h"

namespace taltrove {
namespace {

using Sizer = QdSceeneSizer;

}  // namespace

void QdMenuSelectGame::onStart() {
    QdGlbOptions::Init();
    isShowList = true;
    // These flags are static and outlive the screen, so a press left from an earlier visit must be
    // dropped here.
    isDoLoadScene = isDoDelete = isDoFeadBack = false;
    curSaveGList = -1;
    loadSaves();
    setCaption(TextNewGame, IDsUIButton::NEWGAME);
    setCaption(TextStartMenu, IDsUIButton::BACK);
    setTerrainTexts();
}

void QdMenuSelectGame::loadSaves() {
    const auto& location = QdGlbOptions::baseLocationFile;
    QdFilesSaveList =
        std::make_shared<QdFiles>(QdFilesType::SaveGame, location ? location->SubType : QdFileSubCateogory::Dft);
    // Without a base location nothing is loaded, but the list object still exists, which onGui
    // relies on.
    if (location) QdFilesSaveList->load(location);
}

void QdMenuSelectGame::setTerrainTexts() {
    const auto& location = QdGlbOptions::baseLocationFile;
    const int terrain = QdTerrainIO::getTerraiIndex(QdGlbOptions::curTerrainName);
    setCaption(TerrainText, QdLocale::getInfoString(IDsInfo::INF_TERRAIN) + QdLocale::getTerrainName(terrain));
    setCaption(LocationText, QdLocale::getInfoString(IDsInfo::INF_LOCATION) + (location ? location->name : ""));
    setCaption(savePathText, QdLocale::getInfoString(IDsInfo::INF_SAVEPATH) + Host::dataFolder().string());
}

void QdMenuSelectGame::onFrame() {
    setCaption(UserNameText, QdLocale::getTitleTypeOfGame(QdGlbOptions::curGameType));
    const std::shared_ptr<QdFile> save = QdGlbOptions::curSaveFile;
    // The exchange clears the flag even when the save is null or its terrain is refused, so one
    // press gives one attempt instead of one per frame.
    if (std::exchange(isDoLoadScene, false) && save && checkTerrainOf(*save)) QdSceenRetSteck::LoadScene(save->Terrain);
    if (isDoDelete) askToDelete();
    if (std::exchange(isDoFeadBack, false) && save) shareFile(*save);
    if (isBackPressed()) onButtomExit();
}

void QdMenuSelectGame::askToDelete() {
    isShowList = false;
    setShown(TerrainPanel, false);
    QdMsg::msgBox(QdLocale::format(IDsInfo::INF_ISDELGAME, QdGlbOptions::curSaveName), QdMsg::TypeDialog::YesNO,
                  [self = Handle(this)](QdMsg::TypeButtonAnswer answer) {
                      if (self) self->DelFromListCallBack(answer);
                  });
}

// Runs for either answer. The list is read again before it is shown, and the row is forgotten
// because rows move up: with row 2 deleted, the old row 3 becomes row 2. While isDoDelete stays
// set, actionButton refuses further delete presses.
void QdMenuSelectGame::DelFromListCallBack(QdMsg::TypeButtonAnswer answerButton) {
    if (answerButton == QdMsg::TypeButtonAnswer::Yes && QdGlbOptions::curSaveFile) {
        deleteFile(*QdGlbOptions::curSaveFile);
        loadSaves();
    }
    isShowList = true;
    setShown(TerrainPanel, true);
    curSaveGList = -1;
    isDoDelete = false;
}

void QdMenuSelectGame::onGui() {
    const int count = QdFilesSaveList->Count();
    if (count == 0 || !isShowList || !ErrSkin) return;
    const Rect area{Sizer::SViewLeftTopX, Sizer::SViewLeftTopY, Sizer::SViewWight - 2, Sizer::SViewHight};
    // The content height is the row step times the count: 10 rows at a step of 50 give 500.
    const Gui::ScrollView sheet(area, scrollPosition, Sizer::SViewBtnInter * float(count), *ErrSkin);
    for (int row = 0; row < count; ++row) drawRow(row, QdFilesSaveList->getQdFile(row));
}

void QdMenuSelectGame::drawRow(int row, const std::shared_ptr<QdFile>& save) {
    // With width 400 and side 40, the label runs from 44 to 310 and the two right-hand icons start
    // at 312 and 356.
    const float y = float(row) * Sizer::SViewBtnInter, width = Sizer::SViewWight - Sizer::SViewScrolBarWight;
    const float side = Sizer::WidthButtonSt, height = Sizer::HightButtonSt;
    Gui::box({0, y, width, height}, {}, ErrSkin->box);
    Gui::label({side + 4, y, width - 3.35f * side, height}, save->getListName(), ErrSkin->label);

    const auto button = [&](float x, const std::string& image, IDsUIButton tooltip, bool& isPending) {
        if (actionButton({x, y, side, height}, row, image, tooltip, isPending)) makeCurrentFile(save);
    };
    button(0, "QdEditor/Button_ContinueGame", IDsUIButton::OPEN, isDoLoadScene);
    // A save marked isNotDel can only be opened; it gets neither of the two icons below.
    if (save->isNotDel) return;
    button(width - 2.2f * side, "QdEditor/Button_FeedBack", IDsUIButton::FEADBACK, isDoFeadBack);
    button(width - 1.1f * side, "QdEditor/Button_Cancel", IDsUIButton::DEL, isDoDelete);
}

bool QdMenuSelectGame::actionButton(const Rect& rect, int row, const std::string& image, IDsUIButton tooltip,
                                    bool& isPending) {
    const SpritePtr picture = Resources::load<Sprite>(isPending && row == curSaveGList ? image + "_pres" : image);
    // A press is ignored while the same action is pending, so the recorded row can't change under
    // it.
    if (!Gui::button(rect, {picture, QdLocale::getUIButtonString(tooltip)}, {}) || isPending) return false;
    isPending = true;
    curSaveGList = row;
    return true;
}

void QdMenuSelectGame::onButtomNewGame() {
    if (!QdGlbOptions::baseLocationFile || !checkTerrainOf(*QdGlbOptions::baseLocationFile)) return;
    // MakeGameSave sets curTerrainName, so it must come before the scene is loaded by that name.
    QdSaveSelectUI::MakeGameSave(QdGlbOptions::baseLocationFile);
    QdSceenRetSteck::LoadScene(QdGlbOptions::curTerrainName);
}

}  // namespace taltrove
