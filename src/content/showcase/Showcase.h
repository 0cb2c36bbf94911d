#pragma once

#include <string>

#include "content/kit/Staging.h"

namespace taltrove {
class SceneObject;
class Text;
}  // namespace taltrove

namespace taltrove::content {

/// The scenes that only `--scene` opens.
void defineShowcase();

void furnishPlaza();
void furnishTowers();
void furnishChest();

/// A card in the top left corner, whose text is returned. Escape leads from the scene to the start menu.
Text& addShowcaseCaption(std::string text = {});
SceneObject& addShowcaseCamera(Vec3 position, Vec3 euler, float fieldOfView);

}  // namespace taltrove::content
