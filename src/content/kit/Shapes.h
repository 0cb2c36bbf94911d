#pragma once

#include <functional>

#include "content/kit/Model.h"
#include "content/kit/Outline.h"

/// The bare shapes that models are joined from. Unless it is given by its points, a shape is centred on the origin
/// with its axis along y. Texture coordinates are metres, with v along the shape's length.
namespace taltrove::kit {

// Flat-sided shapes.

/// 12 triangles, or 44 with a bevel, which is shaded as a rounded edge.
Model box(Vec3 size, float bevel = 0);
/// A box between two opposite corners.
Model slab(Vec3 corner, Vec3 opposite, float bevel = 0);
/// A box from one point to another. The section's x lies level (along x for an upright beam).
Model beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);
/// A simple outline in the xy plane, `depth` thick along z. Gentle corners are shaded round.
Model extrusion(const Outline& outline, float depth, float bevel = 0);
/// A simple outline in the xy plane, filled, facing -z.
Model polygon(const Outline& outline);
/// A rectangle facing -z that shows a whole texture: a sign, a label, a leaf.
Model card(Vec2 size);
/// One flat triangle that faces the side from which its corners run clockwise.
Model triangle(Vec3 a, Vec3 b, Vec3 c);

// Round shapes.

/// Turns a profile of (radius, height) points about the y axis. The profile runs up the outside (and down the inside
/// of a vessel); it is closed only where the radius is 0. Corners sharper than `creaseDegrees` stay sharp.
/// Texture coordinates start at the back, so the middle of a fitted label faces -z.
Model lathe(const Outline& profile, int sides = 12, float creaseDegrees = 40);
Model cylinder(float radius, float height, int sides = 12, float bevel = 0);
Model cone(float bottomRadius, float topRadius, float height, int sides = 12);
Model sphere(float radius, int sides = 12);
/// A ring that lies in the xz plane.
Model torus(float radius, float thickness, int sides = 16, int tubeSides = 6);
/// A box with edges and corners as round as upholstery; 108 triangles.
Model cushion(Vec3 size, float radius);
/// A cylinder from one point to another.
Model rod(Vec3 from, Vec3 to, float radius, int sides = 8);
/// A round tube with closed ends along a path.
Model tube(const Path& path, float radius, int sides = 6);
/// A tube whose radius goes evenly from one value to another.
Model taperedTube(const Path& path, float startRadius, float endRadius, int sides = 6);
/// A smooth sheet through `point(u, v)`, both 0 to 1, which are also its texture coordinates. It faces the side from
/// which u runs to the right and v up.
Model surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

}  // namespace taltrove::kit
