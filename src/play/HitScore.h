#pragma once

#include "engine/math/Math.h"

namespace taltrove {

/// The points for hitting something of that measure from that distance, both in metres: more for what is small and
/// far, fewer through a zoomed sight. Between 0 and `QdGlbOptions::maxScopeForOneTarget`.
int scoreOfHit(float distance, float measure, float zoom, float bonus);

/// The measure of a target that bursts: its mean width, or its height if that is less.
float measureOfTarget(Vec3 size, float divider);

}  // namespace taltrove
