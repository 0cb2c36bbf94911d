#pragma once

#include "engine/math/Math.h"

/// The functions that land is shaped with. Levels stand on the result, so they use nothing but arithmetic and square
/// roots, which every machine rounds alike, and they must never change.
namespace taltrove::content::relief {

/// Rolling ground from about -1 to 1, with one hill to the unit and finer ones on top.
float hills(Vec2 point, int octaves, int seed);

/// Sharp crests from 0 to about 1. The finer ones gather on high ground, as weathering leaves them.
float ridges(Vec2 point, int octaves, int seed);

/// The point, pushed about by up to `reach`, so that what is drawn with it meanders.
Vec2 warped(Vec2 point, float wavelength, float reach, int seed);

/// How far a point lies outside a rectangle with rounded corners; negative inside.
float outside(Vec2 point, Vec2 centre, Vec2 halfSize, float cornerRadius = 0);

/// The larger of two values, with the kink between them rounded over `width`.
float smoothMax(float a, float b, float width);

}  // namespace taltrove::content::relief
