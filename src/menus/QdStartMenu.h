/*
 * Declares the main menu, whose button handlers are thin: they pass a file type to edit or play,
 * or a scene name to open. Both edit and play end in open, so these routes share one way of
 * changing scene.
 */
#pragma once

#include "menus/MenuScreen.h"

namespace taltrove {

/// The main menu: chooses what to play or build, and now and then asks for a rating.
class QdStartMenu : public MenuScreen {
public:
    Handle<Button> BtnEditor, BtnOnePlaer, BtnOption, BtnHelp;
    Handle<Text> TextEditor, TextEditorLvl, TextEditorTempl, TextEditorLabirint;
    Handle<Text> TextOnePlaer, TextOnePlaerLvl;
    Handle<Text> TextOption, TextHelp, TextExit;

    // Building and playing use the same file types; the choice of edit or play sets the game type.
    void onButtonEditors() { edit(QdFilesType::Locations); }
    void onButtonEditorLVL() { edit(QdFilesType::LocationsLVL); }
    void onButtonEditorsTempl() { edit(QdFilesType::Template); }
    void onButtonEditorsLabir() { edit(QdFilesType::LibirintPreset); }
    void onButtonOnePlayer() { play(QdFilesType::Locations); }
    void onButtonOnePlayerLVL() { play(QdFilesType::LocationsLVL); }
    void onButtonOptions() { open("Options"); }
    void onButtonFeedBack() { open("FeedBack01"); }
    void onButtonHelp();
    void onButtonExit();

private:
    void onStart() override;

    void edit(QdFilesType type);
    void play(QdFilesType type);
    void open(const std::string& scene);
    static void countStart();
};

}  // namespace taltrove
