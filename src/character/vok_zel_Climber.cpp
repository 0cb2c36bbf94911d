/*
 * Moves a capsule along the wall ahead, one physics step at a time. Each step probes the wall
 * anew: the climb type decides between following the wall, stepping onto its top and doing
 * nothing, while the tilt and shift found by the same probe keep the body against a leaning
 * surface. A tilt of 0 is the signal between the probe and the move that no correction is due.
 */
#include "character/vok_zel_Climber.h"

#include "character/ClimbProbes.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

constexpr float standOff = 0.1f;
constexpr float smallestLean = 0.05f;
constexpr float downwardDeadBand = 0.001f;

}  // namespace

void vok_zel_Climber::onWake() {
    m_CharacterController = get<CapsuleMover>();
    if (const auto* capsule = get<CapsuleCollider>()) {
        curBounds = capsule->bounds();
        // The depth is noted once, so the probes start from the feet as they were on waking.
        feetDepth = transform().position().y - curBounds.min.y;
    }
}

void vok_zel_Climber::Climb(float climbAxis) {
    if (climbAxis > 0)
        ClimbUp(climbSpeedUp * climbAxis);
    else if (climbAxis < -downwardDeadBand)
        ClimbDown(-climbSpeedDown * climbAxis);
}

void vok_zel_Climber::ClimbUp(float climbSpeed) {
    if (!m_CharacterController) return;
    float alfa;
    Vec3 rotAxis, deltMove;
    ClimbType = getClimbWallType(ClimbStopPos, alfa, rotAxis, deltMove);
    if (ClimbType == climbType::none) return;
    if (ClimbType == climbType::overTheTop)
        stepOntoTop();
    else
        moveAlongWall(climbSpeed, alfa, rotAxis, deltMove);
}

void vok_zel_Climber::ClimbDown(float climbSpeed) {
    if (!m_CharacterController || m_CharacterController->isGrounded()) return ClimbStop();
    float alfa;
    Vec3 rotAxis, deltMove;
    ClimbType = climbType::downward(getClimbWallType(ClimbStopPos, alfa, rotAxis, deltMove));
    if (ClimbType != climbType::none) moveAlongWall(climbSpeed, alfa, rotAxis, deltMove);
}

void vok_zel_Climber::ClimbStop() {
    isClimbing = false;
    ClimbType = climbType::none;
}

int vok_zel_Climber::getClimbWallType(Vec3& FPosHit, float& alfa, Vec3& rotAxis, Vec3& deltMove) const {
    FPosHit = rotAxis = deltMove = Vec3{0};
    alfa = 0;
    const Vec3 feet = transform().position() + axis::down * feetDepth;
    const ClimbProbes probes(transform(), {feet, curBounds.size().y, ClimbTestDistans, ClimbDownTestDistans, false});
    const int type = probes.wallType();
    if (type == climbType::overTheTop) FPosHit = probes.landingPoint();
    if (probes.allowsCorrection(standOff) && probes.lean() > smallestLean) {
        alfa = probes.tiltAngle();
        rotAxis = probes.tiltAxis();
        // The shift uses the forward direction before the turn. A tilt of 0.5 with the lower right
        // probe at 0.4 gives about 0.35.
        deltMove = transform().forward() * (std::cos(alfa) * probes.lowRight.distance);
    }
    return type;
}

void vok_zel_Climber::moveAlongWall(float climbSpeed, float alfa, Vec3 rotAxis, Vec3 deltMove) {
    m_MoveDir.y = climbSpeed;
    m_CollisionFlags = m_CharacterController->move(m_MoveDir * Clock::physicsStep);
    isClimbing = true;
    if (alfa == 0) return;
    isNeadRotateUp = true;
    // Turn first, then close the gap to the wall with a second move.
    turnClimber(transform(), -rotAxis, alfa);
    m_CharacterController->move(deltMove);
}

void vok_zel_Climber::stepOntoTop() {
    // Zero means that no landing point was found: the body stays where it is, yet the climb still
    // ends.
    if (ClimbStopPos != Vec3{0}) {
        // A landing point at height 3 and a capsule of 1.8 put the body's position at 4.8.
        ClimbStopPos.y += m_CharacterController->height();
        transform().setPosition(ClimbStopPos);
    }
    ClimbStop();
}

}  // namespace taltrove
