#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace taltrove::kit {

/// Points in a plane: a closed shape to extrude, or a profile to turn on the lathe.
using Outline = std::vector<Vec2>;
/// Points in space for a tube to follow.
using Path = std::vector<Vec3>;

/// The point at an angle (degrees, from +x towards +y) on a circle about the origin.
Vec2 polar(float radius, float degrees);

/// `steps` + 1 points along a circle.
Outline arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);
Outline circle(float radius, int sides);
/// Centred on the origin.
Outline rectangle(Vec2 size);
/// A star with one tip straight up.
Outline star(int tips, float outerRadius, float innerRadius);

/// Replaces every corner of a closed outline by a curve that starts `radius` before it.
Outline rounded(const Outline& outline, float radius, int steps = 2);
/// Replaces every inner corner of a path by a curve that starts `radius` before it, like bent pipe.
Path bent(const Path& path, float radius, int steps = 3);
/// A smooth curve through the points, with `steps` segments from one to the next.
Path spline(const Path& points, int steps = 3);

/// Positive when the outline runs from +x towards +y.
float signedArea(const Outline& outline);
/// Cuts a simple closed outline into triangles that run the way it does; three indices each.
std::vector<std::uint32_t> triangulate(const Outline& outline);

}  // namespace taltrove::kit
