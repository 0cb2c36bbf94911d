#pragma once

namespace taltrove::content {

/// Defines the objects that work: all that follow, and the effects of hits.
void definePlayObjects();

void defineDevices();
/// Doors, the window and the chest.
void defineHingedObjects();
void defineGlassPanes();
/// Turrets with their projectiles, the pop-up target and the carousel.
void defineMachines();

}  // namespace taltrove::content
