#pragma once

#include <memory>

#include "menus/MenuScreen.h"

namespace taltrove {

class QDAddItemDlgUI;
class QdEditorItem;
class QdEditorItemsListAdapter;

/// What the avatar and weapon screens share: a list from the catalogue, a preview on a platform, and buying.
class LoadoutScreen : public MenuScreen {
public:
    enum class canvasType { None, AddItemDlg, selectFileDlg };

    Handle<QDAddItemDlgUI> AddItemDlg;
    Handle<Canvas> selectSaveDlg;  ///< Holds the list.
    Handle<Text> TXT_Titile, TXT_Comment;
    Handle<Toggle> TGL_isUseSave;  ///< Play with the character that is saved in the location.
    Handle<Text> TXT_isUseSave;
    Handle<Button> Btn_Ok, Btn_Buy;
    Handle<QdEditorItemsListAdapter> ListAdaptor;
    Handle<SceneObject> GobjPlatform;

    std::string curPrefabName;  ///< The resource path of what was chosen last.

    /// Previews a catalogue entry, unless it is the one shown.
    void onSelectPrefab(const QdEditorItem& item);
    virtual void onSelectPrefab(const std::string& path) = 0;
    void showCanvas(canvasType cType);

    void onButtonBuy();
    virtual void onButtomExit() = 0;

    /// The object on the platform, or none.
    virtual Handle<SceneObject> preview() const = 0;

protected:
    void setUp(IDsInfo title);
    void findCatalogueEntry(const std::string& path);
    /// Escape closes the purchase dialog, or else the screen.
    void followBackKey();

    bool isNeadBuy = false;  ///< What is previewed must be bought before it can be chosen.

private:
    canvasType curentCanvasType = canvasType::None;
    std::shared_ptr<QdEditorItem> curEItem;
};

}  // namespace taltrove
