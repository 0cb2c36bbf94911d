/*
 * Turns a bullet's flight into hits by casting a line each frame over the way flown since the last
 * one. `trace` walks that line hit by hit, and `strike` applies each hit and tells whether the
 * bullet flies on. Anything that stays solid is pushed and ends the bullet. Its destruction, for
 * whatever reason, reports one used bullet to the referee.
 */
#include "play/QdItemBullet.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "location/QdItem.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDisruption.h"
#include "play/QdRuleReferee.h"

namespace taltrove {

namespace {

constexpr float lookAhead = 2.2f;  // times the way flown since the last frame
constexpr int mostHitsInAFrame = 16;
constexpr float fastestKnock = 5;  // metres a second, so that light things are not shot out of sight

const HitFlash* findHitFlash(SceneObject& struck) {
    if (const HitFlash* own = struck.get<HitFlash>()) return own;
    const QdItem* item = QdItem::owning(struck);
    return item ? item->get<HitFlash>() : nullptr;
}

}  // namespace

void QdItemBullet::SetStartPosition(Vec3 pStartPosition, QdCurPlaeyr* pCurPlaeyr, float pZoom) {
    prevPosition = startPosition = pStartPosition;
    curPlaeyr = pCurPlaeyr;
    Zoom = pZoom;
    isNextPosition = true;
}

void QdItemBullet::onFrame() {
    const Vec3 position = transform().position();
    if (isNextPosition && position != prevPosition)
        trace(prevPosition, prevPosition + (position - prevPosition) * lookAhead);
    isNextPosition = true;
    prevPosition = position;
}

void QdItemBullet::onDestroy() {
    if (QdRuleReferee::me1) QdRuleReferee::me1->UseBullet();
}

/// What gives way is gone at once, so the same line then finds whatever stood behind it.
void QdItemBullet::trace(Vec3 from, Vec3 to) {
    const QueryFilter filter{.ignoring = curPlaeyr ? &curPlaeyr->object() : &object()};
    // The bound ends the loop even if everything gives way; the bullet is then destroyed as well.
    for (int hits = 0; hits < mostHitsInAFrame; ++hits) {
        const std::optional<RayHit> hit = Physics::castLine(from, to, filter);
        if (!hit) return;
        if (!strike(*hit)) break;
    }
    object().destroy();
}

bool QdItemBullet::strike(const RayHit& hit) {
    QdItemDisruption* effect = hit.object()->get<QdItemDisruption>();
    if (!effect && numHit == 0) showFlash(hit);  // a hit effect shows for itself
    if (effect) effect->step(hit, *this);
    ++numHit;
    // Asked only after `step`, which may have switched the collider off by bursting the object.
    const bool hasGivenWay = !hit.collider->isRunning();
    if (!hasGivenWay) push(hit);
    return hasGivenWay;
}

void QdItemBullet::showFlash(const RayHit& hit) const {
    const HitFlash* special = findHitFlash(*hit.object());
    if (const SceneObject* flash = special ? special->flash.get() : flashOnHit.get())
        flash->copy(hit.point, turnBetween(axis::forward, hit.normal)).destroy(flashOnHitTimeLife);
}

void QdItemBullet::push(const RayHit& hit) const {
    RigidBody* body = hit.collider->body();
    if (!body || body->isKinematic() || body->get<QdCurPlaeyr>()) return;
    // With a punch of 2, a body of 0.1 kg gets 0.5 and one of 1 kg the full 2.
    body->addImpulse(direction() * std::min(punch, body->mass * fastestKnock), hit.point);
}

}  // namespace taltrove
