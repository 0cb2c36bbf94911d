/*
 * Applies a bullet's hit to the object it struck: `step` frees the object from its parent where
 * needed, then leaves a hole, bursts it or breaks its glass. Holes and bursts are scored through
 * `calkScope`, from the object's bounds and the distance of the shot. The object may register with
 * the referee at its start, and its loss is reported at most once, by the burst or break itself or
 * else on destruction.
 */
#include "play/QdItemDisruption.h"

#include "core/QdGlbOptions.h"
#include "engine/audio/AudioClip.h"
#include "engine/host/Log.h"
#include "engine/physics/Fracture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "engine/terrain/Terrain.h"
#include "location/QdItem.h"
#include "location/QdItemChield.h"
#include "play/FW_GlassBreak.h"
#include "play/HitScore.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdExploderSoundScr.h"
#include "play/QdItemBullet.h"
#include "play/QdRule.h"
#include "play/QdRuleReferee.h"

namespace taltrove {

namespace {

constexpr float knockedOffSquared = 0.4f;  // of the way from its seat
constexpr int mostHoles = 400;
constexpr float fragmentDrift = 1.5f;  // metres a second, along the bullet's flight

float sizeDivider() {
    // Without a current rule, the divider is that of a default `QdRule`.
    return (QdGlbOptions::CurRule ? *QdGlbOptions::CurRule : QdRule{}).TargetSizeDevider;
}

}  // namespace

void QdItemDisruption::onStart() {
    if (isInfoRefere && QdRuleReferee::me1) QdRuleReferee::me1->addTarget(1);
    prevLocalPos = transform().localPosition();
    const SceneObject* parent = object().parent();
    // Watching for a knock makes sense only for an object with its own body under a parent that is
    // no terrain.
    isControlParent = get<RigidBody>() && parent && !parent->get<Terrain>();
}

void QdItemDisruption::onFrame() {
    if (!isControlParent || QdGlbOptions::isEditorGame()) return;
    // Compares squares: a shift of 0.6 gives 0.36 and stays attached, one of 0.7 gives 0.49 and
    // comes loose.
    if (lengthSquared(transform().localPosition() - prevLocalPos) <= knockedOffSquared) return;
    transform().setParent(nullptr);
    isControlParent = false;
}

void QdItemDisruption::onDestroy() {
    // Covers targets lost in other ways than by a hit; after a burst or a break the report is
    // already made and this adds nothing.
    InfoRefereeOnDestroy();
}

void QdItemDisruption::step(const RayHit& Hit, const QdItemBullet& bullet) {
    // A fixed sheet keeps riding its hinge or carousel: set loose, it would hang in the air.
    const bool isFixedSheet = DisruptionType == QdItemDisruptionType::SetHold && !get<RigidBody>();
    if (!isFixedSheet) transform().setParent(nullptr);

    switch (DisruptionType) {
        case QdItemDisruptionType::SetHold: return DoSetHold(Hit, bullet);
        case QdItemDisruptionType::ExplodeObject: return DoExplodeObject(Hit, bullet);
        case QdItemDisruptionType::GlassBreak: return DoGlassBreak();
        case QdItemDisruptionType::ExplodeRadius: return;
    }
}

void QdItemDisruption::DoSetHold(const RayHit& Hit, const QdItemBullet& bullet) {
    // Scores before the hole is made, so a target without a hole template still counts.
    calkScope(bullet.curPlaeyr.get(), bullet.startPosition, Hit.point, bullet.Zoom, bullet.GunScopeBonus);
    if (Holes.empty() || !Holes.front()) return;
    // Makes room first, so that a target under long fire does not gather children without end.
    if (transform().childCount() >= mostHoles) transform().firstChild()->object().destroy();
    // As a child of the target, the hole moves along with it.
    Holes.front()->copy(Hit.point, turnBetween(axis::up, Hit.normal)).transform().setParent(&transform());
}

void QdItemDisruption::DoExplodeObject(const RayHit& Hit, const QdItemBullet& bullet) {
    Fracture* fracture = Fracture::instance();
    if (!fracture) return Log::warning("Взрыв не возможен. Нет системы взрывов");
    PlayExploderSound();
    // Passes 1 in place of the gun's bonus, which counts only for holes.
    calkScope(bullet.curPlaeyr.get(), bullet.startPosition, Hit.point, bullet.Zoom, 1);
    InfoRefereeOnDestroy();
    // Comes last, because the sound needs the object's position and the score its bounds.
    fracture->explode(object(), bullet.direction() * fragmentDrift);
}

void QdItemDisruption::DoGlassBreak() {
    FW_GlassBreak* pane = get<FW_GlassBreak>();
    if (!pane) return Log::warning("Разбить стекло не возможно. Нет скрипта");
    pane->DoUsage();
    // Broken glass is reported as a lost target but brings the shooter no points.
    InfoRefereeOnDestroy();
}

void QdItemDisruption::PlayExploderSound() {
    if (!breakingSound) return Log::info("Нет звука взрыва у {}", name());
    const SceneObject* pattern = Templates::load(soundPrefabName);
    if (!pattern) return;
    SceneObject& speaker = pattern->copy(transform().position(), transform().rotation());
    speaker.getOrAdd<QdExploderSoundScr>().breakingSound = breakingSound;
    // The sound gets an object of its own, since the target bursts right away. A clip of 2 s keeps
    // it for 3 s.
    speaker.destroy(breakingSound->length() + 1);
}

void QdItemDisruption::InfoRefereeOnDestroy() {
    // The flag is set even when `isInfoRefereOnDelete` is off, so turning that on later brings no
    // late report.
    if (std::exchange(isInfoRefereeOnDestroy, true)) return;
    if (isInfoRefereOnDelete && QdRuleReferee::me1) QdRuleReferee::me1->OnDestroyTarget();
}

int QdItemDisruption::calkScope(QdCurPlaeyr* curPlaeyr, Vec3 startPosition, Vec3 endPosition, float pZoom,
                                float gunScopeBonus) {
    if (!curPlaeyr || !QdRuleReferee::isCounting()) return 0;
    // Cleared before the bounds are looked up, so a hit that cannot be measured leaves 0 here and
    // not the points of an earlier one.
    curPlaeyr->lastAddScope = 0;

    // Truncation goes towards zero: -5.7 costs 5 points, and the measuring below is skipped.
    int points = truncateToInt(ScopeMult);
    if (ScopeMult >= 0) {
        const std::optional<Bounds> bounds = findBounds();
        if (!bounds) return 0;
        const bool isSheet = DisruptionType == QdItemDisruptionType::SetHold;
        // A sheet is judged by how far from its centre it was hit: 0.1 off with a divider of 2
        // measures 0.1. Other targets are judged by their size, wherever the hit lands.
        const float measure = isSheet ? 2 * distance(bounds->center(), endPosition) / sizeDivider()
                                      : measureOfTarget(bounds->size(), sizeDivider());
        if (!isSheet && QdRuleReferee::me1) QdRuleReferee::me1->addHitTarget();
        points = scoreOfHit(distance(startPosition, endPosition), measure, pZoom, gunScopeBonus);
    }
    curPlaeyr->addScope(points);
    return points;
}

std::optional<Bounds> QdItemDisruption::findBounds() const {
    // An item's own bounds go before those of a part; with neither component the hit scores
    // nothing.
    if (const QdItem* item = get<QdItem>()) return item->getBounds();
    if (const QdItemChield* part = get<QdItemChield>()) return part->getBounds();
    return std::nullopt;
}

}  // namespace taltrove
