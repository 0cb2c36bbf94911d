/*
 * Pairs a button's picture, loaded by name from the editor's resources, with the localised tip
 * that belongs to it.
 */
#pragma once

#include <string>

#include "core/QdLocale.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Gui.h"

namespace taltrove {

/// The resource "QdEditor/Button_<name>".
inline SpritePtr buttonPicture(const std::string& name) {
    return Resources::load<Sprite>("QdEditor/Button_" + name);
}

// Name and tip are separate arguments, so the caller has to keep them matched.
inline GuiContent buttonContent(const std::string& pictureName, IDsGUIButton tip) {
    return {buttonPicture(pictureName), QdLocale::getGUIButtonString(tip)};
}

}  // namespace taltrove
