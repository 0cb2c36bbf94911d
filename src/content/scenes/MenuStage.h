#pragma once

#include "content/kit/Widgets.h"

namespace taltrove::content {

/// What every menu scene needs besides its interface: the message box, and the watch for handed-over files.
void addMenuServices();

/// The services, and a quiet backdrop of blocks with its camera, which is returned.
SceneObject& menuStage();

/// Gives the object of a screen's canvas the click that `QdGlbOptions::PlayButton` plays.
void addClickSound(SceneObject& canvasObject);

/// The game's mark and name, which can be clicked. `size` is the height of the letters.
Button& logo(Widget& parent, float size, Action onClick);

/// A page with the click sound, on a new object of the scene.
kit::Page menuPage();

}  // namespace taltrove::content
