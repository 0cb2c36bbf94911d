#pragma once

#include <memory>

#include "core/QdMsg.h"
#include "engine/ui/Gui.h"
#include "menus/MenuScreen.h"

namespace taltrove {

class QdFile;
class QdFiles;

/// The saved games of one location, as the location menu shows them in play.
/// The GUI pass only notes what was pressed; the next frame step carries it out.
class QdMenuSelectGame : public MenuScreen {
public:
    static inline bool isShowList = true;
    static inline bool isDoLoadScene = false, isDoDelete = false, isDoFeadBack = false;
    static inline int curSaveGList = -1;  ///< The row of the pending action.

    Handle<Text> TerrainText, LocationText, savePathText;
    Handle<Button> BtnNewGame;
    Handle<Text> TextNewGame, TextStartMenu, UserNameText;
    Handle<SceneObject> TerrainPanel;
    std::shared_ptr<GuiSkin> ErrSkin;
    Vec2 scrollPosition{0, 0};

    void setTerrainTexts();
    void DelFromListCallBack(QdMsg::TypeButtonAnswer answerButton);

    void onButtomNewGame();
    void onButtomExit() { saveAndGoBack(); }

private:
    void onStart() override;
    void onFrame() override;
    void onGui() override;

    void loadSaves();
    void askToDelete();
    void drawRow(int row, const std::shared_ptr<QdFile>& save);
    /// True when it was pressed and so made its action the pending one.
    static bool actionButton(const Rect& rect, int row, const std::string& image, IDsUIButton tooltip, bool& isPending);

    std::shared_ptr<QdFiles> QdFilesSaveList;
};

}  // namespace taltrove
