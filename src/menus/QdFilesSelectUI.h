#pragma once

#include <memory>

#include "menus/MenuScreen.h"

namespace taltrove {

class QdDelFileDlg;
class QdFile;

/// The screen that lists the game files of one type, and opens one for editing or for play.
class QdFilesSelectUI : public MenuScreen {
public:
    enum class canvasType { DelFileDlg, selectFileDlg };

    static inline QdFilesType selectFileType = QdFilesType::Locations;
    static inline Handle<QdFilesSelectUI> me1;
    static inline bool isDelFile = true;  ///< Rows may offer to delete their file.

    Handle<QdDelFileDlg> DelFileDlg;
    Handle<Canvas> selectFileDlg;  ///< Holds the two lists.
    Handle<Text> TXT_Titile, TXT_Comment, TXT_NewButton, TXT_NextLvlButton;
    Handle<Button> Btn_NewButton, Btn_NextLvl;

    void showCanvas(canvasType cType);
    /// Offers that level, if there is one and it may be played.
    void setNextLvl(std::shared_ptr<QdFile> newLvlFile);
    /// False when the screen stays, because the file cannot be opened.
    static bool loadGameFromFile(const std::shared_ptr<QdFile>& curFile);

    void onButtomNew();
    void onButtomNextLevel() { loadGameFromFile(nextLvlFile); }
    void onButtomExit() { saveAndGoBack(); }

private:
    void onWake() override { me1 = this; }
    void onStart() override;
    void onFrame() override;

    canvasType curentCanvasType = canvasType::selectFileDlg;
    bool isShowNewBtn = true;
    std::shared_ptr<QdFile> nextLvlFile;
    bool isSetNextLvl = false;
};

}  // namespace taltrove
