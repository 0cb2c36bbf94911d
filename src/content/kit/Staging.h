#pragma once

#include "content/kit/Model.h"

namespace taltrove {
class Light;
class MeshRenderer;
class SceneObject;
}  // namespace taltrove

namespace taltrove::kit {

/// Draws a model at an object's place.
MeshRenderer& show(SceneObject& object, const Model& model);
/// The same, for going on with the object.
SceneObject& showing(SceneObject& object, const Model& model);

/// A sun that stands still, for a scene without a sky.
Light& addSun(float pitch, float yaw, Color color = colors::white);

}  // namespace taltrove::kit
