#pragma once

#include "engine/ui/Widget.h"

namespace taltrove::content {

/// The sticks and buttons of play by touch.
Canvas& makePlayOverlay();

/// The button that appears under the aim mark while the object there can be used.
void makeUseOverlay();

/// The arrowhead that shows the player in the top view.
void makePlayerMarker();

}  // namespace taltrove::content
