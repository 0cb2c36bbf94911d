#pragma once

#include <functional>

#include "engine/physics/simulation/Space.h"

namespace taltrove::physics {

struct FixtureHit : SurfaceHit {
    const Fixture* fixture;
};

using FixtureTest = std::function<bool(const Fixture&)>;

/// The first accepted fixture on the way of a piece, but for those that it starts in.
std::optional<FixtureHit> castPiece(const Piece& piece, const Vector& direction, double reach,
                                    const FixtureTest& accepts);

}  // namespace taltrove::physics
