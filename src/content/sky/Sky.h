#pragma once

namespace taltrove {
class SceneObject;
}

namespace taltrove::content {

/// The seasons' ground and the scene "Seasons".
void defineSky();

/// The sky of a location, whose visible day belongs to the hour clock. The terrain must be there already.
/// The weather panel and its switches go on `sceneController`. Below `waterLevel` the air is murky water.
void addLocationSky(SceneObject& sceneController, float viewDistance, float waterLevel);

}  // namespace taltrove::content
