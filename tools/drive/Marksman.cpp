/*
 * Picks targets from where the player stands, aims at them and counts the rounds spent. A shot
 * runs from `getReady`, which waits and reloads, through the choice of a target and `follow`,
 * which tracks it until the aim is good, to `pullTrigger`. Lines of fire are tested by casting
 * through whatever bursts without costing points. The game can end during any wait, so the steps
 * ask for that again before going on.
 */
#include "drive/Marksman.h"

#include "core/QdGlbOptions.h"
#include "drive/Aiming.h"
#include "drive/Driver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "location/QdItem.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevGun.h"
#include "play/QdItemDisruption.h"
#include "play/QdMenuManager.h"
#include "play/QdPopUpTargetController.h"
#include "play/QdRule.h"

namespace taltrove {
namespace {

using namespace aiming;
using enum QdItemDisruptionType;

constexpr float reactionTime = 0.5f;  // seconds
constexpr float steepestAim = 62;     // degrees
constexpr float tremor = 0.003f;      // metres off the bull's eye for each metre of distance, without sights

bool givesWayForFree(const SceneObject& object) {
    const QdItemDisruption* effect = object.get<QdItemDisruption>();
    // An object without the component stops the bullet, and so does paper (`SetHold`).
    return effect && effect->DisruptionType != SetHold && effect->ScopeMult > -1;
}

/// A bullet flies on through what bursts, and a lamp may move into its way.
bool endangersLamp(const Ray& shot) {
    constexpr float margin = 0.05f;
    return std::ranges::any_of(Scenes::findComponents<QdItemDisruption>(), [&](const QdItemDisruption* effect) {
        // The ray has no end, so a lamp behind the target counts as well. Its bounds are widened
        // by 5 cm to allow for movement and a slightly poor aim.
        return effect->ScopeMult <= -1 && effect->get<Collider>()->bounds().grown(margin).hitBy(shot);
    });
}

bool canHit(const SceneObject& target, Vec3 point) {
    constexpr float pastSurface = 0.005f;
    Vec3 from = lineOfFire().origin;
    const Vec3 way = normalized(point - from);
    // Applies upwards and downwards alike: a direction with a y of 0.9 is about 64 degrees steep
    // and is refused.
    if (std::abs(degrees(std::asin(way.y))) > steepestAim) return false;
    // The cast reaches 10 cm past the point, as the surface may lie a little behind it. If nothing
    // is hit on the way, the target isn't there to be hit either.
    while (const auto hit = Physics::castLine(from, point + way * 0.1f, {.ignoring = &player().object()})) {
        if (hit->object() == &target) return !endangersLamp({from, way});
        if (!givesWayForFree(*hit->object())) break;
        // Starting again on the very surface could hit the same object once more, so the next cast
        // begins 5 mm further on.
        from = hit->point + way * pastSurface;
    }
    return false;
}

/// Where to aim, from its middle; none if it is hidden or lying down.
std::optional<Vec3> exposedPartOf(SceneObject& target) {
    const QdItem* item = QdItem::owning(target);
    const QdPopUpTargetController* popUp = item ? item->get<QdPopUpTargetController>() : nullptr;
    if (popUp && (!popUp->isShow || popUp->isInWork)) return std::nullopt;

    const float height = target.get<Collider>()->bounds().size().y;
    // The middle is preferred. For a target 1 m high the other tries are 0.3 m above and 0.3 m
    // below it.
    for (const float share : {0.f, 0.3f, -0.3f})
        if (canHit(target, middleOf(target) + axis::up * height * share)) return axis::up * height * share;
    return std::nullopt;
}

SceneObject* nearestInSight(QdItemDisruptionType kind) {
    SceneObject* nearest = nullptr;
    // Nearness is the angle that the aim has to turn, not the distance.
    const auto turnTo = [](const SceneObject& target) { return length(aimError(middleOf(target))); };
    for (const QdItemDisruption* effect : Scenes::findComponents<QdItemDisruption>()) {
        SceneObject& target = effect->object();
        if (effect->DisruptionType != kind || effect->ScopeMult < 0 || target.isDoomed()) continue;
        // The angle is compared first, so that rays are cast only for a target that would win.
        if ((!nearest || turnTo(target) < turnTo(*nearest)) && exposedPartOf(target)) nearest = &target;
    }
    return nearest;
}

SceneObject* bestTarget() {
    SceneObject* bursting = nearestInSight(ExplodeObject);
    // Paper is chosen only if the rule asks for a score and nothing that bursts can be hit.
    // Otherwise null means that there is nothing to shoot at.
    return bursting || !QdGlbOptions::CurRule->isLimitScope ? bursting : nearestInSight(SetHold);
}

QdItemDevGun& gun() {
    if (!gunInHand()) throw DriveFailure{"there is no gun in the hand"};
    return *gunInHand();
}

}  // namespace

bool Marksman::seesTarget() const {
    return bestTarget() != nullptr;
}

void Marksman::shootOnce() {
    getReady();
    // Chosen after getting ready, since targets move and vanish in that time.
    const Handle<SceneObject> target = bestTarget();
    if (!target || QdGlbOptions::isGameOver) return;
    constexpr int mostFailedAims = 30;
    // The count runs on across calls and a good aim resets it; the 31st failure in a row throws.
    // This also keeps `burstAllInSight` from trying forever at a target it can't settle on.
    failedAims = follow(target) ? 0 : failedAims + 1;
    if (failedAims > mostFailedAims) throw DriveFailure{"the aim never settles"};
    // The target still exists: `follow` checks it and returns true without a frame in between.
    if (failedAims == 0) pullTrigger(middleOf(*target));
}

void Marksman::burstAllInSight() {
    while (!QdGlbOptions::isGameOver && nearestInSight(ExplodeObject)) shootOnce();
}

void Marksman::shootAt(Vec3 point) {
    getReady();
    // At 20 m this is 6 cm, and a zoom of 4 makes it 1.5 cm. The aim goes to the shifted point,
    // while the pause after the shot is reckoned for the true one.
    const float spread = tremor * distance(point, lineOfFire().origin);
    driver.aimAt(point + unsteadiness.direction() * spread / (QdMenuManager::isZoom ? QdGlbOptions::curZoom : 1));
    pullTrigger(point);
}

void Marksman::getReady() {
    driver.wait(reactionTime);
    if (QdGlbOptions::isGameOver || gun().CurNumShellInMagazine > 0) return;
    if (gun().CurNumShell == 0) {
        // The last bullet may still decide the game, so an empty gun is a failure only if the game
        // goes on for another 3 s.
        if (driver.waitUntil([] { return QdGlbOptions::isGameOver; }, 3)) return;
        throw DriveFailure{"the gun is empty"};
    }
    driver.key(Key::R);
    driver.wait(gun().ReLoadMagazinTime + 0.2f);
}

bool Marksman::follow(const Handle<SceneObject>& target) {
    constexpr float longestAim = 3, closeEnough = 0.012f, lagInFrames = 1.2f;
    const float frame = driver.secondsPerFrame();
    // The target must be exposed when this is called, or `value` throws; `shootOnce` calls it in
    // the frame in which `bestTarget` has made sure. The part is chosen once and kept while the
    // target moves.
    Vec3 offset = exposedPartOf(*target).value();
    // Paper alone gets the unsteady hand, as there the score depends on where the bullet lands.
    if (target->get<QdItemDisruption>()->DisruptionType == SetHold) {
        const float spread = tremor * distance(middleOf(*target), lineOfFire().origin);
        offset += unsteadiness.direction() * spread / (QdMenuManager::isZoom ? QdGlbOptions::curZoom : 1);
    }

    Vec3 before = middleOf(*target);
    // Lets the target move for a frame, so that the first velocity isn't zero for a moving one.
    driver.frame();
    for (float time = 0; time < longestAim && target && !QdGlbOptions::isGameOver; time += frame) {
        if (!exposedPartOf(*target)) return false;
        const Vec3 now = middleOf(*target), velocity = (now - std::exchange(before, now)) / frame;
        // Leads the target by the bullet's flight and half a frame: at 2 m/s, with a flight of 0.1
        // s and 60 frames per second, by about 22 cm.
        const Vec3 meeting = now + offset + velocity * (flightTime(now) + 0.5f * frame);
        const float miss = radians(length(aimError(meeting))) * distance(meeting, lineOfFire().origin);
        // The miss is in metres: 0.05 degrees at 20 m is about 1.7 cm. That is too much for a
        // target at rest, which allows 1.2 cm, but enough for one at 2 m/s, which allows about 1.9
        // cm at 60 frames per second.
        if (miss < closeEnough + 0.2f * length(velocity) * frame) return true;
        // The mouse movement shows its effect a little later, so it aims further ahead than the
        // test above. This also plays the frame that the loop counts.
        driver.turnTowards(aimError(meeting + velocity * frame * lagInFrames));
    }
    return false;
}

void Marksman::pullTrigger(Vec3 point) {
    if (QdGlbOptions::isGameOver) return;
    const Handle<QdItemDevGun> fired = gun();
    const int roundsBefore = fired->CurNumShellInMagazine;
    // The next shot begins with the reaction time, so that part of the gun's interval is left out
    // here. At a `DoUseSpeed` of 1 it leaves 0.5 s; at 4 it would be negative, and the flight
    // decides.
    const float pause = std::max(flightTime(point), 1 / fired->DoUseSpeed - reactionTime);
    driver.key(Key::MouseLeft);
    driver.wait(pause);
    // Taken from the magazine, so a click that fires nothing counts as no shot.
    shots += roundsBefore - fired->CurNumShellInMagazine;
}

}  // namespace taltrove
