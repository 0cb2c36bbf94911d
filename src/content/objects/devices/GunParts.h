#pragma once

#include "content/kit/Shapes.h"

/// Parts of guns, measured in centimetres: the bore runs along z through the origin, which lies 7.5 above the middle
/// of the right fist. The left palm lies 4.5 under the bore at z = 27, and the shoulder at z = -27.
namespace taltrove::content::gun {

using kit::Model;
using kit::Outline;

inline constexpr float centimetre = 0.01f;

inline constexpr kit::Paint blued = kit::gloss(0x474d58);
inline constexpr kit::Paint gunmetal = kit::metal(0x737a85);
inline constexpr kit::Paint polymer = kit::matte(0x373a40);
inline constexpr kit::Paint recess = kit::matte(0x0e0f11);

// Plain shapes

/// A side view of (z, y) points, that wide.
Model side(const Outline& outline, float width, float bevel = 0.25f);
Model block(float back, float front, float bottom, float top, float width, float bevel = 0.25f);
/// A cylinder along z.
Model pipe(float back, float front, float radius, float y = 0);
/// A closed, round piece along z, through (z, radius) points from back to front.
Model turned(const Outline& profile, float y = 0);
/// A cylinder across the gun.
Model pin(float z, float y, float radius, float width);
Model strut(Vec3 from, Vec3 to, float radius);
/// Copies of a piece, `pitch` apart towards the muzzle.
Model row(const Model& piece, int count, float pitch);
Model moved(const Model& piece, Vec3 offset);

// Fittings that many guns share

/// A slanted grip through the right fist, from under a receiver whose bottom is at `top`.
Model pistolGrip(float top);
Model triggerGroup(float top);
Model rail(float back, float front, float bottom);
/// A post between two ears, standing on `bottom`.
Model frontSight(float z, float bottom, float top);
Model peepSight(float z, float bottom);
/// A slotted muzzle device that ends at `front` in the dark bore.
Model flashHider(float front, float length, float radius);
Model bore(float front, float radius);
/// With its mounts, which stand on `bottom`.
Model telescope(float back, float length, float bottom, float objectiveRadius);
/// Folded forward under the barrel.
Model bipod(float z, float y, float length);
/// A handle that sticks out on the right and ends in a ball.
Model boltHandle(float z, float drop);

struct MagazineShape {
    float back, top;  ///< Its upper rear corner.
    float depth, length, width;
    float sweep;  ///< How far its foot curves forward.
};
/// Ribbed, with a floor plate, and a cartridge showing at the top.
Model magazine(const MagazineShape& shape, kit::Paint paint);

}  // namespace taltrove::content::gun
