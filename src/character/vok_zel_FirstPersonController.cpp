/*
 * Walks, jumps, crouches and climbs with the builder's capsule. The physics step turns input into
 * `m_MoveDir` and moves the capsule, or hands the whole step to the climber; the frame step
 * handles crouching, notices landings and sways the camera. `initView` must have recorded the
 * camera's rest before any sway is applied. The ground state links the two: leaving the ground
 * resets the fall, and regaining it starts the landing dip and delays the next footstep.
 */
#include "character/vok_zel_FirstPersonController.h"

#include "character/vok_zel_Climber.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Clock.h"

namespace taltrove::vok::zel {
namespace {

constexpr float crouchedSize = 0.1f;
constexpr float standingLift = 2;
constexpr float pushShare = 0.1f;         // of the walker's velocity, as the impulse on a body that it meets
constexpr float stepAfterLanding = 0.5f;  // of the step cycle
constexpr float swayResponse = 15;        // a second

}  // namespace

float vok_zel_FirstPersonController::JumpBob::offset() const {
    // Half a sine wave: nothing at the landing, the full `depth` halfway through `duration`, and
    // nothing again at its end. Before the first landing there is no start time and no dip.
    return startTime ? depth * std::sin(pi * progress(0, duration, Clock::now() - *startTime)) : 0;
}

void vok_zel_FirstPersonController::onWake() {
    BuilderBody::onWake();
    me1 = this;
    isCrouch = false;
    ChClimber = get<vok_zel_Climber>();
}

void vok_zel_FirstPersonController::initView() {
    if (!m_Camera) return;
    // A camera that is swaying must not take that as its rest.
    if (m_OriginalCameraPosition) m_Camera->setLocalPosition(m_Camera->localPosition() - sway);
    sway = Vec3{0};
    m_OriginalCameraPosition = m_Camera->localPosition();
    m_HeadBob.Setup(*m_Camera, m_StepInterval);
    resumeLook();
}

void vok_zel_FirstPersonController::Croush() {
    if (!m_CharacterController) return;
    isCrouch = true;
    m_CharacterController->setRadius(crouchedSize).setHeight(crouchedSize);
}

void vok_zel_FirstPersonController::Standing() {
    // The crouch flag lets the lift happen once per crouch; without it, holding the button would
    // raise the body in every frame.
    if (!m_CharacterController || !isCrouch) return;
    isCrouch = false;
    // Lifted before it grows, so that the larger capsule does not begin inside the floor.
    transform().move(axis::up * standingLift);
    m_CharacterController->setRadius(standingRadius).setHeight(standingHeight);
}

void vok_zel_FirstPersonController::onFrame() {
    if (Input::isHeld("button9")) {
        if (Input::isHeld("Fire3")) Croush();
        if (Input::isHeld("Fire2")) Standing();
    }
    BuilderBody::onFrame();
    if (Input::wasPressed("Jump")) jump();
    if (!m_CharacterController) return;
    noticeLanding();
    if (m_UseHeadBob && m_OriginalCameraPosition) bobCamera();
}

void vok_zel_FirstPersonController::onPhysicsStep() {
    if (!m_CharacterController) return;
    const MoveInput input = GetInput();
    // Returning here also skips gravity and footsteps, so a climber does not slide down while
    // hanging on.
    if (input.isClimb() && ChClimber) return ChClimber->Climb(input.climb);

    steer(input.move, speed());
    fallOrJump();
    m_CharacterController->move(m_MoveDir * Clock::physicsStep);
    // The cycle is advanced before the ground is tested, so it also runs on in the air, only
    // silently.
    if (advanceStepCycle(input.move, stride()) && m_CharacterController->isGrounded()) playFootstep();
}

void vok_zel_FirstPersonController::fallOrJump() {
    if (!m_CharacterController->isGrounded()) {
        // Off an edge or under a ceiling, the fall starts from rest.
        const bool hasHitCeiling = m_CharacterController->blockedSides().above && m_MoveDir.y > 0;
        // The exchange stands first so that the flag is cleared in any case. While grounded, the
        // vertical speed is the downward sticking force, which must not carry over into a fall;
        // after a jump the flag is already false and the jump speed survives.
        if (std::exchange(isHeldToGround, false) || hasHitCeiling) m_MoveDir.y = 0;
        m_MoveDir += Physics::gravity() * (m_GravityMultiplier * Clock::physicsStep);
        return;
    }
    // The request is used up here, so one request gives one jump.
    isHeldToGround = !std::exchange(m_Jump, false);
    m_MoveDir.y = isHeldToGround ? -m_StickToGroundForce : m_JumpSpeed;
    if (!isHeldToGround) playSound(m_JumpSound);
}

void vok_zel_FirstPersonController::noticeLanding() {
    const bool isGrounded = m_CharacterController->isGrounded();
    if (isGrounded && !m_PreviouslyGrounded) {
        m_JumpBob.startTime = Clock::now();
        playSound(m_LandSound);
        // Half a cycle must pass before the next footstep, which keeps it clear of the landing
        // sound.
        m_NextStep = m_StepCycle + stepAfterLanding;
    }
    m_PreviouslyGrounded = isGrounded;
}

void vok_zel_FirstPersonController::playFootstep() {
    // With a single clip there would be no other one to swap in, so fewer than two stay silent.
    // From A, B, C a pick of B leaves B, A, C, and the next pick is A or C.
    if (m_FootstepSounds.size() < 2) return;
    // The clip played last is kept first, and is never picked.
    std::swap(m_FootstepSounds[0], m_FootstepSounds[Random::shared().integer(1, int(m_FootstepSounds.size()))]);
    playSound(m_FootstepSounds[0]);
}

/// In every frame rather than every physics step, and eased in and out, so that the aim never jerks.
void vok_zel_FirstPersonController::bobCamera() {
    constexpr float slowestWalk = 0.1f;
    const float pace = length(m_CharacterController->velocity());
    const bool isWalking = pace > slowestWalk && m_CharacterController->isGrounded();
    // `DoHeadBob` returns a position that includes the rest, which is taken off to leave the
    // offset alone. Standing still or airborne, the cycle pauses and the target is no bob.
    const Vec3 bob = isWalking ? m_HeadBob.DoHeadBob(pace + stride()) - *m_OriginalCameraPosition : Vec3{0};
    // At 0.02 seconds a frame, 15 * 0.02 = 0.3 of the remaining gap is closed.
    sway = blend(sway, bob + axis::down * m_JumpBob.offset(), swayResponse * Clock::delta());
    m_Camera->setLocalPosition(*m_OriginalCameraPosition + sway);
}

void vok_zel_FirstPersonController::onContact(const Contact& contact) {
    // Touching only the floor pushes nothing, so the walker does not shove the body it stands on.
    if (contact.kind != Contact::Kind::Mover || !contact.other || m_CharacterController->blockedSides().isOnlyBelow())
        return;
    if (RigidBody* body = contact.other->body(); body && !body->isKinematic())
        body->addImpulse(m_CharacterController->velocity() * pushShare, contact.point);
}

}  // namespace taltrove::vok::zel
