/*
 * Plays in the world with mouse and keyboard: finds objects, aims, shoots and walks. Turning is a
 * closed loop in `steer`, which measures the error in degrees, moves the mouse to reduce it, lets
 * a frame pass and measures again. Aiming and walking differ in the error they hand to it. Frames
 * pass throughout, so a target may be destroyed halfway, and it is followed through a handle.
 */
#include <fmt/format.h>

#include <cmath>

#include "core/QdGlbOptions.h"
#include "drive/Aiming.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevGun.h"
#include "play/QdMenuManager.h"

namespace taltrove {
namespace {

using namespace aiming;

constexpr float aimTolerance = 0.02f;  // degrees: 7 mm at 20 m
constexpr float longestAim = 3;        // seconds

bool isCalled(const SceneObject& object, std::string_view name) {
    if (!object.name.starts_with(name)) return false;
    const std::string_view rest = std::string_view{object.name}.substr(name.size());
    // "Box" finds "Box", "Box_ID7" and "Box(Clone)", but neither "Box2" nor "Boxes".
    return rest.empty() || rest.starts_with("_ID") || rest.starts_with("(Clone)");
}

}  // namespace

SceneObject& Driver::findObject(std::string_view name) const {
    const Transform& own = player().transform();
    const auto distanceTo = [&](const SceneObject& other) {
        return distance(own.position(), other.transform().position());
    };
    SceneObject* nearest = nullptr;
    for (SceneObject* top : Scenes::topObjects())
        for (SceneObject* at = top; at; at = at->nextWithin(*top, Search::ActiveOnly))
            if (at->isActive() && isCalled(*at, name) && !at->transform().isWithin(own))
                if (!nearest || distanceTo(*at) < distanceTo(*nearest)) nearest = at;
    if (!nearest) throw DriveFailure{fmt::format("there is no object \"{}\"", name)};
    return *nearest;
}

void Driver::aimAt(Vec3 point) {
    steer([&] { return aimError(point); }, aimTolerance);
}

void Driver::aimAt(SceneObject& target) {
    const Handle<SceneObject> followed = target;
    Vec3 before = middleOf(target);
    capturePointer();
    // The target needs a frame to move in before its first velocity is measured. `steer` then
    // finds the pointer captured already and adds no frames of its own before measuring.
    frame();
    steer(
        [&] {
            // A target that is gone counts as no error, so the steering ends by itself after two
            // frames.
            if (!followed) return Vec2{0};
            const Vec3 now = middleOf(*followed);
            const Vec3 velocity = (now - std::exchange(before, now)) / secondsPerFrame();
            return aimError(now + velocity * (flightTime(now) / 2 + secondsPerFrame()));
        },
        aimTolerance);
}

void Driver::shoot(SceneObject& target) {
    const Handle<SceneObject> followed = target;
    const Handle<QdItemDevGun> gun = gunInHand();
    if (!gun) throw DriveFailure{"there is no gun in the hand"};
    if (gun->CurNumShellInMagazine == 0) {
        key(Key::R);
        wait(gun->ReLoadMagazinTime + 0.2f);
    }
    // The target may have disappeared during the reload.
    if (!followed) return;
    aimAt(*followed);
    const float flight = followed ? flightTime(middleOf(*followed)) : 0;
    key(Key::MouseLeft);
    // Waits for the flight or for the gun's interval between shots, whichever is longer: at a
    // `DoUseSpeed` of 2 that interval is 0.5 s. A following shot then finds the gun ready.
    wait(std::max(flight, 1 / gun->DoUseSpeed) + 0.05f);
}

void Driver::walkTo(Vec3 point, float reach) {
    constexpr float longestStall = 1.5f;  // seconds
    constexpr float straightEnough = 2;   // degrees
    // Height is dropped, so a point above or below the player counts as reached when the player is
    // level with it.
    const auto way = [&] { return projectOnPlane(point - player().transform().position(), axis::up); };
    // The vertical error is zero, so walking leaves the player's pitch alone.
    const auto courseError = [&] { return Vec2{turnBetweenDirections(player().transform().forward(), way()).x, 0}; };
    if (length(way()) <= reach) return;

    steer(courseError, straightEnough);
    down(Key::W);
    for (float left = length(way()); left > reach; left = length(way())) {
        // The course is corrected about every 0.3 m. From 5 m the next mark is 4.7 m; from 0.6 m
        // with a reach of 0.4 m it is 0.4 m, not 0.3 m. A mark not reached within the stall time
        // ends the walk.
        const float nextMark = std::max(left - 0.3f, reach);
        if (!waitUntil([&] { return length(way()) <= nextMark; }, longestStall)) break;
        if (length(way()) > reach) steer(courseError, straightEnough);
    }
    up(Key::W);
    const float left = length(way());
    wait(0.3f);
    // The distance was taken before the wait that lets the player come to rest. Up to 0.2 m beyond
    // the reach still passes as arrived.
    if (left > reach + 0.2f) throw DriveFailure{fmt::format("the way is blocked, {:.1f} m short", left)};
}

void Driver::turnTowards(Vec2 error) {
    constexpr float mostPixels = 300;
    // Without zoom, 90 degrees asks for 450 pixels and gets 300, so a large turn takes several
    // frames. Zoom 4 asks for 20 pixels a degree instead of 5.
    const float pixelsPerDegree = 5 * (QdMenuManager::isZoom ? QdGlbOptions::curZoom : 1);
    look(glm::clamp(error * pixelsPerDegree, -mostPixels, mostPixels));
}

void Driver::steer(const std::function<Vec2()>& findError, float tolerance) {
    capturePointer();
    Vec2 error = findError();
    int steadyFrames = 0;
    // Two frames in a row must be within the tolerance, so that a view swinging past the target
    // doesn't count. After 3 s it stops without a failure, wherever the aim is.
    for (int frames = roundToInt(longestAim / frameSeconds); frames > 0 && steadyFrames < 2; --frames) {
        turnTowards(error);
        // Measured once for each frame played, on which the velocity in `aimAt` depends.
        error = findError();
        steadyFrames = length(error) <= tolerance ? steadyFrames + 1 : 0;
    }
}

}  // namespace taltrove
