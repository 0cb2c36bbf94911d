#pragma once

#include <vector>

#include "content/kit/Staging.h"
#include "engine/scene/SceneObject.h"
#include "location/QdItem.h"

namespace taltrove {
class MeshRenderer;
}

namespace taltrove::content {

/// What rays and bodies meet. With `Ball` and `Exact`, the object also gets the box that it is held by.
enum class Collision { Box, Ball, Exact };

struct Placing {
    Collision collision = Collision::Box;
    /// For `Exact`: a simpler shape than the one that is seen.
    kit::Model solid;
    /// The materials that the editor cycles through. They go on what is still bare of the model, which must come
    /// first in it.
    std::vector<MaterialPtr> materials;
    int firstMaterial = 0;
    float mass = 0;             ///< Kilograms; above 0 it falls, rolls and tumbles.
    float largestScale = 1.5f;  ///< What the editor's buttons may enlarge it to; where it is held depends on it.
};

/// Makes a template an item that looks like `model`: renderer, collider, body and `QdItem`.
/// The origin is either at the model's bottom or at its centre. Its front faces -z, towards the builder.
QdItem& makePlaceable(SceneObject& root, const kit::Model& model, const Placing& placing = {});

/// Sets where the editor holds the item, from the bounds of all that is seen of it, in its own space, and its
/// `MaxScale`.
void holdBesideAim(QdItem& item, const Bounds& bounds);

/// Adds only the `QdItem`, with the hold offset and ground placement that suit an object with these local bounds.
QdItem& makePlaceable(SceneObject& root, const Bounds& bounds, float largestScale = 1.5f);

}  // namespace taltrove::content
