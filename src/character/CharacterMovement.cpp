// Walking, turning, crouching, jumping and falling of vok_zel_CharecterDo.

#include "character/CharacterParameters.h"
#include "character/ControlFeel.h"
#include "character/Footing.h"
#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_CharecterType.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace taltrove {
namespace {

// The probes start this far above the soles, so a ray does not begin inside the floor, and a level
// floor underfoot measures 0.1, not 0.
constexpr float floorProbeHeight = 0.1f;
constexpr float floorProbeSpread = 0.3f;
constexpr float floorProbeReach = 20;
constexpr IVec2 floorProbes[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// Must stay below the 0.36 that Footing::walk searches downward. A body lifted farther than that
// would find no ground and be released into a fall instead of settling on the step.
constexpr float stepHeight = 0.3f;
constexpr float footProbeHeight = 0.05f;
constexpr float gentlestRiser = 0.6f;  // the upward share of a normal above which the foot has met a slope
constexpr float turnDeadBand = 0.005f;
constexpr float uprightRate = 50;

Vec3 headingOf(const Transform& body, float quarterTurns) {
    return turnAbout(axis::up, quarterTurns * 90) * body.forward();
}

}  // namespace

// Moves nothing by itself on the ground, apart from the lift onto a step: it sets up the walking
// clip, whose root motion reaches Footing::onRootMotion. MoveSpeed is therefore the playback rate
// of the animator, not a distance per second.
void vok_zel_CharecterDo::Move(float moveDirect, float MoveSpeed) {
    markBusy();
    if (isFalling) return;
    if (isOnWall()) {
        // Off the floor, or while a climb is ending, the climb keeps the body and walking is
        // ignored. With the floor underfoot, walking ends the climb.
        if (isClimbEnding || !isOnFloor()) return;
        ClimbStop();
    }

    animator->speed = MoveSpeed;
    animator->setBool(parameter::idling, false);
    animator->setFloat(parameter::moveType, moveDirect);
    // Jump switched root motion off, and it must stay off until the jump is over.
    if (!isJumping) animator->hasRootMotion = true;
    if (!footing->isOnGround()) return footing->lean(headingOf(transform(), moveDirect));

    if (const float lift = getForwardStepY(moveDirect); lift != 0)
        transform().setPosition(curCollider->slide(axis::up * lift).position);
    playSound(ChAtr->isWalk || ChAtr->isCrouch ? vok_zel_AudioIDs::WalkStep : vok_zel_AudioIDs::RunStep);
}

// Returns either 0 or the full stepHeight, never the real height of the step. An upper ray must
// find room at 0.3 above the feet, and a lower one at 0.05 must meet something steep; the surplus
// lift is taken back by the downward search in Footing::walk.
float vok_zel_CharecterDo::getForwardStepY(float moveType) const {
    const Vec3 size = curCollider->bounds().size();
    // Half the diagonal of the bounding box, so the ray starts outside the capsule in any heading:
    // a box 0.6 wide and deep gives 0.424 + 0.001.
    const float radius = std::hypot(size.x, size.z) / 2 + 0.001f;
    const Vec3 ahead = headingOf(transform(), moveType);
    const Vec3 feet = transform().position();
    const QueryFilter others{.ignoring = &object()};

    if (Physics::castRay({feet + axis::up * stepHeight + ahead * radius, ahead}, MoveTestDistans, others)) return 0;
    const auto riser = Physics::castRay({feet + axis::up * footProbeHeight, ahead}, radius + MoveTestDistans, others);
    // A normal with an upward share of 0.6 belongs to a slope of about 53 degrees. Anything
    // gentler is walked up without a lift.
    if (!riser || riser->normal.y > gentlestRiser) return 0;
    // The head-room ray starts beyond a wall that the capsule already touches.
    const bool isWall = Physics::castRay({feet + axis::up * stepHeight, ahead}, radius, others).has_value();
    return isWall ? 0 : stepHeight;
}

// Turns by rotateSpeed degrees for each second given; a negative time turns the other way.
void vok_zel_CharecterDo::turn(float seconds) {
    markBusy();
    transform().turn(turnAbout(axis::up, rotateSpeed * seconds));
}

// Used only when the character stands, since a walking one keeps its walking clip. The transform
// has already been turned by then, so root motion goes off; Move switches it on again.
void vok_zel_CharecterDo::turnInPlace(std::string_view turnParameter) {
    animator->setBool(turnParameter, true);
    animator->hasRootMotion = false;
}

void vok_zel_CharecterDo::rotateLeft(bool isMove) {
    ChAtr->isRotateLeft = true;
    turn(Clock::delta());
    if (!isMove) turnInPlace(parameter::rotateLeft);
}

void vok_zel_CharecterDo::rotateRight(bool isMove) {
    ChAtr->isRotateRight = true;
    turn(-Clock::delta());
    if (!isMove) turnInPlace(parameter::rotateRight);
}

void vok_zel_CharecterDo::stopRotateLeft() {
    animator->setBool(parameter::rotateLeft, false);
}

void vok_zel_CharecterDo::stopRotateRight() {
    animator->setBool(parameter::rotateRight, false);
}

// Has to run after the frame's calls of rotateLeft and rotateRight, because it ends the clip of
// each direction whose flag they have not set.
void vok_zel_CharecterDo::stopUnrenewedTurns() {
    if (!ChAtr->isRotateLeft) stopRotateLeft();
    if (!ChAtr->isRotateRight) stopRotateRight();
}

void vok_zel_CharecterDo::rotateByAxis(bool /*isMove*/, float rotateX) {
    if (std::abs(rotateX) < turnDeadBand) {
        // The flags are cleared after this check, so a turn flagged since the last call keeps its
        // clip until the next one.
        stopUnrenewedTurns();
        ChAtr->isRotateLeft = ChAtr->isRotateRight = false;
        return;
    }
    // The frame share multiplies by 60 and rotateByMouse divides by 60, so a deflection of 1 turns
    // at rotateSpeed degrees a second at any frame rate.
    rotateByMouse(rotateX * frameShare());
}

void vok_zel_CharecterDo::rotateByMouse(float steps) {
    turn(steps / lookStepsPerSecond);
    (steps < 0 ? ChAtr->isRotateLeft : ChAtr->isRotateRight) = true;
}

void vok_zel_CharecterDo::SetVerticalAngle(float verticalAngle) {
    markBusy();
    animator->setFloat(parameter::aimY, verticalAngle);
}

void vok_zel_CharecterDo::StandingToCrouch() {
    if (ChAtr->isCrouch) return;
    markBusy();
    setPosture(true);
}

void vok_zel_CharecterDo::CrouchToStanding(bool /*isTemp*/) {
    markBusy();
    if (ChAtr->isCrouch) setPosture(false);
}

// Scales the stored standing measures, not the current ones, so repeated calls do not shrink the
// capsule further. Height and centre take the same share to keep the soles in place: at a share of
// 0.5, a capsule 1.8 high and centred at 0.9 becomes 0.9 high and centred at 0.45, with its bottom
// still at 0.
void vok_zel_CharecterDo::setPosture(bool isCrouched) {
    const float heightShare = isCrouched ? HeightPatrOnCrouch : 1;
    ChAtr->isCrouch = isCrouched;
    curCollider->setHeight(curColliderHeight * heightShare).setCenter(curColliderCenter * Vec3{1, heightShare, 1});
    ChType->Crouch(isCrouched ? CameraPatrOnCrouch : 1);
    animator->setBool(parameter::crouch, isCrouched);
}

void vok_zel_CharecterDo::Jump() {
    markBusy();
    if (isJumping || !footing->isOnGround()) return;

    Vec3 velocity = (footing->velocity() + axis::up * ChAtr->jumpVilocityY) * ChAtr->jumpPowerMult;
    // Raises a weak jump to the minimum without changing its direction: (0, 4, 0) with a minimum
    // of 5 becomes (0, 5, 0). The forward push for a standing jump comes afterwards, on top of
    // that.
    if (length(velocity) < ChAtr->jumpPowerMin) velocity = normalized(velocity) * ChAtr->jumpPowerMin;
    if (std::hypot(velocity.x, velocity.z) < 0.001f) velocity += transform().forward() * ChAtr->jumpForwardOnIdle;
    Jump(velocity);
}

// Asks only whether a jump is already under way, not whether there is ground, so it can also
// launch a body that is not standing.
void vok_zel_CharecterDo::Jump(Vec3 Velocity) {
    if (isJumping) return;
    isJumping = true;
    startJumpTime = Clock::now();
    // Must come before setVelocity: release hands the body to the physics with the speed it was
    // carried at, and would overwrite the jump's velocity.
    footing->release();
    rbody->setVelocity(Velocity);
    rbody->drag = 0;
    animator->hasRootMotion = false;
    animator->setBool(parameter::jumping, true);
    animator->setBool(parameter::idling, true);
    stopSound();  // a running step would swallow the jump's sound
    playSound(vok_zel_AudioIDs::Jump);
}

void vok_zel_CharecterDo::stopJump() {
    animator->setBool(parameter::jumping, isJumping = false);
    stopSound();
}

// Called again each time updateAirborne finds the floor too far away, so it may only set values
// that bear repeating.
void vok_zel_CharecterDo::Falling() {
    animator->setBool(parameter::falling, isFalling = true);
    animator->hasRootMotion = false;
    animator->speed = ChAtr->SpeedFaling;
}

void vok_zel_CharecterDo::stopFalling() {
    animator->setBool(parameter::falling, isFalling = false);
    playSound(vok_zel_AudioIDs::Landing);
}

// Each hit shortens the reach of the rays after it, so only a nearer floor can replace the result.
// Eight rays surround the feet, the diagonal ones about 0.42 out; if none hits, the answer is 20.
float vok_zel_CharecterDo::getFloorDist() const {
    const QueryFilter others{.ignoring = &object()};
    float nearest = floorProbeReach;
    for (const IVec2 side : floorProbes) {
        const Vec3 offset = Vec3{side.x, 0, side.y} * floorProbeSpread + axis::up * floorProbeHeight;
        if (const auto hit = Physics::castRay({transform().position() + offset, axis::down}, nearest, others))
            nearest = hit->distance;
    }
    return nearest;
}

void vok_zel_CharecterDo::measureFloor() {
    FloorDistanse = getFloorDist();
    // All probes pass by a post or a beam, on which the character would otherwise fall for ever.
    if (!isOnFloor() && footing->isSupported()) FloorDistanse = floorProbeHeight;
}

// Relies on the FloorDistanse that measureFloor stored, so that has to run first. The order lets a
// jump end and a fall begin or end within one call.
void vok_zel_CharecterDo::updateAirborne() {
    // Just after take-off the floor is still close; without the minimum time the jump would end at
    // once.
    if (isJumping && secondsSince(startJumpTime) > ChAtr->jumpMinTime && isOnFloor()) stopJump();
    if (!isJumping && !isOnWall() && FloorDistanse > minFallingDistans) Falling();
    if (isFalling && (isOnFloor() || isOnWall())) stopFalling();
}

// Takes the shortest turn back to upright, a share of the remaining tilt at a time: a frame of
// 0.01 s covers half of it.
void vok_zel_CharecterDo::UpControl() {
    const Vec3 up = transform().up();
    if (up.y > 1 - 1e-6f) return;
    const Quat rotation = transform().rotation();
    transform().setRotation(blend(rotation, turnBetween(up, axis::up) * rotation, uprightRate * Clock::delta()));
}

}  // namespace taltrove
