#pragma once

#include <memory>

#include "menus/MenuScreen.h"

namespace taltrove {

class QdDelFileDlg;
class QdFile;
class QdFiles;
class QdListSavesAdaptor;

/// The screen before a game: the saves of the chosen location, a new game, and the way to avatar, weapons and rule.
class QdSaveSelectUI : public MenuScreen {
public:
    enum class canvasType { DelFileDlg, selectSaveDlg };

    static inline QdFilesType selectFileType = QdFilesType::Locations;
    static inline Handle<QdSaveSelectUI> me1;

    Handle<QdDelFileDlg> DelFileDlg;
    Handle<Canvas> selectSaveDlg;  ///< Holds the list.
    Handle<Text> TXT_Titile, TXT_Comment, TXT_NewButton;
    Handle<Button> Btn_NewButton;
    SpritePtr DftItemSprite;
    Handle<QdListSavesAdaptor> SaveAdaptor;
    Handle<Text> TXT_Avatars, TXT_Slots, TXT_Rules, TXT_Loads;
    bool isShowNewBtn = true;

    /// Makes a new game on that location the current file. It is written only when the player saves.
    static void MakeGameSave(std::shared_ptr<QdFile> baseFile);
    void showCanvas(canvasType cType);

    void onButtomNew();
    void onButtomAvatar();
    void onButtomSlots();
    void onButtomRule();
    void onButtomExit() { saveAndGoBack(); }

private:
    void onWake() override { me1 = this; }
    void onStart() override;
    void onFrame() override;

    canvasType curentCanvasType = canvasType::selectSaveDlg;
    std::shared_ptr<QdFiles> curFiles;
};

}  // namespace taltrove
