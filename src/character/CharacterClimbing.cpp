// Climbing of vok_zel_CharecterDo.

#include "character/CharacterParameters.h"
#include "character/ClimbProbes.h"
#include "character/ControlFeel.h"
#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterDo.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace taltrove {
namespace {

// Applies to climbing up only; the way down uses its speed as it is.
constexpr float stickClimbFactor = 2.5f;
constexpr float wallGap = 0.1f;  // between the capsule and the wall

/// Up first and then forward, so that the body clears the edge.
Vec3 pointOverTheTop(Vec3 start, Vec3 landing, float share) {
    // The level motion fills the last 55% of the time and the rise the first 80%. At a share of
    // 0.4 the body is still straight above its start, and at 0.8 it has the landing's height with
    // some way forward left.
    Vec3 point = blend(start, landing, smoothProgress(0.45f, 1, share));
    point.y = blend(start.y, landing.y, smoothProgress(0, 0.8f, share));
    return point;
}

}  // namespace

// The defaults mean that there is no wall, so `WallAhead{}` also serves where probing is to be
// skipped.
struct vok_zel_CharecterDo::WallAhead {
    int type = climbType::none;
    float tilt = 0;
    Vec3 tiltAxis{0};
    Vec3 shift{0};
    float turn = 0;
    Vec3 turnAxis{0};
};

ClimbProbes vok_zel_CharecterDo::feelAhead() const {
    const float height = curCollider->bounds().size().y;
    return {transform(), {transform().position(), height, ClimbTestDistans, ClimbDownTestDistans, true}};
}

bool vok_zel_CharecterDo::facesClimbable() const {
    return feelAhead().wallType() != climbType::none;
}

int vok_zel_CharecterDo::getClimbWallType(Vec3& FPosHit, float& alfa, Vec3& rotAxisV, Vec3& deltMove, float& beta,
                                          Vec3& rotAxisH) const {
    // Every result is cleared first, as the steps below fill in only what the probes allow. A zero
    // `FPosHit` thus means that there is no landing point.
    FPosHit = rotAxisV = deltMove = rotAxisH = Vec3{0};
    alfa = beta = 0;
    const ClimbProbes probes = feelAhead();
    const int type = probes.wallType();
    if (type == climbType::overTheTop) FPosHit = probes.landingPoint();
    if (probes.allowsCorrection(ClimbMinDistans)) {
        // The turn that would face the wall squarely: equal distances give 0, while 0.6 on the
        // left and 0.4 on the right, from probes 0.2 apart, give 45 degrees.
        beta = std::atan2(probes.lowLeft.distance - probes.lowRight.distance,
                          distance(probes.lowRight.origin, probes.lowLeft.origin));
        rotAxisH = transform().up();
        rotAxisV = probes.tiltAxis();
        // A slight lean is ignored, so that the climber isn't tilted for every small unevenness.
        if (std::abs(probes.lean()) > ClimbMinDeltaDistans) alfa = probes.tiltAngle();
    }
    if (const std::optional<float> toWall = probes.wallDistance()) {
        const Vec3 ahead = transform().forward();
        // The shift leaves the capsule `wallGap` off the wall as seen after the turn. Squarely
        // before a wall 0.6 away, with a half width of 0.3, it is 0.6 - 0.4 = 0.2 forward. Height
        // is taken out.
        const Vec3 intoWall = turnAbout(axis::up, degrees(beta)) * ahead;
        deltMove =
            projectOnPlane(ahead * *toWall - intoWall * (wallGap + curCollider->bounds().halfSize().x), axis::up);
    }
    return type;
}

vok_zel_CharecterDo::WallAhead vok_zel_CharecterDo::probeWall() {
    WallAhead wall;
    // Writes `ClimbStopPos` on every probe, with zero unless the top is in reach. Both climbing
    // methods therefore don't probe while a climb is ending, or the landing point would be lost.
    wall.type = getClimbWallType(ClimbStopPos, wall.tilt, wall.tiltAxis, wall.shift, wall.turn, wall.turnAxis);
    return wall;
}

void vok_zel_CharecterDo::Climb(float moveType, float climbSpeed) {
    // Anything strictly between 1 and 3, such as 2, means down; every other value climbs up.
    if (moveType > 1 && moveType < 3)
        ClimbDown(ChAtr->climbSpeedDown * climbSpeed);
    else
        ClimbUp(ChAtr->climbSpeedUp * climbSpeed * stickClimbFactor);
}

