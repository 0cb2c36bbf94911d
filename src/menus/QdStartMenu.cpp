/*
 * Fills the main menu's captions and turns each button into a game type, a file type and a scene
 * to load. The choices travel to the next scene through static fields, so they are set before it
 * is loaded. Each start of the menu also counts towards the rating prompt.
 */
#include "menus/QdStartMenu.h"

#include "core/OpenAddress.h"
#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "menus/QdFilesSelectUI.h"

namespace taltrove {
namespace {

constexpr int startsPerRatePrompt = 26;

}  // namespace

void QdStartMenu::onStart() {
    QdGlbOptions::Init();
    setCaption(TextEditor, IDsUIButton::EDITORS);
    setCaption(TextEditorTempl, IDsUIButton::EDITORSTEMPL);
    setCaption(TextEditorLabirint, IDsUIButton::EDITORSLABIRINT);
    setCaption(TextOnePlaer, IDsUIButton::ONEPLAER);
    setCaption(TextOnePlaerLvl, IDsUIButton::ONEPLAERLVL);
    setCaption(TextEditorLvl, IDsUIButton::EDITORSLVL);
    setCaption(TextOption, IDsUIButton::OPTIONS);
    setCaption(TextHelp, IDsUIButton::HELP);
    setCaption(TextExit, IDsUIButton::EXIT);
    // Comes last because it may request another scene.
    countStart();
}

// With the count at 0, 25 starts raise it to 25; the 26th finds 25 < 25 false, resets it to 0 and
// opens the prompt. Once the player has declined further prompts, counting stops.
void QdStartMenu::countStart() {
    if (QdGlbOptions::isDontAskRateAgain) return;
    if (QdGlbOptions::AskRateCount < startsPerRatePrompt - 1) {
        ++QdGlbOptions::AskRateCount;
        return;
    }
    QdGlbOptions::AskRateCount = 0;
    QdSceenRetSteck::LoadScene("QdSetRate");
}

void QdStartMenu::edit(QdFilesType type) {
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::Editor;
    QdGlbOptions::isTemplateEdit = type == QdFilesType::Template;
    QdGlbOptions::isLabirintEdit = type == QdFilesType::LibirintPreset;
    // The file selection screen is told through this static field what to list.
    QdFilesSelectUI::selectFileType = type;
    open("QdFilesSelect");
}

void QdStartMenu::play(QdFilesType type) {
    QdGlbOptions::isUseNet = false;
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::OnePlayer;
    QdGlbOptions::isTemplateEdit = false;
    QdFilesSelectUI::selectFileType = type;
    open("QdFilesSelect");
}

void QdStartMenu::open(const std::string& scene) {
    PlayButton(true);
    QdSceenRetSteck::LoadScene(scene);
}

void QdStartMenu::onButtonHelp() {
    PlayButton(false);
    const std::string address = QdLocale::getInfoString(IDsInfo::URL_HELP);
    Log::info("Open URL: '{}'", address);
    openAddress(address);
}

void QdStartMenu::onButtonExit() {
    PlayButton(true);
    Host::quit();
}

}  // namespace taltrove
