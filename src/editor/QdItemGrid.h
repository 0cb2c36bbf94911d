#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

/// Marks a block that snaps face to face, and says how its shape differs from its box.
/// `QdBox` numbers the corners and faces.
class QdItemGrid : public Component {
public:
    float GridStepX = 1;
    float GridStepY = 1;
    float GridStepZ = 1;

    /// Corner `VertBoxMerge1[k]` is moved onto corner `VertBoxMerge0[k]`. A wedge that falls towards +z
    /// moves {4, 5} onto {0, 1}, which hides face 2 and slants face 1.
    std::vector<int> VertBoxMerge0;
    std::vector<int> VertBoxMerge1;

    int HidenPlane = -1;  ///< the face of the box that the shape lacks; -1 for none
    int slantPlane = -1;  ///< the face of the box that the merges tilt; -1 for none
};

}  // namespace taltrove
