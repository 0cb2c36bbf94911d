#pragma once

#include <string>

#include "location/QdFilesType.h"
#include "menus/Captions.h"

namespace taltrove {

/// What the controllers of all menu screens share.
class MenuScreen : public Component {
public:
    static constexpr int order = stepOrder::sceneController;

    Handle<Canvas> MenuCanvas;  ///< Its audio source plays the click.

    /// Plays the click; with `IsSleap` it is heard out before a change of scene.
    void PlayButton(bool IsSleap);
    /// Opens the maker's home page.
    void onButtonTitle();

protected:
    /// True once for each press of Escape, however long it is held.
    static bool isBackPressed();
    /// The click, the settings stored, and back one screen.
    void saveAndGoBack();
    /// Names the game mode and the file type, and for levels the player's level.
    static std::string fileListTitle(QdFilesType type);
    /// How lists show the location that is about to be played; empty when there is none.
    static std::string baseLocationName();
};

}  // namespace taltrove
