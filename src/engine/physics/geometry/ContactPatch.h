#pragma once

#include <array>

#include "engine/physics/geometry/Geometry.h"

namespace taltrove::physics {

/// Where two pieces touch or are about to: enough points, all found at once, for one to stand firmly on the other.
struct ContactPatch {
    static constexpr int mostPoints = 4;

    struct Point {
        Vector position;  ///< on the other piece
        double gap;
    };

    Vector normal;  ///< from the other piece to the own
    std::array<Point, mostPoints> points;
    int count = 0;
};

/// Faces count while they are within `margin`; edges only once they touch, so that nothing trips over the seams
/// between blocks or triangles.
std::optional<ContactPatch> findContactPatch(const Piece& own, const Piece& other, double margin);

}  // namespace taltrove::physics
