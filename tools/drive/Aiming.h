#pragma once

#include "engine/math/Shapes.h"

namespace taltrove {

class QdCurPlaeyr;
class QdItemDevGun;
class SceneObject;

/// What the driver and the bot read from the scene in order to aim.
namespace aiming {

QdCurPlaeyr& player();
QdItemDevGun* gunInHand();
/// The barrel of the gun in hand, or else the middle of the view.
Ray lineOfFire();
/// Degrees to the right and down.
Vec2 turnBetweenDirections(Vec3 from, Vec3 to);
/// The turn that would bring the line of fire onto the point.
Vec2 aimError(Vec3 point);
/// The middle of what a bullet should strike: the object, or the last sub-part of it that has a collider.
Vec3 middleOf(const SceneObject& target);
/// Seconds that a bullet of the gun in hand takes to get there.
float flightTime(Vec3 point);

}  // namespace aiming
}  // namespace taltrove