void vok_zel_CharecterDo::ClimbUp(float climbSpeed) {
    const WallAhead wall = isClimbEnding ? WallAhead{} : probeWall();
    ClimbType = wall.type;
    if (ClimbType == climbType::overTheTop) {
        startClimbTime = Clock::now();
        climbOverStart = transform().position();
        isClimbEnding = true;
    }

    if (!ChAtr->isClimb && ClimbType == climbType::ladder) {
        attachToWall(wall);
    } else if (isOnWall()) {
        // The first frame after `attachToWall` moves at speed 0, so the body takes its place on
        // the wall before it rises.
        moveAlongWall(wall, CimbNumFrame > 0 ? climbSpeed : 0);
        ++CimbNumFrame;
    } else if (PrevClimbType != climbType::none) {
        ClimbStop();  // it has turned away from the wall
    }
    setClimbType(ClimbType);
}

void vok_zel_CharecterDo::ClimbDown(float climbSpeed) {
    if (isClimbEnding) return;
    // Close to the floor the wall counts as absent, which ends the climb as the feet arrive.
    const WallAhead wall = FloorDistanse < minFallingDistans ? WallAhead{} : probeWall();
    if (wall.type == climbType::none) {
        if (ClimbType != climbType::none || ChAtr->isClimb) ClimbStop();
        return;
    }

    ClimbType = climbType::downward(wall.type);
    if (ChAtr->isClimb) {
        moveAlongWall(wall, climbSpeed);
    } else {
        // The first call only takes hold of the wall; the following ones move.
        ChAtr->isClimb = true;
        Idling();
    }
    setClimbType(ClimbType);
}

void vok_zel_CharecterDo::attachToWall(const WallAhead& wall) {
    CimbNumFrame = 0;
    Idling();
    ChAtr->isClimb = true;
    if (isJumping) stopJump();
    turnClimber(transform(), wall.turnAxis, wall.turn);
    transform().move(wall.shift);
}

void vok_zel_CharecterDo::moveAlongWall(const WallAhead& wall, float climbSpeed) {
    markBusy();
    animator->hasRootMotion = false;
    wallSpeed = climbSpeed;
    ChAtr->isClimbing = true;
    if (wall.tilt != 0) {
        // Leaves a note that the body is tilted; `standUpright` clears it.
        isNeadRotateUp = true;
        turnClimber(transform(), -wall.tiltAxis, wall.tilt);
        transform().move(wall.shift);
    }
    playSound(vok_zel_AudioIDs::Climb);
}

void vok_zel_CharecterDo::ClimbStop() {
    // `PrevClimbType` is reset too, so a `setClimbType` with none right after this returns at
    // once.
    ClimbType = PrevClimbType = climbType::none;
    ChAtr->isClimb = ChAtr->isClimbing = false;
    animator->setInt(parameter::climb, climbType::none);
    // Gives back the weapon that `setClimbType` put away when the climb began.
    ResetWeapon();
    stopSound();
}

void vok_zel_CharecterDo::setClimbType(int nClimbType) {
    if (nClimbType == PrevClimbType) return;
    PrevClimbType = nClimbType;
    animator->setInt(parameter::climb, nClimbType);
    if (nClimbType == climbType::none) return;
    animator->hasRootMotion = false;
    // The hands are needed for the wall. `setWeapon` keeps the last weapon in mind when it goes to
    // `NoCombat`, which lets `ClimbStop` restore it.
    if (!ChAtr->isWalk) setWeapon(vok_zel_WeaponsType::NoCombat);
}

void vok_zel_CharecterDo::updateClimbEnding() {
    if (!isClimbEnding) return;
    const float elapsed = secondsSince(startClimbTime);
    if (elapsed > 0) setClimbType(ClimbType = climbType::none);  // the animator has begun it, and plays it through
    // The time alone ends it. Until then the body is led along the path to the landing point, if
    // there is one.
    if (elapsed > ClimbMinTime)
        finishClimbEnding();
    else if (ClimbStopPos != Vec3{0})
        transform().setPosition(pointOverTheTop(climbOverStart, ClimbStopPos, elapsed / climbOverTime));
}

void vok_zel_CharecterDo::finishClimbEnding() {
    // Clearing the flag while reading it makes a second call harmless. The body is then put
    // exactly on the landing point, whatever share of the path it had covered.
    if (!std::exchange(isClimbEnding, false)) return;
    if (ClimbStopPos != Vec3{0}) transform().setPosition(ClimbStopPos);
    ClimbStop();
}

void vok_zel_CharecterDo::standUpright() {
    // Keeps the heading and drops the tilt, by facing along the level part of the forward
    // direction.
    transform().setRotation(facing(projectOnPlane(transform().forward(), axis::up)));
    isNeadRotateUp = false;
}

}  // namespace taltrove
