/*
 * Supplies the click, the way back and the caption texts that menu screens share. Clicking goes
 * through the audio object of MenuCanvas, and without a canvas it is skipped. Leaving plays the
 * click, then stores the settings, then asks QdSceenRetSteck for the previous scene.
 */
#include "menus/MenuScreen.h"

#include "core/OpenAddress.h"
#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "location/QdFile.h"

namespace taltrove {
namespace {

constexpr int clickMilliseconds = 500;

}  // namespace

void MenuScreen::PlayButton(bool IsSleap) {
    if (MenuCanvas) QdGlbOptions::PlayButton(&MenuCanvas->object(), IsSleap ? clickMilliseconds : 0);
}

void MenuScreen::onButtonTitle() {
    PlayButton(false);
    openAddress(QdGlbOptions::UrlHome);
}

bool MenuScreen::isBackPressed() {
    // Escape is ignored while a scene load is pending, so a second press cannot ask for another
    // return.
    return Input::wasPressed(Key::Escape) && !Scenes::isLoadPending();
}

void MenuScreen::saveAndGoBack() {
    PlayButton(true);
    QdGlbOptions::SaveGame();
    QdSceenRetSteck::LoadReturn();
}

std::string MenuScreen::fileListTitle(QdFilesType type) {
    const std::string title = QdGlbOptions::getModeName() + " - " + QdLocale::getFilesCatgoryTypeName(type);
    // With GameLevel 4, a LocationsLVL title ends in ": 4".
    return type == QdFilesType::LocationsLVL ? title + ": " + std::to_string(QdGlbOptions::GameLevel) : title;
}

std::string MenuScreen::baseLocationName() {
    return QdGlbOptions::baseLocationFile ? QdGlbOptions::baseLocationFile->getListName() : "";
}

}  // namespace taltrove
