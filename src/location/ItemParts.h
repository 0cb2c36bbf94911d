#pragma once

#include <optional>
#include <string>

#include "engine/math/Shapes.h"

namespace taltrove {

class SceneObject;
class Transform;

/// What placed objects and their sub-parts have in common.
namespace itemParts {

/// Of the enabled box collider, else of the enabled sphere collider, else of the renderer.
std::optional<Bounds> boundsOf(const SceneObject& part);

/// The nearest of the placed objects and sub-parts above `part` that accepts children.
Transform* acceptingParentOf(const SceneObject& part);

/// The names above `part` up to the first placed object, each after a "/".
std::string parentPathOf(const SceneObject& part);

}  // namespace itemParts
}  // namespace taltrove
