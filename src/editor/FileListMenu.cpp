/*
 * Draws the files of the current terrain as a list and carries out what is clicked in it. The GUI
 * pass only records a click, as one pending flag, its row and the chosen file in QdGlbOptions;
 * onFrame acts on that record later. While a row is recorded, further clicks are ignored and the
 * clicked button shows its pressed picture. finishPending clears the record and so frees the
 * buttons again.
 */
#include "editor/FileListMenu.h"

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "core/QdSceenRetSteck.h"
#include "core/QdSceeneSizer.h"
#include "editor/ButtonPicture.h"
#include "engine/input/Input.h"
#include "menus/Captions.h"

namespace taltrove {

using Sizer = QdSceeneSizer;

void FileListMenu::onStart() {
    QdGlbOptions::LoadGame();
    files.load();
    UserNameText->text = QdLocale::getTitleTypeOfGame(QdGlbOptions::curGameType);
    setCaption(TextNewGame, IDsUIButton::NEWGAME);
    setCaption(TextStartMenu, IDsUIButton::BACK);

    // Builds the normal and the pressed look of one button under a shared tip: "Cancel" gives the
    // pictures "Cancel" and "Cancel_pres".
    const auto contents = [](const std::string& picture, IDsUIButton caption) {
        const std::string tip = QdLocale::getUIButtonString(caption);
        return std::pair{GuiContent{buttonPicture(picture), tip}, GuiContent{buttonPicture(picture + "_pres"), tip}};
    };
    std::tie(GuiCntButtonOpen, GuiCntButtonOpenPres) = contents("ContinueGame", IDsUIButton::OPEN);
    std::tie(GuiCntButtonFdb, GuiCntButtonFdbPres) = contents("FeedBack", IDsUIButton::FEADBACK);
    std::tie(GuiCntButtonDel, GuiCntButtonDelPres) = contents("Cancel", IDsUIButton::DEL);
}

void FileListMenu::onGui() {
    const int rowCount = files.getCount(QdGlbOptions::curTerrainName);
    // ErrSkin is dereferenced from here on, so without a skin nothing is drawn. isShowList is
    // false while the delete question is open.
    if (rowCount == 0 || !isShowList || !ErrSkin) return;

    const Rect area{Sizer::SViewLeftTopX, Sizer::SViewLeftTopY, Sizer::SViewWight - 2, Sizer::SViewHight};
    const Gui::ScrollView view{area, scrollPosition, Sizer::SViewBtnInter * float(rowCount), *ErrSkin};
    // Counts only the files of this terrain, so the rows follow each other without gaps, whatever
    // lies between them in FileList.
    int row = 0;
    for (const auto& file : files.FileList)
        if (file->Terrain == QdGlbOptions::curTerrainName) drawRow(row++, file);
}

void FileListMenu::drawRow(int row, const std::shared_ptr<QdFile>& file) {
    const float y = float(row) * Sizer::SViewBtnInter, width = Sizer::SViewWight - Sizer::SViewScrolBarWight;
    const float side = Sizer::WidthButtonSt, height = Sizer::HightButtonSt;
    Gui::box({0, y, width, height}, "", ErrSkin->box);
    // The label ends just before the share button: with a side of 100 it runs from 104 to width -
    // 231, and that button starts at width - 220.
    Gui::label({side + 4, y, width - 3.35f * side, height}, file->getListName(), ErrSkin->label);

    const auto button = [&](float x, bool& isPending, const GuiContent& normal, const GuiContent& pressed) {
        const GuiContent& content = isPending && row == curSaveGList ? pressed : normal;
        // The button is called before the pending row is tested, so it is still drawn while
        // another action waits.
        if (!Gui::button({x, y, side, height}, content, {}) || curSaveGList >= 0) return;
        QdGlbOptions::isNewTerrain = false;
        QdGlbOptions::curSaveFile = file;
        QdGlbOptions::curSaveName = file->name;
        isPending = true;
        curSaveGList = row;
    };
    button(0, isDoLoadScene, GuiCntButtonOpen, GuiCntButtonOpenPres);
    // Such a file can only be opened; it gets neither the share nor the delete button.
    if (file->isNotDel) return;
    button(width - 2.2f * side, isDoFeadBack, GuiCntButtonFdb, GuiCntButtonFdbPres);
    button(width - 1.1f * side, isDoDelete, GuiCntButtonDel, GuiCntButtonDelPres);
}

// At most one flag is set, since a click is refused once a row is recorded. A pending action goes
// before Escape.
void FileListMenu::onFrame() {
    if (isDoLoadScene) return open();
    if (isDoFeadBack) return share();
    if (isDoDelete) return askToDelete();
    if (Input::wasPressed(Key::Escape)) onButtomExit();
}

void FileListMenu::open() {
    finishPending();
    // The editor opens the terrain's scene at once; another game type takes the file as its base
    // location and goes on to the selection menu.
    if (QdGlbOptions::isEditorGame()) return QdSceenRetSteck::LoadScene(QdGlbOptions::curTerrainName);
    QdGlbOptions::baseLocationFile = QdGlbOptions::curSaveFile;
    QdSceenRetSteck::LoadScene("QdMenuSelectGame");
}

void FileListMenu::share() {
    finishPending();
    // Share returns an error text, and an empty one means that there is nothing to report.
    if (std::string error = QdGlbOptions::curSaveFile->Share(); !error.empty()) QdMsg::msgBox(std::move(error));
}

void FileListMenu::askToDelete() {
    isShowList = false;
    setShown(TerrainPanel, false);
    QdMsg::msgBox(QdLocale::format(IDsInfo::INF_ISDELGAME, QdGlbOptions::curSaveName), QdMsg::TypeDialog::YesNO,
                  [menu = Handle{this}](QdMsg::TypeButtonAnswer answer) {
                      if (menu) menu->DelFromListCallBack(answer);
                  });
}

void FileListMenu::DelFromListCallBack(QdMsg::TypeButtonAnswer answer) {
    if (answer == QdMsg::TypeButtonAnswer::Yes && QdGlbOptions::curSaveFile) {
        QdFiles::Delete(*QdGlbOptions::curSaveFile);
        files.load();
    }
    // Runs for either answer, as the list was hidden and the row recorded before the question was
    // put.
    isShowList = true;
    setShown(TerrainPanel, true);
    finishPending();
}

void FileListMenu::finishPending() {
    isDoLoadScene = isDoFeadBack = isDoDelete = false;
    curSaveGList = -1;
}

void FileListMenu::onButtomExit() {
    QdGlbOptions::SaveGame();
    QdSceenRetSteck::LoadReturn();
}

void FileListMenu::onButtomTerrainNew() {
    QdGlbOptions::isNewTerrain = true;
    QdGlbOptions::curSaveName = QdLocale::getInfoString(IDsInfo::INF_DFTNAME);
    // A file of its own, or saving would write over the one that was opened last.
    QdGlbOptions::curSaveFile = std::make_shared<QdFile>("", files.type, QdFileSubCateogory::User);
    QdGlbOptions::curSaveFile->name = QdGlbOptions::curSaveName;
    QdGlbOptions::curSaveFile->setTerrain(QdGlbOptions::curTerrainName);
    QdSceenRetSteck::LoadScene(QdGlbOptions::curTerrainName);
}

}  // namespace taltrove
