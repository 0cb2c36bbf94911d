#pragma once

#include "engine/math/Math.h"

namespace taltrove {
class QdMenuManager;
class SceneObject;
}  // namespace taltrove

namespace taltrove::content {

/// Registers the button images, the catalogue's templates, and the scenes of the editor's forms and menus.
void defineEditor();

/// The builder's body with its first-person camera, the centre of its capsule at `position`.
SceneObject& makeBuilder(Vec3 position, float yaw = 0);

/// The camera of the top view, high above `focus`, free to pan over a terrain of that size.
SceneObject& makeTopCamera(Vec3 terrainSize, Vec3 focus);

/// Gives a location scene its placement editor, with palette, dialogs, footprint, maze generator and overlay.
void addEditorInterface(QdMenuManager& controller);

}  // namespace taltrove::content
