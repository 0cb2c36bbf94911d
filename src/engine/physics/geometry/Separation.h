#pragma once

#include "engine/physics/geometry/Geometry.h"

namespace taltrove::physics {

/// How one piece lies to another.
struct Separation {
    double gap;     ///< negative where they overlap
    Vector normal;  ///< from the other piece to the own
    Vector point;   ///< on the other piece
    /// False where ground cuts through the own piece, and point and gap belong to the triangle's whole plane.
    bool isOnOther = true;
};

/// None only for a piece that is beneath the ground but not beneath this triangle of it.
std::optional<Separation> separation(const Piece& own, const Piece& other);

/// Where `own`, going along the unit vector `direction`, comes within `clearance` of `other`. A piece that is that
/// near already is stopped at once, unless it is moving away or alongside.
std::optional<SurfaceHit> sweep(const Piece& own, const Vector& direction, double reach, const Piece& other,
                                double clearance = 0);

bool overlaps(const Piece& own, const Piece& other);

}  // namespace taltrove::physics
