/*
 * Works out where the player's shots would go and how far to turn to hit a point. The rest builds
 * on `lineOfFire`, which follows the gun in hand or, without one, the main camera. Without a
 * player or a view the functions throw a `DriveFailure`.
 */
#include "drive/Aiming.h"

#include "core/QdGlbOptions.h"
#include "drive/Driver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevGun.h"
#include "play/QdPCSlots.h"

namespace taltrove::aiming {

QdCurPlaeyr& player() {
    if (!QdGlbOptions::CurPlayer) throw DriveFailure{"there is no player"};
    return *QdGlbOptions::CurPlayer;
}

QdItemDevGun* gunInHand() {
    const SceneObject* held = player().m_Slots ? player().m_Slots->getSelectObject() : nullptr;
    return held && held->isActive() ? held->get<QdItemDevGun>() : nullptr;
}

Ray lineOfFire() {
    if (const QdItemDevGun* gun = gunInHand()) return gun->lineOfFire();
    if (!Camera::main()) throw DriveFailure{"there is no view"};
    return {Camera::main()->transform().position(), Camera::main()->transform().forward()};
}

Vec2 turnBetweenDirections(Vec3 from, Vec3 to) {
    const auto anglesOf = [](Vec3 way) {
        // Yaw is 0 along z and grows to the right; pitch grows downwards, hence the minus. The way
        // (1, 0, 1) gives 45 and 0, the way (0, 1, 1) gives 0 and -45.
        return degrees(Vec2{std::atan2(way.x, way.z), std::atan2(-way.y, std::hypot(way.x, way.z))});
    };
    const Vec2 a = anglesOf(from), b = anglesOf(to);
    // Yaw wraps round at 180 degrees, so it needs `angleDifference`; pitch stays within 90 either
    // way.
    return {angleDifference(a.x, b.x), b.y - a.y};
}

Vec2 aimError(Vec3 point) {
    return turnBetweenDirections(lineOfFire().direction, point - lineOfFire().origin);
}

Vec3 middleOf(const SceneObject& target) {
    const std::vector<Collider*> colliders = target.getAllBelow<Collider>();
    // Searched from the back, and past disabled colliders.
    const auto last = std::ranges::find_if(colliders.rbegin(), colliders.rend(), &Collider::isEnabled);
    return last == colliders.rend() ? target.transform().position() : (*last)->bounds().center();
}

float flightTime(Vec3 point) {
    const QdItemDevGun* gun = gunInHand();
    if (!gun) return 0;
    // The force acts for one physics step: 500 N for 0.02 s on 0.1 kg would give 100 m/s.
    const float speed = gun->StartForce * Clock::physicsStep / gun->Bullet->get<RigidBody>()->mass;
    return distance(point, lineOfFire().origin) / speed;
}

}  // namespace taltrove::aiming
