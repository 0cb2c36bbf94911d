#pragma once

#include <memory>

#include "core/QdMsg.h"
#include "engine/scene/Component.h"
#include "engine/ui/Gui.h"
#include "location/QdFiles.h"

namespace taltrove {

class Text;

/// What the menus of locations and of templates share: the list of the built-in files of the current terrain, each
/// with open, share and delete, and the button that starts a new one.
class FileListMenu : public Component {
public:
    Handle<Text> UserNameText;
    Handle<Text> TextNewGame, TextStartMenu;  ///< Each is optional.
    Handle<SceneObject> TerrainPanel;         ///< Hidden while the delete question is open.
    std::shared_ptr<GuiSkin> ErrSkin;

    void onButtomExit();
    virtual void onButtomTerrainNew();
    void DelFromListCallBack(QdMsg::TypeButtonAnswer answer);

protected:
    explicit FileListMenu(QdFilesType type) : files(type) {}

    void onStart() override;

private:
    void onFrame() override;
    void onGui() override;

    void drawRow(int row, const std::shared_ptr<QdFile>& file);
    void open();
    void share();
    void askToDelete();
    void finishPending();

    QdFiles files;
    GuiContent GuiCntButtonOpen, GuiCntButtonFdb, GuiCntButtonDel;
    GuiContent GuiCntButtonOpenPres, GuiCntButtonFdbPres, GuiCntButtonDelPres;  ///< While the action is pending.
    Vec2 scrollPosition{0};
    bool isShowList = true;
    // What was clicked, to be carried out in the next frame, and in which row
    bool isDoLoadScene = false, isDoFeadBack = false, isDoDelete = false;
    int curSaveGList = -1;
};

}  // namespace taltrove
